#include "support/ctlprocess.h"
#include "support/emulatorprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// tillorctl report, clock, cash and info on the emulator: the command and data each one
// sends, what it prints, its exit status, and a port that the running service holds.
class TestOperationsTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void operations_data();
    void operations();
    void receiptLeftOpen_data();
    void receiptLeftOpen();
    void portHeldByTheService();

private:
    QProcessEnvironment environment() const;
    int run(const QStringList& args, QByteArray* output);
    QString configFile() const { return root.filePath("config/Orvik Technology/Tillor.exe.conf"); }

    QTemporaryDir root;
};

void TestOperationsTool::initTestCase()
{
    QVERIFY(root.isValid());
    QVERIFY(QDir().mkpath(root.filePath("tmp")));
}

QProcessEnvironment TestOperationsTool::environment() const
{
    QProcessEnvironment env = CtlProcess::environment(root.path());
    env.insert("TMPDIR", root.filePath("tmp"));
    return env;
}

int TestOperationsTool::run(const QStringList& args, QByteArray* output)
{
    const CtlProcess::Run ctl = CtlProcess::run(args, environment(), CtlProcess::Channels::Merged);
    *output = ctl.out;
    return ctl.exitCode;
}

void TestOperationsTool::operations_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("command"); // -1: nothing sent after identification
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("report z") << QStringList{"report", "z"} << 0 << 69 << QByteArray("0")
                              << QByteArray("result: 0");
    QTest::newRow("report periodical") << QStringList{"report", "periodical"} << 0 << 69
                                       << QByteArray("8") << QByteArray("result: 0");
    QTest::newRow("operators, password as given")
        << QStringList{"report", "operators", "--password", " 7 "} << 0 << 104
        << QByteArray("0, 7 ") << QByteArray("result: 0");
    QTest::newRow("fm by date, short")
        << QStringList{"report", "fm", "--from", "2024-03-01", "--to", "31.03.2024", "--short"} << 0
        << 79 << QByteArray("010324,310324") << QByteArray("result: 0");
    QTest::newRow("fm by number, refused range")
        << QStringList{"report", "fm", "--first", "5", "--last", "2"} << 1 << 73
        << QByteArray("5,2") << QByteArray("result: 204");
    QTest::newRow("clock given") << QStringList{"clock", "set", "01-03-24 13:45:00"} << 0 << 61
                                 << QByteArray("01-03-24 13:45:00") << QByteArray("result: 0");
    QTest::newRow("cash out") << QStringList{"cash", "out", "12.50"} << 0 << 70
                              << QByteArray("-12.50") << QByteArray("derived: 12.50");
    QTest::newRow("info") << QStringList{"info"} << 0 << -1 << QByteArray()
                          << QByteArray("serial: OP000007\nfiscal memory: 50000001\nvat: 123");
    QTest::newRow("amount that is no number")
        << QStringList{"cash", "in", "ten"} << 2 << -2 << QByteArray() << QByteArray("no amount");
    QTest::newRow("fm without a range")
        << QStringList{"report", "fm"} << 2 << -2 << QByteArray() << QByteArray("--first");
}

void TestOperationsTool::operations()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, output);
    EmulatorProcess emulator;
    QVERIFY2(emulator.start({"--serial", "OP000007", "--password", " 7 "}),
             emulator.errorOutput().constData());
    QByteArray printed;
    QCOMPARE(run(args + QStringList{"--port", emulator.portPath()}, &printed), exitCode);
    QVERIFY2(printed.contains(output), printed.constData());
    QList<int> sent;
    for (const EmulatorProcess::Command& c : emulator.received())
        sent.append(c.cmd);
    if (command == -2) { // refused before the port was opened
        QCOMPARE(sent, QList<int>());
        return;
    }
    QList<int> expected{90, 99};
    if (command >= 0)
        expected.append(command);
    QCOMPARE(sent, expected);
    if (command >= 0)
        QCOMPARE(emulator.received(command).at(0).data, data);
}

void TestOperationsTool::receiptLeftOpen_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QList<int>>("commands");
    QTest::newRow("left alone, nothing sent") << QStringList() << 1 << QList<int>({90, 99});
    QTest::newRow("voided, then the report")
        << QStringList{"--void-open-receipt"} << 0 << QList<int>({90, 99, 130, 69});
}

void TestOperationsTool::receiptLeftOpen()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QList<int>, commands);
    EmulatorProcess emulator;
    QVERIFY2(emulator.start(), emulator.errorOutput().constData());
    bool ok = false;
    emulator.control("receipt fiscal", &ok);
    QVERIFY(ok);
    QByteArray printed;
    QCOMPARE(run(QStringList{"report", "x", "--port", emulator.portPath()} + options, &printed),
             exitCode);
    QList<int> sent;
    for (const EmulatorProcess::Command& c : emulator.received())
        sent.append(c.cmd);
    QCOMPARE(sent, commands);
    if (exitCode != 0)
        QVERIFY2(printed.contains("a receipt is open"), printed.constData());
}

void TestOperationsTool::portHeldByTheService()
{
    // The headless service keeps the port open after its first file; tillorctl says who
    // holds it instead of fighting for it.
    EmulatorProcess emulator;
    QVERIFY2(emulator.start(), emulator.errorOutput().constData());
    const QString dataFolder = root.filePath("data/Orvik Technology/Tillor Bulgaria");
    QVERIFY(QDir().mkpath(dataFolder));
    {
        QSettings store(configFile(), QSettings::IniFormat);
        store.setValue("Device/PortName", emulator.portPath());
        store.setValue("Other/AlwaysOpenPort", true);
    }
    QFile command(dataFolder + "/DEFEXEC.TXT");
    QVERIFY(command.open(QIODevice::WriteOnly));
    command.write("163,1,______,_,__;\n");
    command.close();

    QProcess service;
    service.setProcessEnvironment(environment());
    service.start(QStringLiteral(TILLOR_APP_PATH), {"--headless"});
    QVERIFY(service.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(command.fileName()), 15000);

    QByteArray printed;
    QCOMPARE(run({"report", "x"}, &printed), 2);
    QVERIFY2(printed.contains("is held by the running Tillor of this instance (process " +
                              QByteArray::number(service.processId()) + ")"),
             printed.constData());
    QCOMPARE(emulator.received(69).size(), 0);

    service.terminate();
    QVERIFY(service.waitForFinished(15000));
    QSettings(configFile(), QSettings::IniFormat).remove("Other/AlwaysOpenPort");
}

QTEST_GUILESS_MAIN(TestOperationsTool)
#include "tst_operationstool.moc"
