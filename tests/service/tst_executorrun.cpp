// test-labels: slow
#include "device/wserial.h"
#include "service/outputthread.h"
#include "service/servicehost.h"
#include "settings/appsettings.h"
#include "support/emulatorprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

class RunHost : public ServiceHost
{
public:
    WSerial& deviceLink() override { return link; }
    bool openDeviceLink() override { return link.isOpen() || link.openPort(); }
    void closeDeviceLink() override
    {
        if (link.isOpen())
            link.closePort(false);
    }
    void showTrayMessage(const QString& text, TrayIcon, int) override { messages.append(text); }
    bool takeCall() override { return false; }

    WSerial link;
    QStringList messages;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct Frame
{
    bool fromHost = false;
    quint8 seq = 0;
    quint8 cmd = 0;
    QByteArray bytes;
};

// Frames of the emulator's transcript, in line order.
QList<Frame> framesOf(const QString& transcript)
{
    QList<Frame> frames;
    for (const QByteArray& line : readAll(transcript).split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() < 3 || (words.at(1) != "rx" && words.at(1) != "tx"))
            continue;
        const QByteArray bytes = QByteArray::fromHex(line.mid(line.indexOf(words.at(1)) + 3));
        const qsizetype start = bytes.indexOf('\x01');
        if (start < 0 || bytes.size() < start + 4)
            continue;
        frames.append(Frame{words.at(1) == "rx", quint8(bytes.at(start + 2)),
                            quint8(bytes.at(start + 3)), bytes.mid(start)});
    }
    return frames;
}

QList<Frame> framesFor(const QList<Frame>& frames, quint8 cmd, bool fromHost)
{
    QList<Frame> selected;
    for (const Frame& f : frames) {
        if (f.cmd == cmd && f.fromHost == fromHost)
            selected.append(f);
    }
    return selected;
}

} // namespace

class TestExecutorRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void lostSaleAnswer();
    void refusedOpening();
    void leftOpenReceipt_data();
    void leftOpenReceipt();

private:
    bool startEmulator(const QStringList& arguments);
    QList<QByteArray> runFile(const QByteArray& content,
                              const std::function<void(OutputThread&)>& setUp = {});

    EmulatorProcess m_emulator;
    QTemporaryDir m_dir;
    QString m_transcript;
    bool m_commandFileLeft = false;
};

void TestExecutorRun::init()
{
    AppSettings& s = AppSettings::instance();
    s = AppSettings();
    s.ExecFileNameParam = false;
    s.ExecFileName = m_dir.filePath(QStringLiteral("in"));
    s.AnswFileOpts = 2;
    s.ProcPaperErr = 1;
    s.OperName = QStringLiteral("1");
    s.OperPass = QStringLiteral("0000");
    s.BaudIndex = 5;
    QDir(s.ExecFileName).removeRecursively();
    QVERIFY(QDir().mkpath(s.ExecFileName));
    m_transcript = m_dir.filePath(QStringLiteral("transcript.txt"));
}

void TestExecutorRun::cleanup()
{
    m_emulator.stop();
}

bool TestExecutorRun::startEmulator(const QStringList& arguments)
{
    if (!m_emulator.start(QStringList{QStringLiteral("--transcript"), m_transcript} + arguments))
        return false;
    AppSettings::instance().PortName = m_emulator.portPath();
    return true;
}

// Runs one command file through the output thread; the lines of its answer file.
QList<QByteArray> TestExecutorRun::runFile(const QByteArray& content,
                                           const std::function<void(OutputThread&)>& setUp)
{
    const QString in = AppSettings::instance().ExecFileName;
    QFile file(in + QStringLiteral("/sale.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    file.close();
    RunHost host;
    OutputThread thread(host);
    if (setUp)
        setUp(thread);
    thread.scanOnce();
    m_commandFileLeft = QFile::exists(file.fileName());
    QList<QByteArray> lines = readAll(in + QStringLiteral("/sale.rep")).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The reliability case: the device carries out a sale but its answer is lost. The link
// repeats the identical frame, the device answers it without selling again, and the
// answer file reports every line as done.
void TestExecutorRun::lostSaleAnswer()
{
    QVERIFY2(startEmulator({QStringLiteral("--fault"), QStringLiteral("silent cmd=0x34 count=1"),
                            QStringLiteral("--fault"),
                            QStringLiteral("status:808088808080 cmd=0x30 count=always")}),
             m_emulator.errorOutput().constData());
    const QList<QByteArray> lines = runFile("S,1,______,_,__;Milk;1.20;2;;;1;;;\n"
                                            "S,2,______,_,__;Bread;0.80;1;;;1;;;\n"
                                            "T,3,______,_,__;0;3.20;;\n");
    QCOMPARE(lines.size(), 3);
    for (const QByteArray& line : lines)
        QVERIFY2(line.contains(",Ok;"), line.constData());

    const QList<Frame> frames = framesOf(m_transcript);
    const QList<Frame> salesSent = framesFor(frames, 0x34, true);
    const QList<Frame> salesAnswered = framesFor(frames, 0x34, false);
    QCOMPARE(salesSent.size(), 3);
    QCOMPARE(salesSent.at(1).bytes, salesSent.at(0).bytes);
    QVERIFY(salesSent.at(2).seq != salesSent.at(0).seq);
    QCOMPARE(salesAnswered.size(), 2);
    QCOMPARE(framesFor(frames, 0x30, true).size(), 1);
    QCOMPARE(framesFor(frames, 0x38, true).size(), 1);
}

// The device refuses the opening for a wrong password (error code 0x42 in status byte 3).
void TestExecutorRun::refusedOpening()
{
    QVERIFY2(startEmulator({QStringLiteral("--fault"),
                            QStringLiteral("status:A08080C28080 cmd=0x30 count=always")}),
             m_emulator.errorOutput().constData());
    const QList<QByteArray> lines = runFile("S,1,______,_,__;Milk;1.20;2;;;1;;;\n"
                                            "T,2,______,_,__;0;2.40;;\n");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("Failed to open bon: Incorrect Password"),
             lines.first().constData());
    const QList<Frame> frames = framesOf(m_transcript);
    QCOMPARE(framesFor(frames, 0x30, true).size(), 1);
    QVERIFY(framesFor(frames, 0x34, true).isEmpty());
    QVERIFY(framesFor(frames, 0x38, true).isEmpty());
    QVERIFY(!m_commandFileLeft);
}

void TestExecutorRun::leftOpenReceipt_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("sales");

    QTest::newRow("void") << 1 << false << 2 << 1;
    QTest::newRow("cancel") << 3 << false << 0 << 0;
    QTest::newRow("stop while asking") << 0 << true << 0 << 0;
}

// The first opening meets a fiscal receipt that was left open: the operator is asked once.
void TestExecutorRun::leftOpenReceipt()
{
    QFETCH(int, choice);
    QFETCH(bool, stop);
    QFETCH(int, lines);
    QFETCH(int, sales);

    QVERIFY2(startEmulator({QStringLiteral("--fault"),
                            QStringLiteral("status:808088808080 cmd=0x30 count=always"),
                            QStringLiteral("--fault"),
                            QStringLiteral("status:A08088808080 cmd=0x30 count=1")}),
             m_emulator.errorOutput().constData());
    QList<int> questions;
    const QList<QByteArray> answer = runFile(
        "S,1,______,_,__;Milk;1.20;2;;;1;;;\nT,2,______,_,__;0;2.40;;\n",
        [&](OutputThread& thread) {
            QObject::connect(&thread, &OutputThread::othr_stop, [&, choice, stop](int code) {
                questions.append(code);
                if (stop)
                    thread.requestStop();
                else
                    thread.othr_resumed(choice);
            });
        });

    QCOMPARE(questions, QList<int>{1});
    QCOMPARE(answer.size(), lines);
    for (const QByteArray& line : answer)
        QVERIFY2(line.contains(",Ok;"), line.constData());
    const QList<Frame> frames = framesOf(m_transcript);
    QCOMPARE(framesFor(frames, 0x82, true).size(), choice == 1 ? 1 : 0);
    QCOMPARE(framesFor(frames, 0x34, true).size(), sales);
    QVERIFY(!m_commandFileLeft);
}

QTEST_GUILESS_MAIN(TestExecutorRun)
#include "tst_executorrun.moc"
