// The system layers of the command files and the journal export on Linux, against the
// behaviour tables the Windows check programs share (tests/windows).
#include "files/commandfilequeueos.h"
#include "files/confinedfileos.h"
#include "files/disposalcheckos.h"
#include "support/confinedplant.h"
#include "support/layercases.h"
#include "support/reachabletempdir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

std::string systemPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Whether a file can really be made and removed in `folder`.
bool fileCanBeMade(const QString& folder)
{
    QFile file(folder + QStringLiteral("/made.tmp"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    return file.remove();
}

} // namespace

class TestFileLayers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void confinedOpen_data();
    void confinedOpen();
    void folderTakesChanges_data();
    void folderTakesChanges();
    void nameCase_data();
    void nameCase();
    void byteNames();

private:
    QTemporaryDir m_dir;
    // For what nobody looks at.
    ReachableTempDir m_others;
};

void TestFileLayers::confinedOpen_data()
{
    QTest::addColumn<int>("index");
    int index = 0;
    for (const LayerCases::ConfinedOpenCase& c : LayerCases::confinedOpenCases)
        QTest::newRow(c.name) << index++;
}

void TestFileLayers::confinedOpen()
{
    QFETCH(int, index);
    const LayerCases::ConfinedOpenCase& c = LayerCases::confinedOpenCases[index];
    const QString folder = m_dir.filePath(QStringLiteral("export"));
    const QString outside = m_dir.filePath(QStringLiteral("outside"));
    QVERIFY(ConfinedPlant::plant(c, folder, outside));
    std::string error;
    const int fd = ConfinedFileOs::open(
        systemPath(folder), c.fileName,
        c.forWriting ? ConfinedFileOs::Access::Write : ConfinedFileOs::Access::Read, error);
    if (fd >= 0) {
        if (c.forWriting) {
            const size_t size = sizeof LayerCases::confinedWrittenText - 1;
            QCOMPARE(::write(fd, LayerCases::confinedWrittenText, size), ssize_t(size));
        } else {
            char buffer[64] = {};
            QCOMPARE(::read(fd, buffer, sizeof buffer - 1),
                     ssize_t(sizeof ConfinedPlant::plantedText - 1));
            QCOMPARE(buffer, ConfinedPlant::plantedText);
        }
        ConfinedFileOs::close(fd);
    } else {
        QVERIFY(!error.empty());
    }
    const QString wrong = ConfinedPlant::wrongAfter(c, folder, outside, fd >= 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral(": ") + error.c_str()));
}

void TestFileLayers::folderTakesChanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("takes");
    for (const LayerCases::FolderChangeCase& c : LayerCases::folderChangeCases)
        QTest::newRow(c.name) << int(c.kind) << c.takesChanges;
}

void TestFileLayers::folderTakesChanges()
{
    QFETCH(int, kind);
    QFETCH(bool, takes);
    const bool otherUser =
        LayerCases::FolderKind(kind) == LayerCases::FolderKind::WithoutWriteAccess;
    if (otherUser)
        QVERIFY2(m_others.isValid(), qPrintable(m_others.errorString()));
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString folder = otherUser ? m_others.filePath(tag) : m_dir.filePath(tag);
    switch (LayerCases::FolderKind(kind)) {
    case LayerCases::FolderKind::Writable:
        QVERIFY(QDir().mkpath(folder));
        break;
    case LayerCases::FolderKind::Missing:
        break;
    case LayerCases::FolderKind::AFile: {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    case LayerCases::FolderKind::WithoutWriteAccess:
        if (::geteuid() != 0)
            QSKIP("needs root to look as another user");
        // Root's folder, open to others for reading only.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        break;
    }
    // access() asks as the real user: both ids change, the saved one brings root back.
    if (otherUser)
        QVERIFY(::setresuid(nobody, nobody, 0) == 0);
    // A folder out of the user's reach refuses as well, for another reason.
    const bool reached = !otherUser || ::access(systemPath(folder).c_str(), X_OK) == 0;
    const bool said = DisposalCheckOs::folderTakesChanges(systemPath(folder));
    const bool made = fileCanBeMade(folder);
    if (otherUser)
        QVERIFY(::setresuid(0, 0, 0) == 0);
    QVERIFY(reached);
    QCOMPARE(said, takes);
    QCOMPARE(made, takes);
}

void TestFileLayers::nameCase_data()
{
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("looked");
    for (const LayerCases::NameCaseCase& c : LayerCases::nameCaseCases)
        QTest::newRow(c.name) << QString::fromLatin1(c.created) << QString::fromLatin1(c.looked);
}

// The name rule says what the file system does.
void TestFileLayers::nameCase()
{
    QFETCH(QString, created);
    QFETCH(QString, looked);
    const QDir folder(m_dir.filePath(QStringLiteral("names")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QFile file(folder.filePath(created));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const bool found = QFile::exists(folder.filePath(looked));
    QVERIFY(file.remove());
    QCOMPARE(found, created == looked || !CommandFileQueueOs::caseSensitive());
}

// Every name comes as the bytes it is stored in, also one that is not valid UTF-8.
void TestFileLayers::byteNames()
{
    const QString folder = m_dir.filePath(QStringLiteral("bytes"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray odd = "sale\xff.txt";
    QFile file;
    QVERIFY(file.open(::fopen((QFile::encodeName(folder) + '/' + odd).constData(), "w"),
                      QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    file.close();
    QFile plain(folder + QStringLiteral("/plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QList<QByteArray> names;
    CommandFileQueueOs::forEachByteName(systemPath(folder), [&](const std::string& name) {
        names << QByteArray::fromStdString(name);
    });
    // The toolkit could not remove it with the folder.
    QCOMPARE(::unlink((QFile::encodeName(folder) + '/' + odd).constData()), 0);
    std::sort(names.begin(), names.end());
    QCOMPARE(names, (QList<QByteArray>{".", "..", "plain.txt", odd}));
}

QTEST_GUILESS_MAIN(TestFileLayers)
#include "tst_filelayers.moc"
