// test-labels: windows wine
// The file layers, cross-built with mingw-w64, run under Wine: the release check, the
// confined open, the disposal check, the names of command files and the watch on their
// folder, each exercised by its check program (windows/*check.cpp) on files made from the
// Unix side of the prefix's drive.
#include "support/confinedplant.h"
#include "support/layercases.h"
#include "wineprefix.h"
#include "winetest.h"

#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using WineTest::waitForLine;

class TestWindowsFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void releaseCheck_data();
    void releaseCheck();
    void confinedOpen_data();
    void confinedOpen();
    void confinedWindowsNames_data();
    void confinedWindowsNames();
    void disposal_data();
    void disposal();
    void folderTakesChanges_data();
    void folderTakesChanges();
    void otherUsersFile();
    void nameCase();
    void listedNames();
    void folderWatch();
    void folderWatchOpens_data();
    void folderWatchOpens();

private:
    bool otherUserReady();
    // The file at a path of the prefix's drive C made afresh (with `text`), or removed.
    bool freshFile(const QString& windowsPath, bool exists, const QByteArray& text);

    WinePrefix m_prefix;
    // For what only a user without root's rights shows.
    WinePrefix m_otherUser{QStringLiteral("nobody")};
    bool m_otherUserReady = false;
};

void TestWindowsFiles::initTestCase()
{
    QVERIFY2(WineTest::createPrefix(m_prefix), qPrintable(m_prefix.errorText()));
}

void TestWindowsFiles::releaseCheck_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("whileHeld");
    QTest::newRow("nobody else") << QString() << true << QByteArray("released alone");
    QTest::newRow("a writer") << QStringLiteral("write") << true << QByteArray("held elsewhere");
    QTest::newRow("a reader") << QStringLiteral("read") << true << QByteArray("held alone");
    QTest::newRow("missing file") << QString() << false << QByteArray("unknown alone");
}

void TestWindowsFiles::releaseCheck()
{
    QFETCH(QString, holder);
    QFETCH(bool, exists);
    QFETCH(QByteArray, whileHeld);
    const QString path = QStringLiteral("C:\\commands\\%1.txt").arg(QTest::currentDataTag());
    QVERIFY(freshFile(path, exists, "S,1,______,_,__;\r\n"));
    QProcess other;
    if (!holder.isEmpty()) {
        m_prefix.prepare(other, QStringLiteral("releasecheck"),
                         {QStringLiteral("hold"), path, holder});
        other.start();
        QVERIFY(other.waitForStarted());
        QByteArray line;
        QVERIFY2(waitForLine(other, &line, 30000), other.readAllStandardError().constData());
        QCOMPARE(line, "holding");
    }
    QByteArray output;
    QCOMPARE(m_prefix.run(QStringLiteral("releasecheck"), {QStringLiteral("state"), path}, &output),
             0);
    QCOMPARE(output.trimmed(), whileHeld);
    if (holder.isEmpty())
        return;
    other.write("\n");
    QVERIFY(other.waitForFinished(30000));
    QCOMPARE(other.exitCode(), 0);
    QCOMPARE(m_prefix.run(QStringLiteral("releasecheck"), {QStringLiteral("state"), path}, &output),
             0);
    QCOMPARE(output.trimmed(), QByteArray("released alone"));
}

bool TestWindowsFiles::freshFile(const QString& windowsPath, bool exists, const QByteArray& text)
{
    const QString unixPath = m_prefix.unixPath(windowsPath);
    if (!QDir().mkpath(QFileInfo(unixPath).absolutePath()))
        return false;
    QFile::remove(unixPath);
    QFile file(unixPath);
    return !exists || (file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
}

bool TestWindowsFiles::otherUserReady()
{
    if (!m_otherUserReady)
        m_otherUserReady = m_otherUser.create();
    return m_otherUserReady;
}

void TestWindowsFiles::confinedOpen_data()
{
    QTest::addColumn<int>("index");
    int index = 0;
    for (const LayerCases::ConfinedOpenCase& c : LayerCases::confinedOpenCases)
        QTest::newRow(c.name) << index++;
}

// What is planted comes from the Unix side of the prefix's drive; the output names the
// reason of each refusal, which shows how Wine met it.
void TestWindowsFiles::confinedOpen()
{
    QFETCH(int, index);
    const LayerCases::ConfinedOpenCase& c = LayerCases::confinedOpenCases[index];
    const QString folder = QStringLiteral("C:\\confined\\export");
    const QString unixFolder = m_prefix.unixPath(folder);
    const QString outside = m_prefix.unixPath(QStringLiteral("C:\\confined\\outside"));
    QVERIFY(ConfinedPlant::plant(c, unixFolder, outside));
    QByteArray output;
    const int exitCode =
        m_prefix.run(QStringLiteral("confinedcheck"),
                     {QStringLiteral("open"), folder, QString::fromLatin1(c.fileName),
                      c.forWriting ? QStringLiteral("write") : QStringLiteral("read")},
                     &output);
    QVERIFY2(exitCode == 0, output.constData());
    output = output.trimmed();
    const bool opened = output.startsWith("opened ");
    QVERIFY2(opened || output.startsWith("refused: "), output.constData());
    qInfo("%s", output.constData());
    if (opened && !c.forWriting)
        QCOMPARE(output.mid(7), QByteArray(ConfinedPlant::plantedText));
    const QString wrong = ConfinedPlant::wrongAfter(c, unixFolder, outside, opened);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral(": ") + output));
}

void TestWindowsFiles::confinedWindowsNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("device name") << QStringLiteral("NUL");
    QTest::newRow("a stream of a file") << QStringLiteral("ejt.txt:hidden");
    QTest::newRow("up and out") << QStringLiteral("..\\outside\\target");
    QTest::newRow("up and out, forward") << QStringLiteral("../outside/target");
    QTest::newRow("a sub-folder") << QStringLiteral("sub\\ejt.txt");
    QTest::newRow("a whole path") << QStringLiteral("C:\\confined\\outside\\target");
}

// Names that are more than one name on Windows: refused, nothing made or changed.
void TestWindowsFiles::confinedWindowsNames()
{
    QFETCH(QString, name);
    const LayerCases::ConfinedOpenCase nothing = {"", "ejt.txt", LayerCases::Planted::Nothing, true,
                                                  false};
    const QString folder = QStringLiteral("C:\\confined\\export");
    const QString unixFolder = m_prefix.unixPath(folder);
    const QString outside = m_prefix.unixPath(QStringLiteral("C:\\confined\\outside"));
    QVERIFY(ConfinedPlant::plant(nothing, unixFolder, outside));
    QVERIFY(QDir().mkpath(unixFolder + QStringLiteral("/sub")));
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("confinedcheck"),
                          {QStringLiteral("open"), folder, name, QStringLiteral("write")},
                          &output) == 0,
             output.constData());
    QVERIFY2(output.startsWith("refused: "), output.constData());
    qInfo("%s", output.trimmed().constData());
    QCOMPARE(QDir(unixFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("sub")});
    QCOMPARE(QDir(unixFolder + QStringLiteral("/sub")).entryList(QDir::NoDotAndDotDot),
             QStringList());
    const QString wrong = ConfinedPlant::wrongAfter(nothing, unixFolder, outside, false);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestWindowsFiles::disposal_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("outcome");
    QTest::newRow("a file") << true << 0644 << QString() << QByteArray("possible deleted");
    QTest::newRow("read-only attribute")
        << true << 0644 << QStringLiteral("readonly") << QByteArray("read-only kept");
    // Wine shows a file without write bits as read-only.
    QTest::newRow("no write bits") << true << 0444 << QString() << QByteArray("read-only kept");
    QTest::newRow("missing file") << false << 0644 << QString()
                                  << QByteArray("unexaminable absent");
}

// The verdict on a command file, then the deletion it foretells.
void TestWindowsFiles::disposal()
{
    QFETCH(bool, exists);
    QFETCH(int, mode);
    QFETCH(QString, option);
    QFETCH(QByteArray, outcome);
    const QString path = QStringLiteral("C:\\disposal\\%1.txt").arg(QTest::currentDataTag());
    const QString unixPath = m_prefix.unixPath(path);
    QVERIFY(freshFile(path, exists, QByteArray()));
    if (exists)
        QCOMPARE(::chmod(QFile::encodeName(unixPath).constData(), mode_t(mode)), 0);
    QStringList arguments{QStringLiteral("remove"), path};
    if (!option.isEmpty())
        arguments << option;
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("disposalcheck"), arguments, &output) == 0,
             output.constData());
    QCOMPARE(output.trimmed(), outcome);
    QCOMPARE(QFile::exists(unixPath), exists && !outcome.endsWith("deleted"));
}

void TestWindowsFiles::folderTakesChanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("takes");
    for (const LayerCases::FolderChangeCase& c : LayerCases::folderChangeCases)
        QTest::newRow(c.name) << int(c.kind) << c.takesChanges;
}

// Root passes every check of Unix rights, so the folder without write access is looked at
// by another user in a prefix of that user's own.
void TestWindowsFiles::folderTakesChanges()
{
    QFETCH(int, kind);
    QFETCH(bool, takes);
    const bool otherUser =
        LayerCases::FolderKind(kind) == LayerCases::FolderKind::WithoutWriteAccess;
    if (otherUser)
        QVERIFY2(otherUserReady(), qPrintable(m_otherUser.errorText()));
    const WinePrefix& prefix = otherUser ? m_otherUser : m_prefix;
    const QString folder = QStringLiteral("C:\\folders\\kind%1").arg(kind);
    const QString unixFolder = prefix.unixPath(folder);
    QVERIFY(QDir(unixFolder).removeRecursively());
    QFile::remove(unixFolder);
    QVERIFY(QDir().mkpath(QFileInfo(unixFolder).absolutePath()));
    switch (LayerCases::FolderKind(kind)) {
    case LayerCases::FolderKind::Writable:
        QVERIFY(QDir().mkpath(unixFolder));
        break;
    case LayerCases::FolderKind::Missing:
        break;
    case LayerCases::FolderKind::AFile: {
        QFile file(unixFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    case LayerCases::FolderKind::WithoutWriteAccess:
        // Made by root, who keeps the right to write in it.
        QVERIFY(QDir().mkpath(unixFolder));
        QCOMPARE(::chmod(QFile::encodeName(unixFolder).constData(), 0755), 0);
        break;
    }
    QByteArray output;
    QVERIFY2(prefix.run(QStringLiteral("disposalcheck"), {QStringLiteral("folder"), folder},
                        &output) == 0,
             output.constData());
    QCOMPARE(output.trimmed(), takes ? QByteArray("takes") : QByteArray("refuses"));
}

// Another user's file in that user's folder, looked at by a user who may not delete there.
void TestWindowsFiles::otherUsersFile()
{
    QVERIFY2(otherUserReady(), qPrintable(m_otherUser.errorText()));
    const QString own = QStringLiteral("C:\\users-files\\own.txt");
    const QString root = QStringLiteral("C:\\roots-files\\root.txt");
    for (const QString& path : {own, root}) {
        const QString unixPath = m_otherUser.unixPath(path);
        QVERIFY(QDir().mkpath(QFileInfo(unixPath).absolutePath()));
        QFile file(unixPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const passwd* entry = ::getpwnam("nobody");
    QVERIFY(entry);
    const QByteArray ownUnix = QFile::encodeName(m_otherUser.unixPath(own));
    QCOMPARE(::chown(QFileInfo(QString::fromLocal8Bit(ownUnix)).absolutePath().toLocal8Bit(),
                     entry->pw_uid, entry->pw_gid),
             0);
    QCOMPARE(::chown(ownUnix.constData(), entry->pw_uid, entry->pw_gid), 0);
    QByteArray output;
    QVERIFY2(m_otherUser.run(QStringLiteral("disposalcheck"), {QStringLiteral("remove"), own},
                             &output) == 0,
             output.constData());
    QCOMPARE(output.trimmed(), QByteArray("possible deleted"));
    QVERIFY2(m_otherUser.run(QStringLiteral("disposalcheck"), {QStringLiteral("remove"), root},
                             &output) == 0,
             output.constData());
    qInfo("%s", output.trimmed().constData());
    QVERIFY(QFile::exists(m_otherUser.unixPath(root)));
    QEXPECT_FAIL("",
                 "Wine grants DELETE whatever the Unix folder allows, and its DeleteFileW "
                 "reports success while the file stays",
                 Continue);
    QCOMPARE(output.trimmed(), QByteArray("no delete right kept"));
}

void TestWindowsFiles::nameCase()
{
    QVERIFY(QDir().mkpath(m_prefix.unixPath(QStringLiteral("C:\\names"))));
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("namescheck"),
                          {QStringLiteral("case"), QStringLiteral("C:\\names")}, &output) == 0,
             output.constData());
    QCOMPARE(output.trimmed(), QByteArray("case-insensitive"));
}

// Every name the listing shows opens under that name, also one whose Unix bytes are not
// UTF-8; none is given for the byte check.
void TestWindowsFiles::listedNames()
{
    const QByteArray folder = QFile::encodeName(m_prefix.unixPath(QStringLiteral("C:\\listed")));
    QVERIFY(QDir().mkpath(QString::fromLocal8Bit(folder)));
    for (const QByteArray& name : {QByteArray("plain.txt"), QByteArray("s\xc3\xa4l\xc3\xa9.txt"),
                                   QByteArray("sale\xff.txt")}) {
        QFile file;
        QVERIFY(file.open(::fopen((folder + '/' + name).constData(), "w"), QIODevice::WriteOnly,
                          QFileDevice::AutoCloseHandle));
    }
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("namescheck"),
                          {QStringLiteral("list"), QStringLiteral("C:\\listed")}, &output) == 0,
             output.constData());
    output.replace('\r', "");
    qInfo("%s", output.trimmed().replace('\n', "; ").constData());
    const QList<QByteArray> lines = output.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    for (const QByteArray& line : lines)
        QVERIFY2(line.trimmed().endsWith(" opens"), line.constData());
    QCOMPARE(::unlink((folder + "/sale\xff.txt").constData()), 0);
}

// A file renamed into the watched folder signals its notification, and so does its
// removal once the notification is armed again.
void TestWindowsFiles::folderWatch()
{
    const QString folder = m_prefix.unixPath(QStringLiteral("C:\\watched"));
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QDir().mkpath(folder));
    QProcess watch;
    m_prefix.prepare(watch, QStringLiteral("watchcheck"),
                     {QStringLiteral("watch"), QStringLiteral("C:\\watched")});
    watch.start();
    QVERIFY(watch.waitForStarted());
    QByteArray line;
    for (const char* expected : {"quiet", "watching"}) {
        QVERIFY2(waitForLine(watch, &line, 30000), watch.readAllStandardError().constData());
        QCOMPARE(line, expected);
    }
    const QString staged = m_prefix.unixPath(QStringLiteral("C:\\sale.tmp"));
    QVERIFY(freshFile(QStringLiteral("C:\\sale.tmp"), true, "S,1,______,_,__;\r\n"));
    QVERIFY(QFile::rename(staged, folder + QStringLiteral("/sale.txt")));
    watch.write("\n");
    QVERIFY2(waitForLine(watch, &line, 30000), watch.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("changed, then quiet"));
    QVERIFY(QFile::remove(folder + QStringLiteral("/sale.txt")));
    watch.write("\n");
    QVERIFY2(waitForLine(watch, &line, 30000), watch.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("changed, then quiet"));
    watch.closeWriteChannel();
    QVERIFY(watch.waitForFinished(30000));
    QVERIFY2(watch.exitCode() == 0, watch.readAllStandardError().constData());
}

void TestWindowsFiles::folderWatchOpens_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("a folder") << true << QByteArray("watched");
    QTest::newRow("missing") << false << QByteArray("not watched");
}

// A folder that is not there gives no notification but the system's error; the drive of
// the prefix is a local one.
void TestWindowsFiles::folderWatchOpens()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, output);
    const QString folder = m_prefix.unixPath(QStringLiteral("C:\\opened"));
    QVERIFY(QDir(folder).removeRecursively());
    if (exists)
        QVERIFY(QDir().mkpath(folder));
    QByteArray text;
    QVERIFY2(m_prefix.run(QStringLiteral("watchcheck"),
                          {QStringLiteral("open"), QStringLiteral("C:\\opened")}, &text) == 0,
             text.constData());
    QCOMPARE(text.trimmed(), output);
    QVERIFY2(m_prefix.run(QStringLiteral("watchcheck"),
                          {QStringLiteral("drive"), QStringLiteral("C:\\")}, &text) == 0,
             text.constData());
    QCOMPARE(text.trimmed(), QByteArray("local"));
}

QTEST_GUILESS_MAIN(TestWindowsFiles)
#include "tst_windowsfiles.moc"
