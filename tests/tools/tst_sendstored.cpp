#include "support/ctlprocess.h"
#include "support/emulatorprocess.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// tillorctl send without --port: the port and rate come from the instance's settings.
class TestSendStored : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void storedPort_data();
    void storedPort();

private:
    EmulatorProcess emulator;
    QTemporaryDir root;
};

void TestSendStored::initTestCase()
{
    QVERIFY2(emulator.start({QStringLiteral("--serial"), QStringLiteral("ST000042")}),
             emulator.errorOutput().constData());
    QSettings store(root.filePath(QStringLiteral("config/Orvik Technology/Tillor.exe.conf")),
                    QSettings::IniFormat);
    // The service without an instance argument has a port that does not exist;
    // instance 4 has the emulator.
    store.setValue(QStringLiteral("Device/PortName"), root.filePath(QStringLiteral("no-port")));
    store.setValue(QStringLiteral("4/Device/PortName"), emulator.portPath());
    store.setValue(QStringLiteral("4/Device/BaudIndex"), 5);
}

void TestSendStored::storedPort_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("instance 4") << QStringList{"--instance", "4", "90"} << 0
                                << QByteArray("ST000042");
    QTest::newRow("no instance") << QStringList{"90"} << 2 << QByteArray("no-port");
    QTest::newRow("port and instance")
        << QStringList{"--instance", "4", "--port", "/dev/null", "90"} << 2
        << QByteArray("not both");
}

void TestSendStored::storedPort()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    const CtlProcess::Run ctl =
        CtlProcess::run(QStringList{QStringLiteral("send")} + args,
                        CtlProcess::environment(root.path()), CtlProcess::Channels::Merged);
    QVERIFY2(ctl.out.contains(output), ctl.out.constData());
    QCOMPARE(ctl.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(TestSendStored)
#include "tst_sendstored.moc"
