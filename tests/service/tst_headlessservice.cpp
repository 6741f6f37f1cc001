// test-labels: slow
#include "support/ctlprocess.h"
#include "support/emulatorprocess.h"
#include "support/serviceinstallation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <csignal>

namespace {

// Finished command files are moved aside rather than removed.
struct Installation : ServiceInstallation
{
    Installation() : ServiceInstallation(MoveFolder) {}
};

QByteArray commandLines(int count)
{
    QByteArray content;
    for (int i = 1; i <= count; ++i)
        content += "163," + QByteArray::number((i - 1) % 199 + 1) + ",______,_,__;\n";
    return content;
}

} // namespace

class TestHeadlessService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void help();
    void answersAFile();
    void idleServiceWithoutHttpLoadsNoPlugin();
    void portCannotBeOpened();
    void stopDuringALongRun();
    void killedServiceAnswersOnNextStart();
    void secondInstance();
    void waitAppCall();
    void openReceiptQuestion_data();
    void openReceiptQuestion();
    void settingsFileProblemsAreSaid();

private:
    // The emulator's terminal, started at first use.
    QString devicePort();
    EmulatorProcess emulator;
};

QString TestHeadlessService::devicePort()
{
    if (emulator.process().state() != QProcess::Running && !emulator.start()) {
        QTest::qFail(emulator.errorOutput().constData(), __FILE__, __LINE__);
        return QString();
    }
    return emulator.portPath();
}

void TestHeadlessService::help()
{
    Installation inst;
    QProcess service;
    inst.start(service, {QStringLiteral("--help")});
    QVERIFY(service.waitForFinished(10000));
    QCOMPARE(service.exitCode(), 0);
    const QByteArray text = service.readAllStandardOutput();
    QVERIFY2(text.contains(inst.settingsFile().toLocal8Bit()), text.constData());
    QVERIFY(text.contains("Tillor Bulgaria"));
    QVERIFY(text.contains("--void-open-receipt"));
}

void TestHeadlessService::answersAFile()
{
    Installation inst;
    const QString port = devicePort();
    if (port.isEmpty())
        return;
    inst.configure({{"Device/PortName", port}});
    inst.drop(QStringLiteral("sale.txt"), commandLines(3));
    QProcess service;
    inst.start(service);
    const QString answer = inst.out + QStringLiteral("/sale.rep");
    QVERIFY(waitFor([&] { return readAll(answer).count('\n') == 3; }, 15000));
    QVERIFY(waitFor([&] { return !QFile::exists(inst.in + "/sale.txt"); }, 5000));
    stop(service);
    QCOMPARE(service.exitStatus(), QProcess::NormalExit);
    QCOMPARE(service.exitCode(), 0);
    // A healthy run says it started and stopped, and nothing else: no debug leftovers.
    const QList<QByteArray> said = service.readAllStandardError().trimmed().split('\n');
    QCOMPARE(said.size(), 2);
    QVERIFY2(said.at(0).startsWith("tillor: headless service started"), said.at(0).constData());
    QCOMPARE(said.at(1), QByteArray("tillor: headless service stopped"));
    const QList<QByteArray> lines = readAll(answer).split('\n');
    QVERIFY2(lines.at(0).startsWith("163,1,"), lines.at(0).constData());
    QVERIFY2(lines.at(0).contains(",1,Ok;"), lines.at(0).constData());
    QVERIFY(lines.at(2).contains(",3,Ok;"));
    const QString log = inst.logText();
    QVERIFY2(log.contains(QStringLiteral("Starting ====")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("Closing ====")));
}

// A service that only reads files, and has none yet, needs neither the HTTP server (and
// the TLS plugins it brings) nor the run journal's database, and no service needs the
// window's libraries.
void TestHeadlessService::idleServiceWithoutHttpLoadsNoPlugin()
{
    Installation inst;
    const QString port = devicePort();
    if (port.isEmpty())
        return;
    inst.configure({{"Device/PortName", port}});
    QProcess service;
    inst.start(service);
    QByteArray said;
    QVERIFY(waitFor(
        [&] {
            said += service.readAllStandardError();
            return said.contains("headless service started");
        },
        15000));
    // Some ten scans of the empty folder.
    QTest::qWait(1000);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(service.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    stop(service);
    QVERIFY2(!mapped.contains("/plugins/tls/"), "the TLS plugins are loaded");
    QVERIFY2(!mapped.contains("/plugins/sqldrivers/"), "the database plugin is loaded");
    QVERIFY2(!mapped.contains("libQt6Widgets") && !mapped.contains("libQt6Gui"),
             "the window's libraries are loaded");
}

void TestHeadlessService::portCannotBeOpened()
{
    Installation inst;
    const QString port = inst.root.filePath(QStringLiteral("no-such-port"));
    inst.configure({{"Device/PortName", port}});
    inst.drop(QStringLiteral("sale.txt"), commandLines(1));
    QProcess service;
    inst.start(service);
    const QString answer = inst.out + QStringLiteral("/sale.rep");
    QVERIFY(waitFor([&] { return QFile::exists(answer) && !QFile::exists(inst.in + "/sale.txt"); },
                    15000));
    stop(service);
    QCOMPARE(service.exitCode(), 0);
    QVERIFY(readAll(answer).startsWith("?,1,"));
    QVERIFY(readAll(answer).contains(",_,Sd;"));
    const QByteArray err = service.readAllStandardError();
    const QByteArray expected = "[critical] Failed to open device " + port.toLocal8Bit() + ".";
    QVERIFY2(err.contains(expected), err.constData());
    QVERIFY(inst.logText().contains(QString::fromLocal8Bit(expected)));
}

void TestHeadlessService::stopDuringALongRun()
{
    Installation inst;
    const QString port = devicePort();
    if (port.isEmpty())
        return;
    inst.configure({{"Device/PortName", port}});
    const int total = 1000;
    inst.drop(QStringLiteral("long.txt"), commandLines(total));
    QProcess service;
    inst.start(service);
    const QString answer = inst.out + QStringLiteral("/long.rep");
    QVERIFY(waitFor([&] { return readAll(answer).count('\n') >= 5; }, 15000));
    ::kill(pid_t(service.processId()), SIGTERM);
    QVERIFY(service.waitForFinished(15000));
    QCOMPARE(service.exitStatus(), QProcess::NormalExit);
    QCOMPARE(service.exitCode(), 0);
    const int answered = readAll(answer).count('\n');
    QVERIFY2(answered >= 5 && answered < total, QByteArray::number(answered).constData());
    // Every record before the last answered one was carried out; the last may be the one
    // the stop cut short (",No;").
    const QList<QByteArray> lines = readAll(answer).split('\n');
    for (int i = 0; i + 2 < lines.size(); ++i)
        QVERIFY2(lines.at(i).contains(",Ok;"), lines.at(i).constData());
    QVERIFY(!QFile::exists(inst.in + QStringLiteral("/long.txt")));
    QVERIFY2(inst.logText().contains(QStringLiteral("Stop requested (SIGTERM)")),
             qPrintable(inst.logText()));
}

void TestHeadlessService::killedServiceAnswersOnNextStart()
{
    Installation inst;
    const QString port = devicePort();
    if (port.isEmpty())
        return;
    inst.configure({{"Device/PortName", port}});
    const int total = 400;
    inst.drop(QStringLiteral("long.txt"), commandLines(total));
    const QString answer = inst.out + QStringLiteral("/long.rep");
    {
        QProcess service;
        inst.start(service);
        QVERIFY(waitFor([&] { return readAll(answer).count('\n') >= 3; }, 15000));
        service.kill();
        service.waitForFinished(5000);
    }
    QVERIFY(QFile::exists(inst.in + QStringLiteral("/long.txt")));
    QVERIFY(readAll(answer).count('\n') < total);

    QProcess again;
    inst.start(again);
    QVERIFY(waitFor([&] { return readAll(answer).count('\n') == total; }, 60000));
    QVERIFY(waitFor([&] { return !QFile::exists(inst.in + "/long.txt"); }, 5000));
    stop(again);
    QCOMPARE(again.exitCode(), 0);
}

void TestHeadlessService::secondInstance()
{
    Installation inst;
    inst.configure({{"Device/PortName", inst.root.filePath("none")}}, QStringLiteral("7"));
    QProcess first;
    inst.start(first, {QStringLiteral("7")});
    QVERIFY(waitFor([&] { return first.readAllStandardError().contains("started"); }, 10000));
    QProcess second;
    inst.start(second, {QStringLiteral("7")});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 255);
    QVERIFY(second.readAllStandardError().contains("already running"));
    // Another leading digit is another instance.
    QProcess other;
    inst.start(other, {QStringLiteral("8")});
    QVERIFY(waitFor([&] { return other.readAllStandardError().contains("started"); }, 10000));
    stop(other);
    stop(first);
    QCOMPARE(first.exitCode(), 0);
}

void TestHeadlessService::waitAppCall()
{
    Installation inst;
    const QString port = devicePort();
    if (port.isEmpty())
        return;
    inst.configure({{"Device/PortName", port}, {"Other/WaitAppCall", 1}});
    inst.drop(QStringLiteral("sale.txt"), commandLines(1));
    QProcess service;
    inst.start(service);
    const QString answer = inst.out + QStringLiteral("/sale.rep");
    QVERIFY(waitFor([&] { return service.readAllStandardError().contains("started"); }, 10000));
    QTest::qWait(600);
    QVERIFY(!QFile::exists(answer));

    QProcess call;
    inst.start(call);
    QVERIFY(call.waitForFinished(10000));
    QCOMPARE(call.exitCode(), 255);
    QCOMPARE(call.readAllStandardError(), QByteArray());
    QVERIFY(waitFor([&] { return readAll(answer).count('\n') == 1; }, 15000));
    // Processed files stay where they are while the host calls.
    QVERIFY(QFile::exists(inst.in + QStringLiteral("/sale.txt")));
    stop(service);
    QCOMPARE(service.exitCode(), 0);
}

void TestHeadlessService::openReceiptQuestion_data()
{
    QTest::addColumn<bool>("voidReceipt");
    QTest::addColumn<QByteArray>("saleLine");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("instance");
    QTest::newRow("void") << true << QByteArray("S,1,ST0042,1,Ok;") << "answered \"Void Bon\""
                          << QString();
    // The sale that needed a receipt says why it failed; the operator learns how to
    // clear the device.
    const QByteArray failed = "S,1,ST0042,_,No;Bread;1.20;;;;1;;; User break: A fiscal receipt "
                              "is open on the device";
    QTest::newRow("cancel, the sale is answered with the failure")
        << false << failed << "Void it with \"tillorctl receipt void\"" << QString();
    QTest::newRow("cancel in an instance")
        << false << failed << "Void it with \"tillorctl receipt void --instance 3\""
        << QStringLiteral("3");
}

void TestHeadlessService::openReceiptQuestion()
{
    QFETCH(bool, voidReceipt);
    QFETCH(QByteArray, saleLine);
    QFETCH(QString, logged);
    QFETCH(QString, instance);
    EmulatorProcess device;
    QVERIFY2(device.start({QStringLiteral("--serial"), QStringLiteral("XXST0042")}),
             device.errorOutput().constData());
    // A receipt left open by an earlier program.
    QCOMPARE(CtlProcess::run({QStringLiteral("send"), QStringLiteral("--port"), device.portPath(),
                              QStringLiteral("48"), QStringLiteral("1,1,1")})
                 .exitCode,
             0);

    Installation inst;
    inst.configure({{"Device/PortName", device.portPath()},
                    {"Device/OperName", "1"},
                    {"Device/OperPass", "1"}},
                   instance);
    inst.drop(QStringLiteral("sale.txt"),
              "S,1,______,_,__;Bread;1.20;;;;1;;;\nT,2,______,_,__;0;;\n");
    QProcess service;
    QStringList args =
        voidReceipt ? QStringList{QStringLiteral("--void-open-receipt")} : QStringList();
    if (!instance.isEmpty())
        args.prepend(instance);
    inst.start(service, args);
    const QString answer = inst.out + QStringLiteral("/sale.rep");
    QVERIFY(waitFor([&] { return !QFile::exists(inst.in + "/sale.txt"); }, 15000));
    stop(service);
    QCOMPARE(service.exitCode(), 0);
    QVERIFY(QFile::exists(answer));
    const QByteArray lines = readAll(answer);
    QVERIFY2(lines.startsWith(saleLine), lines.constData());
    QVERIFY2(inst.logText().contains(logged), qPrintable(inst.logText()));
    QVERIFY2(inst.logText().contains(voidReceipt ? "answered \"Void Bon\"" : "answered \"Cancel\""),
             qPrintable(inst.logText()));
    // What the operator must do is on standard error as well, and only when the receipt
    // was left open.
    const QString errors = QString::fromLocal8Bit(service.readAllStandardError());
    QCOMPARE(errors.contains(QStringLiteral("receipt is open on the device")), !voidReceipt);
    if (!voidReceipt) {
        QVERIFY2(errors.contains(logged), qPrintable(errors));
        QCOMPARE(device.state("receipt"), QByteArray("fiscal"));
    }
}

// A damaged settings file is said once on standard error and logged; one open to other
// users is made owner-only and logged.
void TestHeadlessService::settingsFileProblemsAreSaid()
{
    Installation inst;
    QVERIFY(QDir().mkpath(QFileInfo(inst.settingsFile()).path()));
    {
        QFile file(inst.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Device\nPortName=COM4\n");
    }
    QVERIFY(QFile::setPermissions(inst.settingsFile(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ReadGroup | QFile::ReadOther));
    QProcess service;
    inst.start(service);
    QByteArray err;
    QVERIFY(waitFor(
        [&] {
            err += service.readAllStandardError();
            return err.contains("started");
        },
        10000));
    stop(service);
    err += service.readAllStandardError();
    QCOMPARE(err.count("cannot be read"), 1);
    QVERIFY2(err.contains(inst.settingsFile().toLocal8Bit()), err.constData());
    QVERIFY(!err.contains("other users"));
    QCOMPARE(QFile::permissions(inst.settingsFile()) & 0x0077, QFile::Permissions());
    const QString log = inst.logText();
    QVERIFY2(log.contains(QStringLiteral("cannot be read")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("was open to other users")));
}

QTEST_GUILESS_MAIN(TestHeadlessService)
#include "tst_headlessservice.moc"
