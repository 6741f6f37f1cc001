// tillorctl receipt status and void, run as an operator runs them, against the emulator.
#include "support/ctlprocess.h"
#include "support/emulatorprocess.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestReceiptTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void receipt_data();
    void receipt();
    void storedInstance();
    void usageErrors_data();
    void usageErrors();

private:
    int tillorctl(const QStringList& args, QByteArray* output);

    EmulatorProcess m_emulator;
    QTemporaryDir m_root;
};

void TestReceiptTool::init()
{
    QVERIFY2(m_emulator.start(), m_emulator.errorOutput().constData());
}

void TestReceiptTool::cleanup()
{
    m_emulator.stop();
}

int TestReceiptTool::tillorctl(const QStringList& args, QByteArray* output)
{
    const CtlProcess::Run ctl =
        CtlProcess::run(QStringList{QStringLiteral("receipt")} + args,
                        CtlProcess::environment(m_root.path()), CtlProcess::Channels::Merged);
    *output = ctl.out;
    return ctl.exitCode;
}

void TestReceiptTool::receipt_data()
{
    QTest::addColumn<QByteArray>("setUp"); // control requests before the command
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("receiptAfter");
    QTest::addColumn<QByteArray>("tape");

    QTest::newRow("status, none") << QByteArray() << "status" << 0
                                  << QByteArray("receipt: no receipt is open\nstatus: 80 80 80")
                                  << QByteArray("none") << QByteArray();
    QTest::newRow("status, fiscal")
        << QByteArray("receipt fiscal") << "status" << 0
        << QByteArray("receipt: a fiscal receipt is open\nstatus: 80 80 88") << QByteArray("fiscal")
        << QByteArray();
    QTest::newRow("status, non-fiscal")
        << QByteArray("receipt nonfiscal") << "status" << 0
        << QByteArray("receipt: a non-fiscal receipt is open\nstatus: 80 80 A0")
        << QByteArray("nonfiscal") << QByteArray();
    QTest::newRow("status, paper out")
        << QByteArray("paper out\nreceipt fiscal") << "status" << 0
        << QByteArray("receipt: a fiscal receipt is open") << QByteArray("fiscal") << QByteArray();
    QTest::newRow("void, fiscal") << QByteArray("receipt fiscal") << "void" << 0
                                  << QByteArray(
                                         "fiscal receipt voided\nreceipt: no receipt is open")
                                  << QByteArray("none") << QByteArray("RECEIPT 1 VOIDED");
    QTest::newRow("void, non-fiscal")
        << QByteArray("receipt nonfiscal") << "void" << 0
        << QByteArray("non-fiscal receipt closed\nreceipt: no receipt is open")
        << QByteArray("none") << QByteArray("END OF NON-FISCAL RECEIPT");
    QTest::newRow("void, none") << QByteArray() << "void" << 0
                                << QByteArray("receipt: no receipt is open") << QByteArray("none")
                                << QByteArray();
    // The device refuses the void: its result text, and a failure exit.
    QTest::newRow("void refused") << QByteArray("receipt fiscal\nfault status:A08288808080 cmd=130")
                                  << "void" << 1 << QByteArray("result: 207 Invalid mode")
                                  << QByteArray() << QByteArray();
    QTest::newRow("void unanswered")
        << QByteArray("receipt fiscal\nfault silent cmd=130 count=always") << "void" << 1
        << QByteArray("result: 200 Comm. error\nthe fiscal receipt was not voided") << QByteArray()
        << QByteArray();
}

void TestReceiptTool::receipt()
{
    QFETCH(QByteArray, setUp);
    QFETCH(QString, action);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, receiptAfter);
    QFETCH(QByteArray, tape);

    for (const QByteArray& request : setUp.split('\n')) {
        bool ok = true;
        if (!request.isEmpty())
            m_emulator.control(request, &ok);
        QVERIFY2(ok, request.constData());
    }
    QByteArray text;
    QCOMPARE(tillorctl({action, QStringLiteral("--port"), m_emulator.portPath()}, &text), exitCode);
    QVERIFY2(text.contains(output), text.constData());
    if (!receiptAfter.isEmpty())
        QCOMPARE(m_emulator.state("receipt"), receiptAfter);
    if (!tape.isEmpty())
        QVERIFY2(m_emulator.tape().contains(tape), m_emulator.tape().constData());
}

// Without --port: the port and rate stored for the instance, as the hint of the service
// names it.
void TestReceiptTool::storedInstance()
{
    QSettings store(m_root.filePath(QStringLiteral("config/Orvik Technology/Tillor.exe.conf")),
                    QSettings::IniFormat);
    store.setValue(QStringLiteral("2/Device/PortName"), m_emulator.portPath());
    store.setValue(QStringLiteral("2/Device/BaudIndex"), 5);
    store.sync();
    bool ok = false;
    m_emulator.control("receipt fiscal", &ok);
    QVERIFY(ok);
    QByteArray text;
    QCOMPARE(tillorctl({QStringLiteral("void"), QStringLiteral("--instance"), QStringLiteral("2")},
                       &text),
             0);
    QVERIFY2(text.contains("fiscal receipt voided"), text.constData());
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
}

void TestReceiptTool::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("no action") << QStringList{"--port", "/dev/null"}
                               << QByteArray("give status or void");
    QTest::newRow("unknown action") << QStringList{"close"} << QByteArray("give status or void");
    QTest::newRow("unknown option")
        << QStringList{"status", "--force"} << QByteArray("unknown option --force");
    QTest::newRow("port and instance")
        << QStringList{"status", "--port", "/dev/null", "--instance", "2"}
        << QByteArray("not both");
    QTest::newRow("port that does not exist")
        << QStringList{"status", "--port", "/nonexistent/tty"} << QByteArray("/nonexistent/tty");
}

void TestReceiptTool::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, output);
    QByteArray text;
    QCOMPARE(tillorctl(args, &text), 2);
    QVERIFY2(text.contains(output), text.constData());
}

QTEST_GUILESS_MAIN(TestReceiptTool)
#include "tst_receipttool.moc"
