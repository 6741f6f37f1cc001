// tillorctl send and ports, run as a user runs them, against the emulator.
#include "support/ctlprocess.h"
#include "support/emulatorprocess.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Run = CtlProcess::Run;

Run tillorctl(const QStringList& arguments)
{
    return CtlProcess::run(arguments);
}

} // namespace

class TestSendTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void jsonLines();
    void hexDataReachesTheDevice();
    void humanOutput();
    void usageErrors_data();
    void usageErrors();
    void portThatCannotBeOpened();
    void ports();

private:
    QTemporaryDir m_dir;
    EmulatorProcess m_emulator;
    QString m_transcript;
};

void TestSendTool::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_transcript = m_dir.filePath(QStringLiteral("transcript.txt"));
    QVERIFY(m_emulator.start({QStringLiteral("--transcript"), m_transcript}));
}

void TestSendTool::jsonLines()
{
    const Run run =
        tillorctl({QStringLiteral("send"), QStringLiteral("--port"), m_emulator.portPath(),
                   QStringLiteral("--json"), QStringLiteral("--repeat"), QStringLiteral("2"),
                   QStringLiteral("0x63")});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    for (const QByteArray& line : lines) {
        QJsonParseError error{};
        const QJsonObject o = QJsonDocument::fromJson(line, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(o.value(QLatin1String("result")).toInt(-1), 0);
        QCOMPARE(o.value(QLatin1String("text")).toString(), QStringLiteral(" OK"));
        QVERIFY(QByteArray::fromHex(o.value(QLatin1String("answer")).toString().toLatin1())
                    .endsWith('\r'));
        QCOMPARE(o.value(QLatin1String("status")).toString(), QStringLiteral("808080808080"));
        QVERIFY(line.startsWith("{\"result\": 0, \"text\": "));
    }

    // A refused command: exit status 1 and the text with the status suffix.
    const Run refused =
        tillorctl({QStringLiteral("send"), QStringLiteral("--port"), m_emulator.portPath(),
                   QStringLiteral("--json"), QStringLiteral("45")});
    QCOMPARE(refused.exitCode, 1);
    const QJsonObject o = QJsonDocument::fromJson(refused.out).object();
    QCOMPARE(o.value(QLatin1String("result")).toInt(), 233);
    QCOMPARE(o.value(QLatin1String("text")).toString(),
             QStringLiteral(" Invalid command (233) [A28080808080]"));
}

void TestSendTool::hexDataReachesTheDevice()
{
    const Run run =
        tillorctl({QStringLiteral("send"), QStringLiteral("--port"), m_emulator.portPath(),
                   QStringLiteral("--hex"), QStringLiteral("--baud"), QStringLiteral("115200"),
                   QStringLiteral("0x2C"), QStringLiteral("41 0A ff")});
    QCOMPARE(run.exitCode, 0);
    QFile transcript(m_transcript);
    QVERIFY(transcript.open(QIODevice::ReadOnly));
    QByteArray last;
    while (!transcript.atEnd()) {
        const QByteArray line = transcript.readLine();
        if (line.contains(" rx "))
            last = line;
    }
    // 01 LEN SEQ 2C 41 0A FF 05 ...
    const QByteArray frame = QByteArray::fromHex(last.mid(last.indexOf(" rx ") + 4).trimmed());
    QCOMPARE(frame.mid(3, 4), QByteArray("\x2C\x41\x0A\xFF", 4));
}

void TestSendTool::humanOutput()
{
    const Run run = tillorctl({QStringLiteral("send"), QStringLiteral("--port"),
                               m_emulator.portPath(), QStringLiteral("90")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("result: 0 OK\n"), run.out.constData());
    QVERIFY(run.out.contains("status: 80 80 80 80 80 80\n"));
    QVERIFY(run.out.contains("TL000001"));
}

void TestSendTool::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList{"send", "--port", "/dev/null"};
    QTest::newRow("command too big") << QStringList{"send", "--port", "/dev/null", "256"};
    QTest::newRow("command not a number") << QStringList{"send", "--port", "/dev/null", "0xZZ"};
    QTest::newRow("odd hex") << QStringList{"send", "--port", "/dev/null", "--hex", "1", "ABC"};
    QTest::newRow("baud not in table")
        << QStringList{"send", "--port", "/dev/null", "--baud", "14400", "1"};
    QTest::newRow("repeat zero") << QStringList{"send",     "--port", "/dev/null",
                                                "--repeat", "0",      "1"};
    QTest::newRow("unknown option") << QStringList{"send", "--port", "/dev/null", "--fast", "1"};
    QTest::newRow("ports option") << QStringList{"ports", "--all"};
}

void TestSendTool::usageErrors()
{
    QFETCH(QStringList, arguments);
    const Run run = tillorctl(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.contains("usage: tillorctl"));
}

void TestSendTool::portThatCannotBeOpened()
{
    const Run run = tillorctl({QStringLiteral("send"), QStringLiteral("--port"),
                               QStringLiteral("/dev/tillor-no-such-port"), QStringLiteral("90")});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count("Could not open communication device: /dev/tillor-no-such-port"), 1);
}

void TestSendTool::ports()
{
    const Run run = tillorctl({QStringLiteral("ports"), QStringLiteral("--json")});
    QCOMPARE(run.exitCode, 0);
    for (const QByteArray& line : run.out.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        QVERIFY(o.value(QLatin1String("name")).toString().endsWith(QLatin1Char(')')));
        QVERIFY(o.contains(QLatin1String("path")));
        QVERIFY(o.contains(QLatin1String("id")));
    }
}

QTEST_GUILESS_MAIN(TestSendTool)
#include "tst_sendtool.moc"
