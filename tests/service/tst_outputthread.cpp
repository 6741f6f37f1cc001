// test-labels: slow
#include "device/wserial.h"
#include "files/filerelease.h"
#include "files/folderwatch.h"
#include "protocol/devicecommand.h"
#include "service/outputthread.h"
#include "service/servicehost.h"
#include "settings/appsettings.h"
#include "settings/settingssource.h"
#include "support/emulatorprocess.h"
#include "support/linkhost.h"
#include "support/reachabletempdir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A host that owns a link and keeps what the thread told it.
class TestHost : public ServiceHost
{
public:
    DeviceLink& deviceLink() override { return link; }
    bool openDeviceLink() override
    {
        ++opens;
        return (AppSettings::instance().AlwaysOpenPort && link.isOpen()) ||
               openOnSettingsPort(link);
    }
    void closeDeviceLink() override
    {
        ++closes;
        if (link.isOpen())
            link.close(false);
    }
    void showTrayMessage(const QString& text, TrayIcon, int) override
    {
        messages.append(text);
        if (onMessage)
            onMessage();
    }
    bool takeCall() override
    {
        const bool taken = callPending;
        callPending = false;
        return taken;
    }

    WSerial link;
    QStringList messages;
    std::function<void()> onMessage;
    bool callPending = false;
    int opens = 0;
    int closes = 0;
};

void writeFile(const QString& path, const QByteArray& content,
               const QDateTime& modified = QDateTime())
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
    file.flush();
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList names(const QFileInfoList& files)
{
    QStringList result;
    for (const QFileInfo& f : files)
        result.append(f.fileName());
    return result;
}

} // namespace

class TestOutputThread : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void arrivalWakesTheScan_data();
    void arrivalWakesTheScan();
    void heldFileRunsOnceReleased();
    void replacedFolderIsWatchedAgain();
    void listCommandFiles_data();
    void listCommandFiles();
    void singleNamedFile();
    void releasedByWriter();
    void releaseWhenLeaseCannotTell();
    void operatorQuestion();
    void dispose_data();
    void dispose();
    void thirdRecordFails();
    void closeFiscalReceipt_data();
    void closeFiscalReceipt();
    void fileLevelFailure_data();
    void fileLevelFailure();
    void unreadableFileStaysWhileTheNextRuns_data();
    void unreadableFileStaysWhileTheNextRuns();
    void reusedNameKeepsScanOrder_data();
    void reusedNameKeepsScanOrder();
    void stampedAnswerNames();
    void linkKeptBetweenWaitingFiles_data();
    void linkKeptBetweenWaitingFiles();
    void receiptNumberReadAhead_data();
    void receiptNumberReadAhead();
    void badInput_data();
    void badInput();
    void sizeLimit_data();
    void sizeLimit();
    void settingsChangedDuringARun();
    void mailboxServedOnlyWhilePaused();
    void deviceStopsAnswering();
    void stopBeforeTheFileStarts_data();
    void stopBeforeTheFileStarts();

private:
    void useEmulator();
    // Writes `contents` as f0.txt, f1.txt... in one listing of the command folder, their
    // answers to go to the returned folder.
    QString waitingFiles(const QByteArrayList& contents);
    // One scan of a started output thread over `host`.
    void scanWithThread(TestHost& host);
    EmulatorProcess emulator;
    AppSettings& settings = AppSettings::instance();
    // Some cases look at it as nobody.
    ReachableTempDir dir;
};

void TestOutputThread::init()
{
    settings = AppSettings();
    settings.ScanTime = 100;
    settings.ExecFileNameParam = false;
    settings.AnswFileOpts = 2;
    settings.AnswFileType = 0;
    settings.ProcPaperErr = 1;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QDir(dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(dir.path()));
}

// A watch that never sends an event, whatever its folder.
class SilentWatch : public FolderWatch
{
public:
    explicit SilentWatch(Coverage coverage) : m_coverage(coverage) {}
    Coverage watch(const QString&) override { return m_coverage; }
    Coverage coverage() const override { return m_coverage; }

private:
    Coverage m_coverage;
};

void TestOutputThread::arrivalWakesTheScan_data()
{
    QTest::addColumn<int>("coverage"); // a silent watch's; -1: the system's watch
    QTest::addColumn<int>("scanTime");
    QTest::addColumn<bool>("answered"); // within a few seconds
    using C = FolderWatch::Coverage;
    // A minute between timed scans: only the event can bring the file in time.
    QTest::newRow("events") << -1 << 60000 << true;
    // No event comes, and none is expected: the timed scan finds it.
    QTest::newRow("not watched") << int(C::None) << 300 << true;
    QTest::newRow("share") << int(C::Partial) << 300 << true;
    // Events are trusted there: no timed scan looks for what they did not announce.
    QTest::newRow("trusted but silent") << int(C::Complete) << 100 << false;
}

// A file renamed into the folder of a running thread.
void TestOutputThread::arrivalWakesTheScan()
{
    QFETCH(int, coverage);
    QFETCH(int, scanTime);
    QFETCH(bool, answered);
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    const QString in = dir.filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    settings.ExecFileName = in;
    settings.ScanTime = scanTime;
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    if (coverage >= 0)
        thread.setFolderWatchFactory([coverage]() {
            return std::make_unique<SilentWatch>(FolderWatch::Coverage(coverage));
        });
    thread.setPaused(false);
    thread.start();
    // Past the first scan, which lists what came before the watch.
    QTest::qWait(500);
    writeFile(dir.filePath(QStringLiteral("sale.tmp")), "163,1,______,_,__;\n");
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("sale.tmp")), in + "/sale.txt"));
    const QString answer = in + "/sale.rep";
    if (answered) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(answer), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(in + "/sale.txt"), 5000);
        QVERIFY2(readAll(answer).contains(",1,Ok;"), readAll(answer).constData());
    } else {
        QTest::qWait(2000);
        QVERIFY(!QFile::exists(answer));
        QVERIFY(QFile::exists(in + "/sale.txt"));
    }
    thread.requestStop();
    QVERIFY(thread.wait(5000));
}

// A file written in place wakes the scan while its writer still has it; it runs once the
// writer lets it go, which sends no event.
void TestOutputThread::heldFileRunsOnceReleased()
{
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    settings.ScanTime = 300;
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.setPaused(false);
    thread.start();
    QTest::qWait(500);
    const QString path = dir.filePath(QStringLiteral("held.txt"));
    QProcess writer;
    writer.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("exec 3>\"$0\"; echo '163,1,______,_,__;' >&3; echo open; read x"),
                  path});
    QVERIFY(writer.waitForReadyRead(5000));
    QTest::qWait(1000);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("held.rep"))));
    writer.write("done\n");
    writer.closeWriteChannel();
    QVERIFY(writer.waitForFinished(5000));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("held.rep"))), 10000);
    QVERIFY(readAll(dir.filePath(QStringLiteral("held.rep"))).contains(",1,Ok;"));
    thread.requestStop();
    QVERIFY(thread.wait(5000));
}

// The command folder swapped for a new one in one step: the watch, which went with the old
// folder, is set on the new one, whose files then wake the scan.
void TestOutputThread::replacedFolderIsWatchedAgain()
{
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    const QString in = dir.filePath(QStringLiteral("in"));
    const QString fresh = dir.filePath(QStringLiteral("fresh"));
    QVERIFY(QDir().mkpath(in));
    QVERIFY(QDir().mkpath(fresh));
    settings.ExecFileName = in;
    settings.ScanTime = 60000; // only the events can bring the file in time
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.setPaused(false);
    thread.start();
    QTest::qWait(500);
    QCOMPARE(::renameat2(AT_FDCWD, QFile::encodeName(fresh).constData(), AT_FDCWD,
                         QFile::encodeName(in).constData(), RENAME_EXCHANGE),
             0);
    QTest::qWait(500);
    writeFile(dir.filePath(QStringLiteral("sale.tmp")), "163,1,______,_,__;\n");
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("sale.tmp")), in + "/sale.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(in + "/sale.rep"), 10000);
    thread.requestStop();
    QVERIFY(thread.wait(5000));
}

void TestOutputThread::listCommandFiles_data()
{
    QTest::addColumn<bool>("fileMode");
    QTest::addColumn<QString>("pattern"); // relative to the folder; empty: the folder itself
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("folder mode") << false << QString()
                                 << QStringList{"new.txt", "a.txt", "b.txt", "old.txt"};
    QTest::newRow("wildcard") << true << "pos*.txt"
                              << QStringList{"pos2.txt", "pos1.txt", "pos[1].txt"};
    QTest::newRow("brackets are part of the name")
        << true << "pos[1].txt" << QStringList{"pos[1].txt"};
    QTest::newRow("question mark") << true << "pos?.txt" << QStringList{"pos2.txt", "pos1.txt"};
    QTest::newRow("upper case is another name") << true << "*.TXT" << QStringList{"UP.TXT"};
}

void TestOutputThread::listCommandFiles()
{
    QFETCH(bool, fileMode);
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    // Whole seconds, so that b (400 ms newer than a) falls in the same second as a.
    const QDateTime base = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 100);
    const QString in = dir.filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in + QStringLiteral("/sub.txt")));
    writeFile(in + "/old.txt", "x", base);
    writeFile(in + "/a.txt", "x", base.addSecs(10));
    writeFile(in + "/b.txt", "x", base.addSecs(10).addMSecs(400));
    writeFile(in + "/new.txt", "x", base.addSecs(20));
    writeFile(in + "/pos1.txt", "x", base.addSecs(-20));
    writeFile(in + "/pos2.txt", "x", base.addSecs(-10));
    writeFile(in + "/pos[1].txt", "x", base.addSecs(-30));
    writeFile(in + "/new.rep", "x", base.addSecs(30));
    writeFile(in + "/.hidden.txt", "x", base.addSecs(30));
    writeFile(in + "/UP.TXT", "x", base.addSecs(30));
    QVERIFY(QFile::link(in + "/old.txt", in + "/link.txt"));
    // pos*.txt also matches in folder mode; keep them out of that expectation
    if (!fileMode) {
        QFile::remove(in + "/pos1.txt");
        QFile::remove(in + "/pos2.txt");
        QFile::remove(in + "/pos[1].txt");
    }
    settings.ExecFileNameParam = fileMode;
    settings.ExecFileName = pattern.isEmpty() ? in : in + QLatin1Char('/') + pattern;
    const QFileInfoList files = CommandFileQueue(settings).listCommandFiles();
    QCOMPARE(names(files), expected);
    for (const QFileInfo& f : files)
        QVERIFY(f.isAbsolute());
}

void TestOutputThread::singleNamedFile()
{
    settings.ExecFileNameParam = true;
    settings.ExecFileName = QStringLiteral("cmd.txt");
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QFileInfoList missing = CommandFileQueue(settings).listCommandFiles();
    writeFile(dir.filePath("cmd.txt"), "x");
    const QFileInfoList present = CommandFileQueue(settings).listCommandFiles();
    QVERIFY(QDir().mkdir(dir.filePath("folder.txt")));
    settings.ExecFileName = QStringLiteral("folder.txt");
    const QFileInfoList folder = CommandFileQueue(settings).listCommandFiles();
    QDir::setCurrent(cwd);
    // The one candidate is listed whether or not it exists yet; the run checks that.
    QCOMPARE(missing.size(), 1);
    QCOMPARE(present.size(), 1);
    QCOMPARE(present.at(0).absoluteFilePath(), dir.filePath("cmd.txt"));
    QVERIFY(folder.isEmpty());
}

void TestOutputThread::releasedByWriter()
{
    const QString path = dir.filePath(QStringLiteral("held.txt"));
    writeFile(path, "S,1,______,_,__;\n");
    QVERIFY(CommandFileQueue(settings).isFileReleased(path));

    QProcess writer;
    writer.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec 3>>\"$0\"; echo open; read x"), path});
    QVERIFY(writer.waitForReadyRead(5000));
    QVERIFY(!CommandFileQueue(settings).isFileReleased(path));
    {
        // Not taken: no link, no answer, the file stays for a later scan.
        settings.AnswFileOpts = 0;
        settings.AnswFileName = dir.filePath(QStringLiteral("answer.txt"));
        TestHost host;
        const SettingsSource source(AppSettings::instance());
        OutputThread thread(host, source);
        thread.processCommandFile(path);
        thread.processCommandFile(dir.filePath(QStringLiteral("vanished.txt")));
        QCOMPARE(host.opens, 0);
        QVERIFY(QFile::exists(path));
        QVERIFY(!QFile::exists(settings.AnswFileName));
    }
    settings.WaitAppCall = 1;
    QVERIFY(CommandFileQueue(settings).isFileReleased(path));
    settings.WaitAppCall = 0;

    writer.write("done\n");
    writer.closeWriteChannel();
    QVERIFY(writer.waitForFinished(5000));
    QVERIFY(CommandFileQueue(settings).isFileReleased(path));
}

void TestOutputThread::releaseWhenLeaseCannotTell()
{
    const QString path = dir.filePath(QStringLiteral("other-users.txt"));
    writeFile(path, "S,1,______,_,__;\n");

    QProcess writer;
    writer.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec 3>>\"$0\"; echo open; read x"), path});
    QVERIFY(writer.waitForReadyRead(5000));
    QVERIFY(FileRelease::openElsewhere(path));
    writer.write("done\n");
    writer.closeWriteChannel();
    QVERIFY(writer.waitForFinished(5000));
    QVERIFY(!FileRelease::openElsewhere(path));

    if (::geteuid() != 0)
        QSKIP("needs root to act as a user who does not own the file");
    // As another user (no CAP_LEASE) the lease is refused; the file counts as released
    // only once it has been left alone for a while.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    QVERIFY(::seteuid(65534) == 0);
    const FileRelease::State fresh = FileRelease::leaseTest(path);
    const bool freshReleased = FileRelease::isReleased(path);
    QVERIFY(::seteuid(0) == 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-FileRelease::QuietSeconds - 1),
                             QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(::seteuid(65534) == 0);
    const bool quietReleased = FileRelease::isReleased(path);
    QVERIFY(::seteuid(0) == 0);
    QCOMPARE(fresh, FileRelease::State::Unknown);
    QVERIFY(!freshReleased);
    QVERIFY(quietReleased);
}

void TestOutputThread::operatorQuestion()
{
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    QList<int> asked;
    connect(&thread, &OutputThread::operatorQuestionAsked, this, [&](int code) {
        asked.append(code);
        thread.answerOperatorQuestion(3);
    });
    QCOMPARE(thread.stopAndWait(OperatorQuestion::Question(1)), 3);
    QCOMPARE(asked, QList<int>{1});

    // Nobody answers: a stop request ends the wait.
    disconnect(&thread, &OutputThread::operatorQuestionAsked, this, nullptr);
    QTimer::singleShot(50, &thread, [&] { thread.requestStop(); });
    QCOMPARE(thread.stopAndWait(OperatorQuestion::Question(1)), 10);
    QCOMPARE(thread.sendCommand(90, QByteArray()), 201);
}

void TestOutputThread::dispose_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("waitAppCall");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("intoCommandFolder"); // ExecMoveDir is the folder scanned
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("copyBase");      // the copy's name before its time stamp
    QTest::addColumn<bool>("moveFolderIsFile"); // the copy cannot be made
    const QString sale = QStringLiteral("sale.txt");
    QTest::newRow("delete") << 0 << false << false << false << sale << QString() << false;
    QTest::newRow("move") << 1 << false << false << false << sale << "sale" << false;
    // A second file of the same second got no copy: the first copy kept the name.
    QTest::newRow("move onto an existing target")
        << 1 << false << true << false << sale << "sale" << false;
    QTest::newRow("waiting for calls keeps it")
        << 1 << true << false << false << sale << QString() << false;
    // The copy would be taken for a new command file at the next scan.
    QTest::newRow("move into the command folder")
        << 1 << false << false << true << sale << QString() << false;
    // Named after the second-to-last dot section, shop.v2.txt became v2_...txt, and
    // a.sale.txt and b.sale.txt of one second shared one copy.
    QTest::newRow("whole base name") << 1 << false << false << false << "shop.v2.txt"
                                     << "shop.v2" << false;
    QTest::newRow("no extension") << 1 << false << false << false << "sale"
                                  << "sale" << false;
    // The command file was deleted although its copy was never made.
    QTest::newRow("copy fails") << 1 << false << false << false << sale << QString() << true;
}

void TestOutputThread::dispose()
{
    QFETCH(int, option);
    QFETCH(bool, waitAppCall);
    QFETCH(bool, targetExists);
    QFETCH(bool, intoCommandFolder);
    QFETCH(QString, name);
    QFETCH(QString, copyBase);
    QFETCH(bool, moveFolderIsFile);
    const QString moved = dir.filePath(QStringLiteral("done"));
    if (moveFolderIsFile)
        writeFile(moved, "a plain file");
    else
        QVERIFY(QDir().mkpath(moved));
    settings.ExecFileOpts = option;
    settings.ExecMoveDir = moved;
    settings.WaitAppCall = waitAppCall;
    settings.ExecFileName = intoCommandFolder ? moved : dir.path();
    const QString path = (intoCommandFolder ? moved : dir.path()) + u'/' + name;
    writeFile(path, "content");
    const QString extension = name.contains(u'.') ? QStringLiteral(".txt") : QString();

    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.setCommandFileName(path);
    // The target is named after the second of the move: take both candidate seconds.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList stamped;
    for (int s = 0; s < 2; ++s)
        stamped.append(moved + u'/' + copyBase +
                       now.addSecs(s).toString(QStringLiteral("_yyMMdd_hhmmss")));
    if (targetExists) {
        for (const QString& t : stamped)
            writeFile(t + extension, "earlier");
    }
    const QString whyKept = thread.disposeCommandFile();

    QCOMPARE(QFile::exists(path), waitAppCall || moveFolderIsFile);
    QCOMPARE(whyKept.isEmpty(), !moveFolderIsFile);
    if (moveFolderIsFile) {
        QCOMPARE(readAll(moved), QByteArray("a plain file"));
        return;
    }
    const QStringList inMoved = QDir(moved).entryList(QDir::Files);
    if (copyBase.isEmpty()) {
        QVERIFY(inMoved.isEmpty());
        return;
    }
    QCOMPARE(inMoved.size(), targetExists ? 3 : 1);
    int copies = 0;
    for (const QString& file : inMoved) {
        const QString full = moved + u'/' + file;
        const bool planted = targetExists && stamped.contains(full.chopped(extension.size()));
        if (planted) {
            QCOMPARE(readAll(full), QByteArray("earlier"));
            continue;
        }
        // An earlier copy of the same second is never replaced: this one gets a suffix.
        const QString expected = targetExists ? QStringLiteral("_1") + extension : extension;
        QVERIFY2(std::any_of(stamped.begin(), stamped.end(),
                             [&](const QString& t) { return full == t + expected; }),
                 qPrintable(file));
        QCOMPARE(readAll(full), QByteArray("content"));
        ++copies;
    }
    QCOMPARE(copies, 1);
}

void TestOutputThread::useEmulator()
{
    if (emulator.process().state() != QProcess::Running)
        QVERIFY2(emulator.start(), emulator.errorOutput().constData());
    settings.PortName = emulator.portPath();
    settings.BaudIndex = 5;
    settings.ExecFileName = dir.path();
}

QString TestOutputThread::waitingFiles(const QByteArrayList& contents)
{
    const QString answers = dir.filePath(QStringLiteral("answers"));
    QDir().mkpath(answers);
    settings.ExecFileNameParam = true;
    settings.ExecFileName = dir.path() + QStringLiteral("/*.txt");
    settings.AnswFileName = answers;
    for (int i = 0; i < contents.size(); ++i)
        writeFile(dir.filePath(QStringLiteral("f%1.txt").arg(i)), contents.at(i));
    return answers;
}

void TestOutputThread::scanWithThread(TestHost& host)
{
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.setPaused(false);
    thread.scanOnce();
}

// Device commands the host sent, in order, from an emulator transcript.
QList<int> sentCommands(const QString& transcript)
{
    QList<int> commands;
    for (const QByteArray& line : readAll(transcript).split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        const int rx = words.indexOf("rx");
        if (rx >= 0 && words.size() > rx + 4)
            commands.append(words.at(rx + 4).toInt(nullptr, 16));
    }
    return commands;
}

void TestOutputThread::thirdRecordFails()
{
    const QString transcript = dir.filePath(QStringLiteral("transcript.txt"));
    EmulatorProcess device;
    QVERIFY2(device.start({QStringLiteral("--transcript"), transcript}),
             device.errorOutput().constData());
    settings.PortName = device.portPath();
    settings.BaudIndex = 5;
    settings.ExecFileName = dir.path();
    settings.OpenDrawer = true;
    settings.OperName = QStringLiteral("1");
    settings.OperPass = QStringLiteral("1");
    const QString path = dir.filePath(QStringLiteral("sale.txt"));
    // Two sales open a fiscal receipt; the third line has a sign field outside 0/1, so
    // its record fails before anything is sent and the receipt is voided.
    writeFile(path, "S,1,______,_,__;Bread;1.20;;;;1;;;\n"
                    "S,2,______,_,__;Milk;0.80;;;;1;;;\n"
                    "I,3,______,_,__;5;1.00;\n"
                    "163,4,______,_,__;\n");
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.scanOnce();
    QCOMPARE(thread.runResult(), 0);
    const QList<QByteArray> lines = readAll(dir.filePath(QStringLiteral("sale.rep"))).split('\n');
    QVERIFY2(lines.size() == 5, readAll(dir.filePath(QStringLiteral("sale.rep"))).constData());
    QVERIFY2(lines.at(0).startsWith("S,1,") && lines.at(0).contains(",1,Ok;"),
             lines.at(0).constData());
    QVERIFY2(lines.at(1).contains(",2,Ok;"), lines.at(1).constData());
    QVERIFY2(lines.at(2).startsWith("I,3,") && lines.at(2).contains(",_,Er;5;1.00;"),
             lines.at(2).constData());
    QCOMPARE(lines.at(3), QByteArray("V,1,000001,3,Ok;Receipt voided"));
    QCOMPARE(lines.at(4), QByteArray());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(host.closes, 1);
    QVERIFY(!host.link.isOpen());
    // The failed run voids its receipt instead of closing it.
    device.stop();
    const QList<int> commands = sentCommands(transcript);
    QVERIFY2(commands.size() >= 2, qPrintable(readAll(transcript)));
    QCOMPARE(commands.last(), 130);
    QVERIFY(!commands.contains(56) && !commands.contains(106));
    QCOMPARE(commands.count(99), 1); // identification; the fourth record is not run
    QVERIFY(!thread.fiscalReceiptOpen());
}

void TestOutputThread::closeFiscalReceipt_data()
{
    QTest::addColumn<bool>("openDrawer");
    QTest::addColumn<QString>("fault"); // status bytes that say a fiscal receipt is open
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("close answer, no drawer") << false << "status:808088808080 cmd=56" << true;
    QTest::newRow("drawer answer after a close that says open")
        << true << "status:808088808080 cmd=56" << false;
    QTest::newRow("drawer answer says open") << true << "status:808088808080 cmd=106" << true;
}

void TestOutputThread::closeFiscalReceipt()
{
    QFETCH(bool, openDrawer);
    QFETCH(QString, fault);
    QFETCH(bool, stillOpen);
    EmulatorProcess device;
    QVERIFY2(device.start({QStringLiteral("--fault"), fault}), device.errorOutput().constData());
    settings.PortName = device.portPath();
    settings.BaudIndex = 5;
    settings.OpenDrawer = openDrawer;
    TestHost host;
    QVERIFY(host.openDeviceLink());
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.setFiscalReceiptOpen(true);
    thread.closeFiscalReceipt();
    QCOMPARE(thread.fiscalReceiptOpen(), stillOpen);
    host.closeDeviceLink();
}

void TestOutputThread::fileLevelFailure_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("line");
    // An empty fault: the port does not exist.
    QTest::newRow("port cannot be opened") << QString() << 227 << QByteArray("?,1,------,_,Sd;");
    QTest::newRow("too few fields")
        << "data:312c322c33 cmd=90 count=always" << 225 << QByteArray("?,1,------,_,No;");
    QTest::newRow("another SEQ") << "bad-seq cmd=90 count=always" << 218
                                 << QByteArray("?,1,------,_,Er;");
    QTest::newRow("parameters short")
        << "data:312c322c33 cmd=128 count=always" << 202 << QByteArray("?,1,TL0001,_,Er;");
}

void TestOutputThread::fileLevelFailure()
{
    QFETCH(QString, fault);
    QFETCH(int, result);
    QFETCH(QByteArray, line);
    EmulatorProcess faulty;
    if (fault.isEmpty()) {
        settings.PortName = dir.filePath(QStringLiteral("no-such-tty"));
    } else {
        QVERIFY2(faulty.start({QStringLiteral("--serial"), QStringLiteral("XXTL0001"),
                               QStringLiteral("--fault"), fault}),
                 faulty.errorOutput().constData());
        settings.PortName = faulty.portPath();
    }
    settings.BaudIndex = 5;
    settings.ExecFileName = dir.path();
    const QString path = dir.filePath(QStringLiteral("sale.txt"));
    writeFile(path, "163,1,______,_,__;\n");
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.scanOnce();
    QCOMPARE(thread.runResult(), result);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("sale.rep"))), line);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(host.closes, 1);
    QVERIFY(!host.link.isOpen());
}

void TestOutputThread::unreadableFileStaysWhileTheNextRuns_data()
{
    QTest::addColumn<bool>("rewritten"); // the host writes it again, or only mends its mode
    QTest::newRow("made readable") << false;
    QTest::newRow("rewritten") << true;
}

// A file the service cannot read was tried again at every scan, each time with the
// device's identification, and never answered. It is answered once with 222 and the
// reason, left alone, and run once it changes.
void TestOutputThread::unreadableFileStaysWhileTheNextRuns()
{
    QFETCH(bool, rewritten);
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    const QDateTime base = QDateTime::currentDateTime().addSecs(-60);
    const QString locked = dir.filePath(QStringLiteral("a.txt"));
    const QString next = dir.filePath(QStringLiteral("b.txt"));
    const QString lockedAnswer = dir.filePath(QStringLiteral("a.rep"));
    writeFile(locked, "163,1,______,_,__;\n", base.addSecs(10));
    writeFile(next, "163,1,______,_,__;\n", base);
    // Run as an unprivileged user: root would read a file of mode 000 all the same.
    const uid_t nobody = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
        QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), nobody, nobody) == 0);
        QVERIFY(::chown(QFile::encodeName(locked).constData(), nobody, nobody) == 0);
        QVERIFY(::chown(QFile::encodeName(next).constData(), nobody, nobody) == 0);
    }
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    TestHost host;
    settings.AlwaysOpenPort = true;
    QVERIFY(host.openDeviceLink()); // the pseudo-terminal belongs to root
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    const auto scanAsNobody = [&] {
        if (root)
            QVERIFY(::seteuid(nobody) == 0);
        thread.scanOnce();
        if (root)
            QVERIFY(::seteuid(0) == 0);
    };
    scanAsNobody();
    QVERIFY(QFile::exists(locked));
    const QByteArray answered = readAll(lockedAnswer);
    // Answered before the device is asked: its serial number is not known yet.
    QVERIFY2(answered == "?,1,------,_,Er; the command file cannot be read: Permission denied",
             answered.constData());
    QVERIFY(!QFile::exists(next));
    QVERIFY2(readAll(dir.filePath(QStringLiteral("b.rep"))).contains(",1,Ok;"),
             readAll(dir.filePath(QStringLiteral("b.rep"))).constData());
    QCOMPARE(host.opens, 2); // the test's own and b.txt's: a.txt never asked the device
    QCOMPARE(host.messages.size(), 1);
    QVERIFY2(host.messages.first().contains(locked), qPrintable(host.messages.first()));

    // Left alone: neither answered nor looked at again while it stays as it is.
    QVERIFY(QFile::remove(lockedAnswer));
    scanAsNobody();
    QVERIFY(!QFile::exists(lockedAnswer));
    QCOMPARE(host.opens, 2);
    QCOMPARE(host.messages.size(), 1);

    // Once it changes it runs.
    if (rewritten)
        writeFile(locked, "163,1,______,_,__;\n162,2,______,_,__;\n");
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    scanAsNobody();
    QVERIFY(!QFile::exists(locked));
    const QByteArray ran = readAll(lockedAnswer);
    QVERIFY2(ran.startsWith("163,1,000001,1,Ok;"), ran.constData());
    QCOMPARE(int(ran.count('\n')), rewritten ? 2 : 1);
    host.closeDeviceLink();
}

// A file that reuses the name of a finished run waits like any other: the scan goes
// newest first, whichever of the two has the name.
void TestOutputThread::reusedNameKeepsScanOrder_data()
{
    QTest::addColumn<bool>("newerReusesName");
    QTest::newRow("the newer reuses the name") << true;
    QTest::newRow("the older reuses the name") << false;
}

void TestOutputThread::reusedNameKeepsScanOrder()
{
    QFETCH(bool, newerReusesName);
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    settings.DataFolder = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(settings.DataFolder));
    const QString reused = dir.filePath(QStringLiteral("a.txt"));
    const QString other = dir.filePath(QStringLiteral("b.txt"));
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.setJournalEnabled(true);
    writeFile(reused, "163,1,______,_,__;\n");
    thread.scanOnce();
    QVERIFY(!QFile::exists(reused));

    const QDateTime base = QDateTime::currentDateTime().addSecs(-60);
    writeFile(reused, "162,1,______,_,__;\n", base.addSecs(newerReusesName ? 10 : 0));
    writeFile(other, "163,1,______,_,__;\n", base.addSecs(newerReusesName ? 0 : 10));
    QStringList order;
    connect(&thread, &OutputThread::commandFileDone, this,
            [&order](const QString& name, int, int result) {
                order.append(name + u' ' + QString::number(result));
            });
    thread.scanOnce();
    const QStringList expected =
        newerReusesName ? QStringList{"a.txt 0", "b.txt 0"} : QStringList{"b.txt 0", "a.txt 0"};
    QCOMPARE(order, expected);
    QVERIFY2(readAll(dir.filePath(QStringLiteral("a.rep"))).startsWith("162,1,000001,1,Ok;"),
             readAll(dir.filePath(QStringLiteral("a.rep"))).constData());
}

// "Use Date & Time as File Name": answers of one second overwrote each other (four files,
// two answers). Each answer now has a name of its own.
void TestOutputThread::stampedAnswerNames()
{
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    const QString answers = dir.filePath(QStringLiteral("answers"));
    QVERIFY(QDir().mkpath(answers));
    settings.ExecFileNameParam = true;
    settings.ExecFileName = dir.path() + QStringLiteral("/*.txt");
    settings.AnswFileOpts = 1;
    settings.AnswFileName = answers;
    settings.AlwaysOpenPort = true;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        writeFile(dir.filePath(QLatin1String(name)), "163,1,______,_,__;\n162,2,______,_,__;\n");
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.scanOnce();
    host.closeDeviceLink();
    const QStringList written = QDir(answers).entryList(QDir::Files);
    QCOMPARE(written.size(), 4);
    for (const QString& name : written) {
        const QByteArray content = readAll(answers + u'/' + name);
        QVERIFY2(content.startsWith("163,1,000001,1,Ok;") && content.count('\n') == 2,
                 content.constData());
    }
}

void TestOutputThread::linkKeptBetweenWaitingFiles_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("alwaysOpen");
    QTest::addColumn<int>("closes");
    QTest::newRow("one file") << 1 << false << 1;
    QTest::newRow("three files in one listing") << 3 << false << 1;
    QTest::newRow("three files, port always open") << 3 << true << 0;
}

// Files that wait behind each other share one opening of the port (and so one probe)
// and one identification of the device; the port is given back once the last of them
// is done.
void TestOutputThread::linkKeptBetweenWaitingFiles()
{
    QFETCH(int, files);
    QFETCH(bool, alwaysOpen);
    QFETCH(int, closes);
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    settings.AlwaysOpenPort = alwaysOpen;
    const QString answers = waitingFiles(QByteArrayList(files, "163,1,______,_,__;\n"));
    const int identifiedBefore = int(sentCommands(emulator.transcriptPath()).count(0x5A));
    TestHost host;
    scanWithThread(host);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.txt")}, QDir::Files).size(), 0);
    QCOMPARE(QDir(answers).entryList(QDir::Files).size(), files);
    QCOMPARE(host.opens, 1);
    QCOMPARE(int(sentCommands(emulator.transcriptPath()).count(0x5A)) - identifiedBefore, 1);
    QCOMPARE(host.closes, closes);
    QCOMPARE(host.link.isOpen(), alwaysOpen);
    host.closeDeviceLink();
}

void TestOutputThread::receiptNumberReadAhead_data()
{
    QTest::addColumn<QByteArrayList>("files");
    QTest::addColumn<bool>("openDrawer");
    QTest::addColumn<int>("reads"); // of the last receipt number (119)
    const QByteArray receipt = "S,1,______,_,__;Bread;1.20;;;;1;;;\nT,2,______,_,__;0;1.20;;\n";
    QTest::newRow("one file: nothing waits after its receipt")
        << QByteArrayList{receipt} << false << 1;
    QTest::newRow("two files") << QByteArrayList{receipt, receipt} << false << 2;
    QTest::newRow("two files, drawer") << QByteArrayList{receipt, receipt} << true << 2;
    QTest::newRow("the next file sends something else first")
        << QByteArrayList{receipt, "163,1,______,_,__;\n" + receipt} << false << 3;
}

// Once a receipt is closed and another file waits, the read of the last receipt number
// that comes before its opening goes out at once; a file that sends anything else first
// has it read again, after that.
void TestOutputThread::receiptNumberReadAhead()
{
    QFETCH(QByteArrayList, files);
    QFETCH(bool, openDrawer);
    QFETCH(int, reads);
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    settings.OpenDrawer = openDrawer;
    // The read goes with the run journal, which keeps the number.
    settings.DataFolder = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(settings.DataFolder));
    settings.OperName = QStringLiteral("1");
    settings.OperPass = QStringLiteral("1");
    const QString answers = waitingFiles(files);
    const int sentBefore = int(sentCommands(emulator.transcriptPath()).size());
    TestHost host;
    scanWithThread(host);
    const QStringList answered = QDir(answers).entryList(QDir::Files, QDir::Name);
    QCOMPARE(answered.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        const QByteArray answer = readAll(QDir(answers).filePath(answered.at(i)));
        QCOMPARE(int(answer.count('\n')), int(files.at(i).count('\n')));
        QCOMPARE(int(answer.count(",Ok;")), int(files.at(i).count('\n')));
    }
    const QList<int> sent = sentCommands(emulator.transcriptPath()).mid(sentBefore);
    QCOMPARE(int(sent.count(DeviceCommand::ReceiptRecord)), reads);
    QCOMPARE(int(sent.count(DeviceCommand::CloseFiscalReceipt)), int(files.size()));
    // Each opening has the read just before it, and no read is left for nothing after the
    // last receipt.
    for (int i = 0; i < sent.size(); ++i) {
        if (sent.at(i) == DeviceCommand::OpenFiscalReceipt)
            QCOMPARE(sent.value(i - 1), int(DeviceCommand::ReceiptRecord));
    }
    QVERIFY(sent.lastIndexOf(DeviceCommand::ReceiptRecord) <
            sent.lastIndexOf(DeviceCommand::CloseFiscalReceipt));
    host.closeDeviceLink();
}

void TestOutputThread::badInput_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("answer"); // what the answer file begins with
    QTest::addColumn<int>("lines");
    // A file without a single command line got an empty answer file, which a host
    // cannot tell from one still being written.
    const QByteArray none = "?,1,000001,_,Er; the file holds no command line";
    QTest::newRow("empty") << QByteArray() << none << 0;
    static const char binary[] = "\x00\x01\xff\xfe;;,,\x00\n\x7f\x80";
    QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1) << none << 0;
    QTest::newRow("text without headers") << QByteArray("Bread 1.20\nMilk 0.80\n") << none << 0;
    QTest::newRow("comments only") << QByteArray("# nothing\n\n# to do\n") << none << 0;
    QTest::newRow("unknown commands only") << QByteArray("F,1,______,_,__;\n") << none << 0;
    QByteArray huge(8 * 1024 * 1024, 'x');
    huge.prepend("163,1,______,_,__;");
    QTest::newRow("one huge line") << huge << QByteArray("163,1,000001,1,Ok;") << 1;
    QByteArray many;
    for (int i = 0; i < 200000; ++i)
        many += "# comment line\n";
    many += "163,1,______,_,__;\n";
    QTest::newRow("many lines") << many << QByteArray("163,1,000001,1,Ok;") << 1;
}

void TestOutputThread::badInput()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, answer);
    QFETCH(int, lines);
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    const QString path = dir.filePath(QStringLiteral("bad.txt"));
    writeFile(path, content);
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.scanOnce();
    QVERIFY(!QFile::exists(path));
    const QByteArray written = readAll(dir.filePath(QStringLiteral("bad.rep")));
    QVERIFY2(written.startsWith(answer), written.left(200).constData());
    QCOMPARE(int(written.count('\n')), lines);
    if (lines == 0)
        QCOMPARE(thread.runResult(), 223);

    // The service answers the next file as usual.
    writeFile(dir.filePath(QStringLiteral("good.txt")), "163,1,______,_,__;\n");
    thread.scanOnce();
    QVERIFY(readAll(dir.filePath(QStringLiteral("good.rep"))).contains(",1,Ok;"));
}

void TestOutputThread::sizeLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("answer");
    // Ten lines of 19 bytes: 190 bytes.
    QTest::newRow("at the limit") << 190 << QByteArray();
    QTest::newRow("one byte over") << 189 << QByteArray("?,1,TL0001,_,Er;");
}

void TestOutputThread::sizeLimit()
{
    QFETCH(int, limit);
    QFETCH(QByteArray, answer);
    const QString transcript = dir.filePath(QStringLiteral("transcript.txt"));
    EmulatorProcess device;
    QVERIFY2(device.start({QStringLiteral("--serial"), QStringLiteral("XXTL0001"),
                           QStringLiteral("--transcript"), transcript}),
             device.errorOutput().constData());
    settings.PortName = device.portPath();
    settings.BaudIndex = 5;
    settings.ExecFileName = dir.path();
    settings.ExecFileMaxSize = limit;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    QByteArray content;
    for (int i = 0; i < 10; ++i)
        content += "D,1,______,_,__;x;\n";
    QCOMPARE(content.size(), 190);
    writeFile(path, content);
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.scanOnce();
    QVERIFY(!QFile::exists(path));
    const QByteArray written = readAll(dir.filePath(QStringLiteral("big.rep")));
    device.stop();
    const int reports = int(sentCommands(transcript).count(109));
    if (answer.isEmpty()) {
        QCOMPARE(int(written.count(",Ok;")), 10);
        QCOMPARE(reports, 10);
    } else {
        // One failure line, and not one of its commands reached the device.
        QCOMPARE(written, answer);
        QCOMPARE(thread.runResult(), 223);
        QCOMPARE(reports, 0);
        QCOMPARE(host.messages.size(), 1);
        QVERIFY2(host.messages.first().contains(path), qPrintable(host.messages.first()));
    }
    QCOMPARE(thread.parser().count(), 0);
}

// New settings published while a file runs (the window saved them) reach neither its
// parsing nor its answer: the run ends with the values it started with, the next file
// runs with the new ones.
void TestOutputThread::settingsChangedDuringARun()
{
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    QByteArray content;
    for (int i = 0; i < 3; ++i)
        content += "D,1,______,_,__;x;\n";
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    // A fixed name: folder mode gives it the extension .rep.
    const QString fixedAnswer = dir.filePath(QStringLiteral("fixed.rep"));
    writeFile(first, content);
    writeFile(second, content);
    TestHost host;
    SettingsSource source(settings);
    OutputThread thread(host, source);
    QStringList started;
    connect(
        &thread, &OutputThread::commandFileStarted, this,
        [&](const QString& name) {
            started.append(name);
            if (started.size() > 1)
                return;
            AppSettings changed = settings;
            changed.ExecFileMaxSize = 10;
            changed.AnswFileOpts = 0;
            changed.AnswFileName = fixedAnswer;
            source.publish(changed);
        },
        Qt::DirectConnection);

    thread.processCommandFile(first);
    QCOMPARE(started, QStringList{"first.txt"});
    QCOMPARE(thread.runResult(), 0);
    QCOMPARE(int(readAll(dir.filePath(QStringLiteral("first.rep"))).count(",Ok;")), 3);
    QVERIFY(!QFile::exists(fixedAnswer));

    thread.processCommandFile(second);
    QCOMPARE(thread.runResult(), 223);
    QVERIFY(readAll(fixedAnswer).startsWith("?,1,"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("second.rep"))));
    QVERIFY(!QFile::exists(first));
    QVERIFY(!QFile::exists(second));
}

void TestOutputThread::mailboxServedOnlyWhilePaused()
{
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    settings.ScanTime = 100;
    settings.ExecFileName = dir.filePath(QStringLiteral("none"));
    TestHost host;
    settings.AlwaysOpenPort = true;
    QVERIFY(host.openDeviceLink());
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    QSignalSpy heartbeat(&thread, &OutputThread::changeTrayIcon);
    thread.setPaused(false);
    thread.start();
    thread.postRequest(99, QByteArray());
    QTest::qWait(350);
    QVERIFY(thread.requestPending());
    QVERIFY(!thread.isPausedAndIdle());

    thread.setPaused(true);
    QVERIFY(QTest::qWaitFor([&] { return !thread.requestPending(); }, 3000));
    QCOMPARE(thread.requestResult(), 0);
    QVERIFY(!thread.lastStatus().isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return thread.isPausedAndIdle(); }, 3000));
    // The tray icon is asked to blink about every two seconds, paused or not.
    QVERIFY(heartbeat.wait(3000));
    QCOMPARE(heartbeat.first().first().toInt(), 1);
    thread.requestStop();
    QVERIFY(thread.wait(3000));
    host.closeDeviceLink();
}

void TestOutputThread::deviceStopsAnswering()
{
    EmulatorProcess device;
    QVERIFY2(
        device.start({QStringLiteral("--fault"), QStringLiteral("silent cmd=110 count=always")}),
        device.errorOutput().constData());
    settings.PortName = device.portPath();
    settings.BaudIndex = 5;
    settings.ExecFileName = dir.path();
    const QDateTime base = QDateTime::currentDateTime().addSecs(-60);
    writeFile(dir.filePath(QStringLiteral("a.txt")),
              "163,1,______,_,__;\n162,2,______,_,__;\n163,3,______,_,__;\n", base.addSecs(10));
    writeFile(dir.filePath(QStringLiteral("b.txt")), "163,1,______,_,__;\n", base);
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.scanOnce();
    const QList<QByteArray> lines = readAll(dir.filePath(QStringLiteral("a.rep"))).split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).contains(",1,Ok;"), lines.at(0).constData());
    QVERIFY2(lines.at(1).startsWith("162,2,") && lines.at(1).contains(",_,Sd;"),
             lines.at(1).constData());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a.txt"))));
    QVERIFY(readAll(dir.filePath(QStringLiteral("b.rep"))).contains(",1,Ok;"));
}

void TestOutputThread::stopBeforeTheFileStarts_data()
{
    QTest::addColumn<bool>("duringIdentification");
    QTest::newRow("during identification") << true;
    // An answer folder that cannot be made: the file is left alone with a message before
    // the device is used (the stop that the message raises finds nothing under way).
    QTest::newRow("unwritable answer folder") << false;
}

void TestOutputThread::stopBeforeTheFileStarts()
{
    QFETCH(bool, duringIdentification);
    useEmulator();
    if (QTest::currentTestFailed())
        return;
    const QString path = dir.filePath(QStringLiteral("sale.txt"));
    writeFile(path, "163,1,______,_,__;\n");
    const QString blocker = dir.filePath(QStringLiteral("plainfile"));
    if (!duringIdentification) {
        writeFile(blocker, "x");
        settings.AnswFileName = blocker + QStringLiteral("/answers");
    }
    TestHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    host.onMessage = [&thread] { thread.requestStop(); };
    if (duringIdentification)
        thread.requestStop();
    thread.processCommandFile(path);
    QCOMPARE(thread.runResult(), duringIdentification ? 201 : 0);
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("sale.rep"))));
    QCOMPARE(host.messages.isEmpty(), duringIdentification);
    QVERIFY(!host.link.isOpen());
}

QTEST_GUILESS_MAIN(TestOutputThread)
#include "tst_outputthread.moc"
