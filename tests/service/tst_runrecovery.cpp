// test-labels: slow
// The headless service against the emulator: a run cut off at each of its commit points
// and a restart, and files the service could not finish, which it must not run.
#include "support/emulatorprocess.h"
#include "support/reachabletempdir.h"
#include "support/serviceinstallation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QtTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray ThreeSales = "S,1,______,_,__;Bread;1.20;;;;1;;;\n"
                              "S,2,______,_,__;Milk;0.90;;;;1;;;\n"
                              "S,3,______,_,__;Salt;0.50;;;;1;;;\n"
                              "T,4,______,_,__;0;;\n";

// A service installation with the emulator as its device and a lock of its own.
struct Installation : ServiceInstallation
{
    explicit Installation(const QString& parent = QString())
        : ServiceInstallation(OwnTempFolders, parent)
    {
    }

    // `port` as the device and operator 1 signed in, `more` over it all.
    void configure(const QString& port, const QVariantMap& more = QVariantMap()) const
    {
        QVariantMap values = {
            {"Device/PortName", port},
            {"Device/OperName", "1"},
            {"Device/OperPass", "1"},
        };
        values.insert(more);
        ServiceInstallation::configure(values);
    }
};

// What keeps a file from being finished.
enum Obstacle { Undeletable, AnswerFolderUnwritable, MoveFolderMissing };

void chownTree(const QString& path, uid_t user)
{
    QVERIFY(::chown(QFile::encodeName(path).constData(), user, user) == 0);
    for (const QFileInfo& f :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (f.isDir())
            chownTree(f.absoluteFilePath(), user);
        else
            QVERIFY(::chown(QFile::encodeName(f.absoluteFilePath()).constData(), user, user) == 0);
    }
}

// One start of the service for each crash point, each ending there with `command` left.
void crashAt(const Installation& inst, const QList<QByteArray>& crashPoints, const QString& command)
{
    for (const QByteArray& crashPoint : crashPoints) {
        QProcess crashing;
        inst.start(crashing, crashPoint);
        QVERIFY(crashing.waitForFinished(30000));
        QCOMPARE(crashing.exitCode(), 86);
        QVERIFY(QFile::exists(command));
    }
}

// The operator voids the open receipt at the device while the service is down.
void voidAtTheDevice(const EmulatorProcess& device)
{
    bool ok = false;
    device.control("receipt void", &ok);
    QVERIFY(ok);
}

} // namespace

class TestRunRecovery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killAtACommitPoint_data();
    void killAtACommitPoint();
    void olderFirmwareWithoutReceiptNumber_data();
    void olderFirmwareWithoutReceiptNumber();
    void fileThatCannotBeFinished_data();
    void fileThatCannotBeFinished();
    void interruptedFileGoesFirst_data();
    void interruptedFileGoesFirst();
    void keptPortAfterTheDeviceCameBack();
    void runFileThatCannotBeRemoved();
    void saidOnce_data();
    void saidOnce();
};

void TestRunRecovery::killAtACommitPoint_data()
{
    // The crash points of successive starts, separated by blanks; the start after the
    // last one runs through.
    QTest::addColumn<QByteArray>("exitAfter");
    QTest::addColumn<int>("voided");
    // A named command file answered under time-stamped names: the run after the restart
    // gets another name than the interrupted one.
    QTest::addColumn<bool>("namedFile");
    // The operator voids the open receipt at the device before the restart.
    QTest::addColumn<bool>("voidAtDevice");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("printedOnce");  // on the tape exactly once at the end
    QTest::addColumn<int>("answerLines");         // all Ok
    QTest::addColumn<QByteArray>("restartFault"); // of the device's answers at the restart
    const auto row = [](const char* name, const QByteArray& exitAfter, int voided,
                        bool namedFile = false, bool voidAtDevice = false,
                        const QByteArray& file = ThreeSales,
                        const QByteArray& printedOnce = "END OF RECEIPT", int answerLines = 4,
                        const QByteArray& restartFault = QByteArray()) {
        QTest::newRow(name) << exitAfter << voided << namedFile << voidAtDevice << file
                            << printedOnce << answerLines << restartFault;
    };
    // Before the opening reaches the device: nothing registered, the file runs again.
    row("after the opening", "opening", 0);
    // Two sales in an open receipt: the service voids it and runs the file again.
    row("after a sale", "line:2", 1);
    row("after a sale, time-stamped answer", "line:2", 1, true);
    // The total went through, the closing not: the receipt is voided as well.
    row("before the closing", "before-closing", 1);
    // The receipt is registered: the answer is completed from the journal.
    row("after the close answer", "closing", 0);
    row("after the close answer, time-stamped answer", "closing", 0, true);
    // The recovery's own void is cut off in turn: the next start runs the file.
    row("after a sale, then after the recovery's void", "line:2 voided", 1);
    // A void at the device also takes a receipt number: it is not taken for a closing.
    row("after a sale, voided at the device", "line:2", 1, false, true);
    row("before the closing, voided at the device", "before-closing", 1, false, true);
    // Whether that receipt was voided cannot be read at first: the file waits, unanswered,
    // and runs once the device tells.
    row("before the closing, voided at the device, its amount unread at first", "before-closing", 1,
        false, true, ThreeSales, "END OF RECEIPT", 4, "bad-bcc cmd=116 count=6");
    row("after the answer file", "answer", 0);
    // Sales after the last total are a second receipt, closed at the end of the file.
    // Killed in it: the first stays registered, printed once, and the answer ends with
    // its total; the second is voided.
    row("in the second receipt", "line:4", 1, false, false,
        "S,1,______,_,__;Bread;1.20;;;;1;;;\n"
        "T,2,______,_,__;0;;\n"
        "S,3,______,_,__;Milk;0.90;;;;1;;;\n"
        "S,4,______,_,__;Salt;0.50;;;;1;;;\n",
        "END OF RECEIPT", 2);
    // Without a fiscal receipt nothing tells the device's side afterwards: the published
    // answer does, and the report is not printed again.
    row("report and text after the answer file", "answer", 0, false, false,
        "X,1,______,_,__;XZREPORT;2;\n"
        "Y,2,______,_,__;Thank you;\n",
        "DAILY X REPORT", 2);
}

void TestRunRecovery::killAtACommitPoint()
{
    QFETCH(QByteArray, exitAfter);
    QFETCH(int, voided);
    QFETCH(bool, namedFile);
    QFETCH(bool, voidAtDevice);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, printedOnce);
    QFETCH(int, answerLines);
    QFETCH(QByteArray, restartFault);
    EmulatorProcess device;
    QVERIFY2(device.start({QStringLiteral("--serial"), QStringLiteral("XXST0042")}),
             device.errorOutput().constData());
    Installation inst;
    inst.configure(device.portPath(),
                   namedFile ? QVariantMap{{"Files/ExecFileName", inst.in + "/sale.txt"},
                                           {"Files/ExecFileNameParam", true}}
                             : QVariantMap());
    inst.drop(QStringLiteral("sale.txt"), file);
    const QString command = inst.in + QStringLiteral("/sale.txt");

    crashAt(inst, exitAfter.split(' '), command);
    if (voidAtDevice)
        voidAtTheDevice(device);
    if (!restartFault.isEmpty()) {
        bool ok = false;
        device.control("fault " + restartFault, &ok);
        QVERIFY(ok);
    }
    // The last receipt number was read before the opening went out.
    const QList<EmulatorProcess::Command> sent = device.received();
    int read = -1;
    int opened = int(sent.size());
    for (int i = int(sent.size()) - 1; i >= 0; --i) {
        if (sent.at(i).cmd == 119)
            read = i;
        if (sent.at(i).cmd == 48)
            opened = i;
    }
    QVERIFY(opened == int(sent.size()) || (read >= 0 && read < opened));

    if (namedFile)
        QTest::qWait(1100); // the next answer name differs from the interrupted one
    QProcess again;
    inst.start(again);
    QVERIFY2(waitFor([&] { return !QFile::exists(command); }, 30000),
             again.readAllStandardError().constData());
    stop(again);
    QCOMPARE(again.exitCode(), 0);

    const QByteArray tape = device.tape();
    QVERIFY2(tape.count(printedOnce) == 1, tape.constData());
    QCOMPARE(int(tape.count("VOIDED")), voided);
    if (!restartFault.isEmpty()) // the file waited for the device
        QVERIFY(device.received(116).size() > 3);
    const QStringList answers = QDir(inst.out).entryList(QDir::Files);
    QCOMPARE(answers.size(), 1);
    QVERIFY2(namedFile ? answers.first().startsWith(QStringLiteral("answer_sale_"))
                       : answers.first() == QStringLiteral("sale.rep"),
             qPrintable(answers.first()));
    const QByteArray answer = readAll(inst.out + QLatin1Char('/') + answers.first());
    const QList<QByteArray> lines = answer.split('\n');
    QVERIFY2(lines.size() == answerLines + 1, (answer + tape).constData());
    QVERIFY(lines.last().isEmpty());
    for (int i = 0; i < answerLines; ++i)
        QVERIFY2(lines.at(i).contains(QByteArray::number(i + 1) + ",Ok;"), lines.at(i).constData());
    QVERIFY2(file.startsWith('X') || lines.at(answerLines - 1).startsWith("T,"),
             answer.constData());
}

void TestRunRecovery::olderFirmwareWithoutReceiptNumber_data()
{
    // How the device answers the last-receipt read.
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QByteArray>("exitAfter");
    // The operator voids the open receipt at the device before the restart: no receipt
    // is open then, and nothing tells whether the run's receipt was closed.
    QTest::addColumn<bool>("voidAtDevice");
    for (const char* firmware : {"empty", "bare", "refused"}) {
        QTest::addRow("%s, runs through", firmware) << firmware << QByteArray() << false;
        // The receipt left open is the run's own: voided, and the file runs again.
        QTest::addRow("%s, killed after a sale", firmware)
            << firmware << QByteArray("line:2") << false;
        QTest::addRow("%s, killed before the closing, voided at the device", firmware)
            << firmware << QByteArray("before-closing") << true;
    }
}

// A device whose firmware tells no last receipt number: its receipts print, a receipt
// left open by a crash is voided as usual, and one that is no longer open is answered
// as what it is, a receipt whose registration nobody can tell, never as either.
void TestRunRecovery::olderFirmwareWithoutReceiptNumber()
{
    QFETCH(QString, firmware);
    QFETCH(QByteArray, exitAfter);
    QFETCH(bool, voidAtDevice);
    EmulatorProcess device;
    QVERIFY2(device.start({QStringLiteral("--receipt-record"), firmware}),
             device.errorOutput().constData());
    Installation inst;
    inst.configure(device.portPath());
    inst.drop(QStringLiteral("sale.txt"), ThreeSales);
    const QString command = inst.in + QStringLiteral("/sale.txt");
    int starts = 0;
    if (!exitAfter.isEmpty()) {
        crashAt(inst, {exitAfter}, command);
        ++starts;
    }
    if (voidAtDevice)
        voidAtTheDevice(device);
    QProcess again;
    inst.start(again);
    ++starts;
    QVERIFY2(waitFor([&] { return !QFile::exists(command); }, 30000),
             again.readAllStandardError().constData());
    stop(again);
    QCOMPARE(again.exitCode(), 0);

    const QByteArray tape = device.tape();
    const QByteArray answer = readAll(inst.out + QStringLiteral("/sale.rep"));
    const QList<QByteArray> lines = answer.split('\n');
    if (voidAtDevice) {
        QVERIFY2(tape.count("END OF RECEIPT") == 0, tape.constData());
        // The sales answered before the crash, then the line that says what is unknown.
        QVERIFY2(lines.size() == 5, answer.constData());
        for (int i = 0; i < 3; ++i)
            QVERIFY2(lines.at(i).contains(QByteArray::number(i + 1) + ",Ok;"),
                     lines.at(i).constData());
        QCOMPARE(lines.at(3), QByteArray("?,1,000001,_,Er; cannot tell whether it was "
                                         "registered: check the device's last receipt"));
    } else {
        QVERIFY2(tape.count("END OF RECEIPT") == 1, tape.constData());
        QCOMPARE(int(tape.count("VOIDED")), exitAfter.isEmpty() ? 0 : 1);
        QCOMPARE(lines.size(), 5);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(lines.at(i).contains(QByteArray::number(i + 1) + ",Ok;"),
                     lines.at(i).constData());
    }
    QVERIFY(lines.last().isEmpty());
    // Once per start, whatever the start did.
    const QString log = inst.logText();
    QCOMPARE(int(log.count(QStringLiteral("does not tell its last receipt number"))), starts);
}

void TestRunRecovery::fileThatCannotBeFinished_data()
{
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("undeletable") << int(Undeletable) << "sticky bit";
    QTest::newRow("unwritable answer folder") << int(AnswerFolderUnwritable) << "is not writable";
    QTest::newRow("move folder missing") << int(MoveFolderMissing) << "does not exist";
}

void TestRunRecovery::fileThatCannotBeFinished()
{
    QFETCH(int, obstacle);
    QFETCH(QString, reason);
    if (::geteuid() != 0)
        QSKIP("needs root to set up files of other users");
    // getpwnam keeps its answer in one buffer: take the numbers at once.
    const passwd* entry = ::getpwnam("daemon");
    QVERIFY(entry);
    const uid_t serviceUser = entry->pw_uid;
    entry = ::getpwnam("nobody");
    QVERIFY(entry);
    const uid_t otherUser = entry->pw_uid;
    const gid_t otherGroup = entry->pw_gid;

    EmulatorProcess device;
    QVERIFY2(device.start(), device.errorOutput().constData());
    const ReachableTempDir others;
    QVERIFY2(others.isValid(), qPrintable(others.errorString()));
    Installation inst(others.path());
    inst.configure(device.portPath(),
                   obstacle == MoveFolderMissing
                       ? QVariantMap{{"Files/ExecFileOpts", 1},
                                     {"Files/ExecMoveDir", inst.root.filePath("nowhere")}}
                       : QVariantMap());
    QVERIFY(::chmod(QFile::encodeName(device.portPath()).constData(), 0666) == 0);
    QVERIFY(QFile::setPermissions(inst.root.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | QFile::ReadOther |
                                                        QFile::ExeOther));
    chownTree(inst.config, serviceUser);
    chownTree(inst.data, serviceUser);
    if (obstacle == Undeletable) {
        // A shared folder with the sticky bit, owned by root, and another user's file.
        chownTree(inst.out, serviceUser);
        QVERIFY(::chmod(QFile::encodeName(inst.in).constData(), 01777) == 0);
        inst.drop(QStringLiteral("sale.txt"), ThreeSales);
        QVERIFY(::chown(QFile::encodeName(inst.in + "/sale.txt").constData(), otherUser,
                        otherGroup) == 0);
    } else {
        // The command folder is the service's, the answer folder root's unless the
        // move folder is what is missing.
        inst.drop(QStringLiteral("sale.txt"), ThreeSales);
        chownTree(inst.in, serviceUser);
        if (obstacle == MoveFolderMissing)
            chownTree(inst.out, serviceUser);
    }
    const QString command = inst.in + QStringLiteral("/sale.txt");

    QProcess running;
    inst.start(running, QByteArray(), int(serviceUser));
    QVERIFY2(waitFor([&] { return inst.logText().contains(QStringLiteral("is not run")); }, 15000),
             running.readAllStandardError().constData());
    // Further scans leave the file as it is and say nothing more.
    QTest::qWait(1500);
    stop(running);
    QCOMPARE(running.exitCode(), 0);

    const QString log = inst.logText();
    QCOMPARE(log.count(QStringLiteral("is not run")), 1);
    QVERIFY2(log.contains(command) && log.contains(reason), qPrintable(log));
    QVERIFY(QFile::exists(command));
    QCOMPARE(QDir(inst.out).entryList(QDir::Files), QStringList());
    const QByteArray tape = device.tape();
    QVERIFY2(!tape.contains("FISCAL RECEIPT"), tape.constData());
}

// The receipt a killed run left open is the service's own even when newer files come
// first in the folder: none of them may take it for somebody else's and fail.
void TestRunRecovery::interruptedFileGoesFirst_data()
{
    QTest::addColumn<bool>("silentAtRestart");
    // Requests are taken too: the interrupted requests go first, then the interrupted
    // files.
    QTest::addColumn<bool>("httpOn");
    QTest::newRow("device answers") << false << false;
    QTest::newRow("device answers, HTTP on") << false << true;
    // The interrupted run cannot be recovered while the device is silent: the newer file
    // waits for it instead of running when the device is back.
    QTest::newRow("device silent at the restart") << true << false;
}

void TestRunRecovery::interruptedFileGoesFirst()
{
    QFETCH(bool, silentAtRestart);
    QFETCH(bool, httpOn);
    EmulatorProcess device;
    QVERIFY2(device.start(), device.errorOutput().constData());
    Installation inst;
    QTcpServer free;
    QVERIFY(free.listen(QHostAddress::LocalHost, 0));
    const QString listen = QStringLiteral("127.0.0.1:%1").arg(free.serverPort());
    free.close();
    inst.configure(device.portPath(),
                   httpOn ? QVariantMap{{"Http/Listen", listen}, {"Http/Token", "t0ken"}}
                          : QVariantMap());
    inst.drop(QStringLiteral("sale.txt"), ThreeSales);
    QProcess crashing;
    inst.start(crashing, "line:2");
    QVERIFY(crashing.waitForFinished(30000));
    QCOMPARE(crashing.exitCode(), 86);

    QTest::qWait(1100); // newer by a second: listed before sale.txt
    inst.drop(QStringLiteral("later.txt"), "S,1,______,_,__;Tea;2.10;;;;1;;;\n"
                                           "T,2,______,_,__;0;;\n");
    const int identities = int(device.received(0x5A).size());
    if (silentAtRestart) {
        bool ok = false;
        device.control("fault silent count=always", &ok);
        QVERIFY(ok);
    }
    QProcess again;
    inst.start(again);
    if (silentAtRestart) {
        // Past the link's three tries for the interrupted file, then the device is back.
        QVERIFY(waitFor([&] { return device.received(0x5A).size() >= identities + 4; }, 40000));
        bool ok = false;
        device.control("clear-faults", &ok);
        QVERIFY(ok);
    }
    QVERIFY2(waitFor([&] { return QDir(inst.in).entryList(QDir::Files).isEmpty(); }, 60000),
             again.readAllStandardError().constData());
    stop(again);

    const QByteArray tape = device.tape();
    QVERIFY2(tape.count("END OF RECEIPT") == 2 && tape.count("VOIDED") == 1, tape.constData());
    QVERIFY(tape.indexOf("VOIDED") < tape.indexOf("Tea"));
    QVERIFY(!inst.logText().contains(QStringLiteral("answered \"Cancel\"")));
    for (const QString& name : {QStringLiteral("sale.rep"), QStringLiteral("later.rep")}) {
        const QByteArray answer = readAll(inst.out + QLatin1Char('/') + name);
        QVERIFY2(!answer.isEmpty() && !answer.contains(",Er;") && !answer.contains(",No;"),
                 answer.constData());
    }
}

void TestRunRecovery::keptPortAfterTheDeviceCameBack()
{
    Installation inst;
    const QString port = inst.root.filePath(QStringLiteral("ttyFISCAL"));
    inst.configure(port, {{"Other/AlwaysOpenPort", true}});
    EmulatorProcess first;
    QVERIFY2(first.start({QStringLiteral("--link"), port}), first.errorOutput().constData());
    QProcess running;
    inst.start(running);
    inst.drop(QStringLiteral("one.txt"), ThreeSales);
    QVERIFY(waitFor([&] { return !QFile::exists(inst.in + "/one.txt"); }, 15000));

    // The device goes away while the port is kept open, and comes back.
    first.stop();
    EmulatorProcess second;
    QVERIFY2(second.start({QStringLiteral("--link"), port}), second.errorOutput().constData());
    inst.drop(QStringLiteral("two.txt"), ThreeSales);
    QVERIFY(waitFor([&] { return !QFile::exists(inst.in + "/two.txt"); }, 15000));
    stop(running);
    const QByteArray answer = readAll(inst.out + QStringLiteral("/two.rep"));
    QCOMPARE(answer.count(",Ok;"), 4);
    QCOMPARE(second.tape().count("END OF RECEIPT"), 1);
}

void TestRunRecovery::runFileThatCannotBeRemoved()
{
    EmulatorProcess device;
    QVERIFY2(device.start(), device.errorOutput().constData());
    Installation inst;
    inst.configure(device.portPath());
    inst.drop(QStringLiteral("sale.txt"), ThreeSales);
    const QString command = inst.in + QStringLiteral("/sale.txt");
    // An immutable file passes every check beforehand (even root cannot remove it), so
    // its removal fails only after the run.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), command}) != 0)
        QSKIP("no immutable files here");
    struct Mutable
    {
        QString path;
        ~Mutable() { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path}); }
    } restore{command};

    const QString message = QStringLiteral("could not be removed; it is not run again");
    for (int start = 1; start <= 2; ++start) {
        QProcess running;
        inst.start(running);
        QVERIFY(waitFor([&] { return inst.logText().count(message) == start; }, 15000));
        QTest::qWait(1000);
        stop(running);
    }
    // Once per start, and run once in all.
    QCOMPARE(inst.logText().count(message), 2);
    QCOMPARE(device.tape().count("END OF RECEIPT"), 1);
    QCOMPARE(readAll(inst.out + QStringLiteral("/sale.rep")).count(",Ok;"), 4);
    QVERIFY(QFile::exists(command));
}

void TestRunRecovery::saidOnce_data()
{
    QTest::addColumn<bool>("emptyName");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty command file name") << true << "Files/ExecFileName is empty";
    QTest::newRow("name not valid in the encoding")
        << false << "its name is not valid in the system's encoding";
}

void TestRunRecovery::saidOnce()
{
    QFETCH(bool, emptyName);
    QFETCH(QString, message);
    Installation inst;
    inst.configure(inst.root.filePath(QStringLiteral("no-device")));
    if (emptyName) {
        QSettings store(inst.config + QStringLiteral("/Orvik Technology/Tillor.exe.conf"),
                        QSettings::IniFormat);
        store.setValue(QStringLiteral("Files/ExecFileName"), QString());
    } else {
        const QByteArray name = QFile::encodeName(inst.in) + "/sale\xff.txt";
        QFile file;
        QVERIFY(file.open(::fopen(name.constData(), "w"), QIODevice::WriteOnly,
                          QFileDevice::AutoCloseHandle));
        file.write(ThreeSales);
        file.close();
    }
    QProcess running;
    inst.start(running);
    QVERIFY(waitFor([&] { return inst.logText().contains(message); }, 10000));
    QTest::qWait(1000);
    stop(running);
    QCOMPARE(inst.logText().count(message), 1);
}

QTEST_GUILESS_MAIN(TestRunRecovery)
#include "tst_runrecovery.moc"
