#include "support/emulatorprocess.h"

#include <QProcess>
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
    QProcess ctl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    ctl.setProcessEnvironment(env);
    ctl.setProcessChannelMode(QProcess::MergedChannels);
    ctl.start(QStringLiteral(TILLOR_CTL_PATH), QStringList{QStringLiteral("send")} + args);
    QVERIFY(ctl.waitForFinished(15000));
    const QByteArray text = ctl.readAll();
    QVERIFY2(text.contains(output), text.constData());
    QCOMPARE(ctl.exitCode(), exitCode);
}

QTEST_GUILESS_MAIN(TestSendStored)
#include "tst_sendstored.moc"
