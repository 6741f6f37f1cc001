// test-labels: slow
#include "support/ctlprocess.h"
#include "support/emulatorprocess.h"
#include "support/reachabletempdir.h"
#include "support/serviceinstallation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

class TestServiceCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void installAndRemoveTheUserUnit_data();
    void installAndRemoveTheUserUnit();
    void systemUnitNeedsRoot();
    void statusOfARunningService();
};

void TestServiceCommand::installAndRemoveTheUserUnit_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("execStart");
    QTest::newRow("plain") << QString() << "tillor-headless.service"
                           << "--headless\n";
    QTest::newRow("instance") << "5"
                              << "tillor-headless@.service"
                              << "--headless %I\n";
}

// As a user without a service manager: the unit is written with the program beside
// tillorctl's build, the command to enable it is said, and remove takes it away.
void TestServiceCommand::installAndRemoveTheUserUnit()
{
    QFETCH(QString, instance);
    QFETCH(QString, file);
    QFETCH(QString, execStart);
    // The user reaches neither the build tree nor this test's temporary folder wherever
    // the checkout lies: both programs are copied, in the build's layout, to a folder the
    // user can pass through, and its home is made there.
    const ReachableTempDir reachable;
    QVERIFY2(reachable.isValid(), qPrintable(reachable.errorString()));
    const QDir build(QStringLiteral(TILLOR_BIN_DIR));
    QString ctlProgram;
    QString appProgram;
    for (auto [from, to] : {std::pair{QStringLiteral(TILLOR_CTL_PATH), &ctlProgram},
                            std::pair{QStringLiteral(TILLOR_APP_PATH), &appProgram}}) {
        *to = reachable.filePath(build.relativeFilePath(from));
        QVERIFY(QDir().mkpath(QFileInfo(*to).path()));
        QVERIFY2(QFile::copy(from, *to), qPrintable(*to));
        for (QString folder = QFileInfo(*to).path(); folder != reachable.path();
             folder = QFileInfo(folder).path())
            QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ExeOther);
    }
    const QString home = reachable.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkdir(home));
    QFile::setPermissions(home, QFile::permissions(home) | QFile::ExeOther | QFile::ReadOther |
                                    QFile::WriteOther);
    QProcessEnvironment env = CtlProcess::environment(home);
    QStringList args = {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                        QStringLiteral("--clear-groups"), ctlProgram,
                        QStringLiteral("service"),        QStringLiteral("install")};
    if (!instance.isEmpty())
        args << QStringLiteral("--instance") << instance;
    QProcess ctl;
    ctl.setProcessEnvironment(env);
    ctl.setProcessChannelMode(QProcess::MergedChannels);
    ctl.start(QStringLiteral("setpriv"), args);
    QVERIFY(ctl.waitForFinished(60000));
    const QByteArray out = ctl.readAll();
    const QString unitPath = home + QStringLiteral("/config/systemd/user/") + file;
    const QByteArray unit = readAll(unitPath);
    QVERIFY2(!unit.isEmpty(), out.constData());
    const QString program = QFileInfo(appProgram).canonicalFilePath();
    QVERIFY2(unit.contains("ExecStart=" + program.toUtf8() + ' ' + execStart.toUtf8()),
             unit.constData());
    QVERIFY(unit.contains("Type=notify\n"));
    QVERIFY(!unit.contains('@' + QByteArray("BINDIR@")));
    if (ctl.exitCode() != 0) // no user manager here: it says what to run
        QVERIFY2(out.contains("systemctl --user enable --now tillor-headless"), out.constData());

    // remove takes the unit away again.
    args[args.indexOf(QStringLiteral("install"))] = QStringLiteral("remove");
    ctl.start(QStringLiteral("setpriv"), args);
    QVERIFY(ctl.waitForFinished(60000));
    QVERIFY2(!QFile::exists(unitPath), ctl.readAll().constData());
}

void TestServiceCommand::systemUnitNeedsRoot()
{
    QTemporaryDir home;
    const CtlProcess::Run plain = CtlProcess::run(
        {QStringLiteral("service"), QStringLiteral("install"), QStringLiteral("--system")},
        CtlProcess::environment(home.path()));
    QCOMPARE(plain.exitCode, 2); // the system unit runs one instance
    const CtlProcess::Run run = CtlProcess::run(
        {QStringLiteral("service"), QStringLiteral("install"), QStringLiteral("--instance"),
         QStringLiteral("3"), QStringLiteral("--system")},
        CtlProcess::environment(home.path()));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("systemctl enable --now tillor-headless@3.service"),
             run.out.constData());
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("config/systemd"))));
}

// The state of a running service on one screen: its pid, the device's identity, paper
// and receipt, the last file and the HTTP address.
void TestServiceCommand::statusOfARunningService()
{
    EmulatorProcess emulator;
    QVERIFY2(emulator.start({QStringLiteral("--serial"), QStringLiteral("ZX123456")}),
             emulator.errorOutput().constData());
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const QString listen = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    ServiceInstallation inst;
    inst.configure({{"Device/PortName", emulator.portPath()}, {"Http/Listen", listen}});
    QProcess service;
    inst.start(service);
    inst.drop(QStringLiteral("sale.txt"), "S,1,______,_,__;Milk;1.20;1;;;1;;;\n");
    QVERIFY(
        waitFor([&]() { return !QFile::exists(inst.in + QStringLiteral("/sale.txt")); }, 20000));
    emulator.control("paper low");
    emulator.control("receipt fiscal");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), inst.config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), inst.data);
    const CtlProcess::Run run =
        CtlProcess::run({QStringLiteral("service"), QStringLiteral("status")}, env);
    const qint64 pid = service.processId();
    stop(service);
    QVERIFY2(run.exitCode == 0, run.out.constData());
    for (const QByteArray& expected :
         {QByteArray("pid ") + QByteArray::number(pid), QByteArray("ZX123456"),
          QByteArray("Paper:    low"), QByteArray("fiscal receipt open"), QByteArray("sale.txt"),
          emulator.portPath().toUtf8(), QByteArray("http://") + listen.toUtf8()})
        QVERIFY2(run.out.contains(expected), (expected + " in:\n" + run.out).constData());
}

QTEST_GUILESS_MAIN(TestServiceCommand)
#include "tst_servicecommand.moc"
