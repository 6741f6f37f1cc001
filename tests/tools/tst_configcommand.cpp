#include "support/ctlprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// tillorctl config against a private settings file.
class TestConfigCommand : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_home;

    struct Run
    {
        int code = -1;
        QByteArray out;
        QByteArray err;
    };

    Run ctl(const QStringList& args)
    {
        const CtlProcess::Run run = CtlProcess::run(QStringList{QStringLiteral("config")} + args,
                                                    CtlProcess::environment(m_home->path()));
        return {run.exitCode, run.out.trimmed(), run.err};
    }
    QByteArray settingsFile() const
    {
        QFile file(m_home->filePath(QStringLiteral("config/Orvik Technology/Tillor.exe.conf")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
    }

    void getAfterSet_data()
    {
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("default port") << QStringList() << "Device/PortName" << QByteArray("COM1");
        QTest::newRow("default scan") << QStringList() << "Other/ScanTime" << QByteArray("100");
        QTest::newRow("default folder mode")
            << QStringList() << "Files/ExecFileNameParam" << QByteArray("true");
        QTest::newRow("port") << QStringList{"Device/PortName", "/dev/ttyUSB0"} << "Device/PortName"
                              << QByteArray("/dev/ttyUSB0");
        QTest::newRow("scan") << QStringList{"Other/ScanTime", " 250"} << "Other/ScanTime"
                              << QByteArray("250");
        QTest::newRow("bool as digit")
            << QStringList{"Files/AnswTempFile", "1"} << "Files/AnswTempFile" << QByteArray("true");
        QTest::newRow("default file size limit")
            << QStringList() << "Files/ExecFileMaxSize" << QByteArray("16777216");
        QTest::newRow("file size limit") << QStringList{"Files/ExecFileMaxSize", "4096"}
                                         << "Files/ExecFileMaxSize" << QByteArray("4096");
        QTest::newRow("fixed encoding")
            << QStringList{"Other/EncoIndex", "5"} << "Other/EncoIndex" << QByteArray("2");
        QTest::newRow("journal days") << QStringList{"Other/JournalDays", "90"}
                                      << "Other/JournalDays" << QByteArray("90");
        QTest::newRow("password") << QStringList{"Device/OperPass", "8642"} << "Device/OperPass"
                                  << QByteArray("8642");
    }

    void getAfterSet()
    {
        QFETCH(QStringList, set);
        QFETCH(QString, key);
        QFETCH(QByteArray, expected);
        if (!set.isEmpty())
            QCOMPARE(ctl(QStringList{"set"} + set).code, 0);
        const Run got = ctl({"get", key});
        QCOMPARE(got.code, 0);
        QCOMPARE(got.out, expected);
    }

    void passwordIsProtected()
    {
        QCOMPARE(ctl({"set", "Device/OperPass", "8642"}).code, 0);
        QCOMPARE(ctl({"set", "Http/Token", "tok-97531"}).code, 0);
        QVERIFY(!settingsFile().isEmpty());
        QVERIFY(!settingsFile().contains("8642"));
        QVERIFY(!settingsFile().contains("tok-97531"));
        const Run list = ctl({"list"});
        QCOMPARE(list.code, 0);
        QVERIFY(list.out.contains("Device/OperPass=***\n"));
        QVERIFY(list.out.contains("Http/Token=***\n"));
        QVERIFY(!list.out.contains("8642"));
        QVERIFY(!list.out.contains("tok-97531"));
        QVERIFY(list.out.contains("Device/PortName=COM1\n"));
        QCOMPARE(list.out.count('\n') + 1, 38);
        // The service reads the token back as it was set.
        QCOMPARE(ctl({"get", "Http/Token"}).out.trimmed(), QByteArray("tok-97531"));
    }

    void instancePrefix()
    {
        QCOMPARE(ctl({"--instance", "2", "set", "Device/PortName", "COM7"}).code, 0);
        QCOMPARE(ctl({"get", "Device/PortName"}).out, QByteArray("COM1"));
        QCOMPARE(ctl({"--instance", "2", "get", "Device/PortName"}).out, QByteArray("COM7"));
        QVERIFY(settingsFile().contains("2\\Device\\PortName=COM7") ||
                settingsFile().contains("[2]"));
    }

    void fixedKeyIsReported()
    {
        const Run run = ctl({"set", "Device/CountryIndex", "12"});
        QCOMPARE(run.code, 0);
        QVERIFY(run.err.contains("fixed"));
        QCOMPARE(ctl({"get", "Device/CountryIndex"}).out, QByteArray("6"));
    }

    void badRequests_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown key")
            << QStringList{"get", "Device/Nothing"} << QByteArray("unknown key");
        QTest::newRow("set unknown key")
            << QStringList{"set", "Port", "COM2"} << QByteArray("unknown key");
        QTest::newRow("baud outside the table")
            << QStringList{"set", "Device/BaudIndex", "10"} << QByteArray("from 0 to 9");
        QTest::newRow("scan below its range")
            << QStringList{"set", "Other/ScanTime", "5"} << QByteArray("from 10 to 5000");
        QTest::newRow("file size limit 0")
            << QStringList{"set", "Files/ExecFileMaxSize", "0"} << QByteArray("from 1 to");
        QTest::newRow("journal days below its range")
            << QStringList{"set", "Other/JournalDays", "0"} << QByteArray("from 1 to 3650");
        QTest::newRow("number expected")
            << QStringList{"set", "Other/ExecDelay", "soon"} << QByteArray("integer");
        QTest::newRow("bool expected")
            << QStringList{"set", "Other/OpenDrawer", "maybe"} << QByteArray("true or false");
        QTest::newRow("value missing")
            << QStringList{"set", "Device/PortName"} << QByteArray("usage");
        QTest::newRow("no action") << QStringList{} << QByteArray("usage");
        QTest::newRow("instance without value")
            << QStringList{"--instance"} << QByteArray("needs a value");
    }

    void badRequests()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const Run run = ctl(args);
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(message), run.err.constData());
        QVERIFY(!settingsFile().contains("COM2"));
    }
};

QTEST_GUILESS_MAIN(TestConfigCommand)
#include "tst_configcommand.moc"
