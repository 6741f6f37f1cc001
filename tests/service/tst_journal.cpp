#include "service/journalexport.h"

#include "settings/logfile.h"
#include "tst_executorchannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

// Puts something under a name before the export: gets the export and the outside folder.
using Plant = std::function<void(const QString& exportDir, const QString& outside)>;
Q_DECLARE_METATYPE(Plant)

namespace {

using Reply = DeviceModelChannel::Reply;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QList<CommandRecord> journalRecord(const QByteArray& data)
{
    CommandRecord record;
    record.command = 'J';
    record.data = data;
    return {record};
}

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exported_data();
    void exported();
    void failures_data();
    void failures();
    void noRecord();
    void confined_data();
    void confined();

private:
    QTemporaryDir m_dir;
    QString m_export;
};

void TestJournal::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_export = m_dir.filePath(QStringLiteral("export"));
    QVERIFY(QDir().mkpath(m_export));
    AppSettings::instance().ExportDir = m_export;
}

void TestJournal::exported_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QByteArray>("erase");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<bool>("erased");

    // The digest of empty input is the published SHA-1 test value.
    QTest::newRow("empty journal")
        << QList<QByteArray>{"E"} << QByteArray() << QByteArray()
        << QByteArray("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709") << false;
    QTest::newRow("pieces, erase in lower case")
        << QList<QByteArray>{"line one", "line\ttwo", "EJT END"} << QByteArray("erase")
        << QByteArray("line one\r\nline\ttwo\r\n") << QByteArray() << true;
    QTest::newRow("erase 1") << QList<QByteArray>{"x", "E"} << QByteArray("1")
                             << QByteArray("x\r\n") << QByteArray() << true;
    QTest::newRow("erase yes") << QList<QByteArray>{"x", "E"} << QByteArray("Yes")
                               << QByteArray("x\r\n") << QByteArray() << true;
    QTest::newRow("erase 0") << QList<QByteArray>{"x", "E"} << QByteArray("0")
                             << QByteArray("x\r\n") << QByteArray() << false;
}

void TestJournal::exported()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QByteArray, erase);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, digest);
    QFETCH(bool, erased);

    const QString journal = m_export + QStringLiteral("/ejt.txt");
    const QString digestPath = m_export + QStringLiteral("/ejt.sha");
    QFile::remove(journal);
    QFile::remove(digestPath);

    DeviceModelChannel channel;
    QList<Reply> replies;
    for (const QByteArray& piece : pieces)
        replies.append(Reply{Result::Ok, piece, {}});
    channel.script(177, replies);
    const QByteArray data =
        journal.toLocal8Bit() + ';' + digestPath.toLocal8Bit() + ';' + erase + ';';

    QCOMPARE(exportJournal(channel, AppSettings::instance(), journalRecord(data), 0), 0);

    QCOMPARE(readAll(journal), file);
    if (digest.isEmpty())
        digest = QCryptographicHash::hash(file, QCryptographicHash::Sha1).toHex().toUpper();
    QCOMPARE(readAll(digestPath), digest);

    QList<QByteArray> reads;
    for (int i = 0; i < pieces.size(); ++i)
        reads.append(i == 0 ? "F" : "N");
    QCOMPARE(channel.sentData(177), reads);
    QCOMPARE(channel.sentData(178), erased ? QList<QByteArray>{digest} : QList<QByteArray>{});
    QCOMPARE(channel.trayMessages, (QStringList{QStringLiteral("Reading EJT..."),
                                                QStringLiteral("Reading EJT... done.")}));
}

void TestJournal::failures_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<Reply>>("reads");
    QTest::addColumn<int>("eraseResult");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("digestWritten");

    const QList<Reply> onePiece{Reply{Result::Ok, "x", {}}, Reply{Result::Ok, "E", {}}};
    QTest::newRow("journal folder missing")
        << QByteArray("@/missing/ejt.txt;@/ejt.sha;1;") << onePiece << 0 << 212 << QList<int>{}
        << QByteArray("<missing>") << false;
    // Both names are checked before the device is asked.
    QTest::newRow("digest folder missing")
        << QByteArray("@/ejt.txt;@/missing/ejt.sha;1;") << onePiece << 0 << 212 << QList<int>{}
        << QByteArray("<missing>") << false;
    // The digest written over the journal left nothing of the export, and the device's
    // copy was erased after it.
    QTest::newRow("digest path is the journal path")
        << QByteArray("@/ejt.txt;@/ejt.txt;erase;") << onePiece << 0 << 212 << QList<int>{}
        << QByteArray("<missing>") << false;
    QTest::newRow("digest path is the journal by another spelling")
        << QByteArray("@/ejt.txt;./ejt.txt;1;") << onePiece << 0 << 212 << QList<int>{}
        << QByteArray("<missing>") << false;
    QTest::newRow("device stops answering")
        << QByteArray("@/ejt.txt;@/ejt.sha;1;")
        << QList<Reply>{Reply{Result::Ok, "x", {}}, Reply{Result::CommError, {}, {}}} << 0 << 200
        << QList<int>{177, 177} << QByteArray("x\r\n") << false;
    QTest::newRow("erase refused")
        << QByteArray("@/ejt.txt;@/ejt.sha;YES;") << onePiece << 204 << 204
        << QList<int>{177, 177, 178} << QByteArray("x\r\n") << true;
    QTest::newRow("fields missing") << QByteArray("@/ejt.txt;@/ejt.sha") << onePiece << 0 << 209
                                    << QList<int>{} << QByteArray("<missing>") << false;
    QTest::newRow("journal path empty") << QByteArray(";@/ejt.sha;;") << onePiece << 0 << 209
                                        << QList<int>{} << QByteArray("<missing>") << false;
}

void TestJournal::failures()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<Reply>, reads);
    QFETCH(int, eraseResult);
    QFETCH(int, result);
    QFETCH(QList<int>, sent);
    QFETCH(QByteArray, file);
    QFETCH(bool, digestWritten);

    const QString journal = m_export + QStringLiteral("/ejt.txt");
    const QString digestPath = m_export + QStringLiteral("/ejt.sha");
    QFile::remove(journal);
    QFile::remove(digestPath);
    data.replace('@', m_export.toLocal8Bit());

    DeviceModelChannel channel;
    channel.script(177, reads);
    channel.script(178, eraseResult);
    QCOMPARE(exportJournal(channel, AppSettings::instance(), journalRecord(data), 0), result);
    QCOMPARE(channel.sentCommands(), sent);
    QCOMPARE(readAll(journal), file);
    QCOMPARE(QFile::exists(digestPath), digestWritten);
    // Once the export has begun, its end is shown whatever the outcome.
    QCOMPARE(channel.trayMessages.size(), result == 209 ? 0 : 2);
}

void TestJournal::noRecord()
{
    DeviceModelChannel channel;
    QCOMPARE(exportJournal(channel, AppSettings::instance(), {}, 0), 229);
    QCOMPARE(exportJournal(channel, AppSettings::instance(), journalRecord("a;b;;"), 1), 229);
    QVERIFY(channel.sent.isEmpty());
}

void TestJournal::confined_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Plant>("plant");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("sent");

    const Plant nothing = [](const QString&, const QString&) {};
    const auto link = [](const char* target, const char* name) {
        return Plant([target, name](const QString& exportDir, const QString& outside) {
            QVERIFY(QFile::link(outside + u'/' + QLatin1String(target),
                                exportDir + u'/' + QLatin1String(name)));
        });
    };
    const QList<int> none;
    const QList<int> read{177, 177};

    QTest::newRow("bare names") << QByteArray("ejt.txt;ejt.sha;;") << nothing << 0 << read;
    QTest::newRow("existing files replaced")
        << QByteArray("ejt.txt;ejt.sha;;") << Plant([](const QString& exportDir, const QString&) {
               for (const char* name : {"/ejt.txt", "/ejt.sha"}) {
                   QFile file(exportDir + QLatin1String(name));
                   QVERIFY(file.open(QIODevice::WriteOnly));
                   file.write(QByteArray(200, 'o'));
               }
           })
        << 0 << read;
    QTest::newRow("relative path inside")
        << QByteArray("sub/ejt.txt;sub/../ejt.sha;;")
        << Plant([](const QString& exportDir, const QString&) {
               QVERIFY(QDir().mkpath(exportDir + QStringLiteral("/sub")));
           })
        << 0 << read;
    QTest::newRow("absolute path outside")
        << QByteArray("@O/ejt.txt;@E/ejt.sha;;") << nothing << 212 << none;
    QTest::newRow("up and out") << QByteArray("../outside/ejt.txt;ejt.sha;;") << nothing << 212
                                << none;
    QTest::newRow("absolute, up and out")
        << QByteArray("@E/../outside/ejt.txt;ejt.sha;;") << nothing << 212 << none;
    QTest::newRow("folder is a link out")
        << QByteArray("away/ejt.txt;ejt.sha;;") << link(".", "away") << 212 << none;
    QTest::newRow("journal name is a link out")
        << QByteArray("ejt.txt;ejt.sha;;") << link("target", "ejt.txt") << 212 << none;
    QTest::newRow("dangling link out")
        << QByteArray("ejt.txt;ejt.sha;;") << link("new", "ejt.txt") << 212 << none;
    QTest::newRow("digest name is a link out")
        << QByteArray("ejt.txt;ejt.sha;;") << link("target", "ejt.sha") << 212 << read;
    QTest::newRow("digest path outside")
        << QByteArray("ejt.txt;@O/ejt.sha;;") << nothing << 212 << none;
    // A folder beside the export folder whose name begins with the export folder's.
    QTest::newRow("sibling folder with the same start")
        << QByteArray("@E2/ejt.txt;ejt.sha;;") << Plant([](const QString& exportDir, const QString&) {
               QVERIFY(QDir().mkpath(exportDir + QStringLiteral("2")));
           })
        << 212 << none;
    QTest::newRow("hard link to a file outside")
        << QByteArray("ejt.txt;ejt.sha;;")
        << Plant([](const QString& exportDir, const QString& outside) {
               QCOMPARE(
                   ::link(QFile::encodeName(outside + QStringLiteral("/target")).constData(),
                          QFile::encodeName(exportDir + QStringLiteral("/ejt.txt")).constData()),
                   0);
           })
        << 212 << none;
    QTest::newRow("a pipe")
        << QByteArray("ejt.txt;ejt.sha;;") << Plant([](const QString& exportDir, const QString&) {
               QCOMPARE(
                   ::mkfifo(QFile::encodeName(exportDir + QStringLiteral("/ejt.txt")).constData(),
                            0600),
                   0);
           })
        << 212 << none;
    QTest::newRow("a folder") << QByteArray("ejt.txt;ejt.sha;;")
                              << Plant([](const QString& exportDir, const QString&) {
                                     QVERIFY(QDir().mkpath(exportDir + QStringLiteral("/ejt.txt")));
                                 })
                              << 212 << none;
}

// Journal and digest files land only in the export folder; nothing outside it is
// created, replaced or followed, and a refusal is logged.
void TestJournal::confined()
{
    QFETCH(QByteArray, data);
    QFETCH(Plant, plant);
    QFETCH(int, result);
    QFETCH(QList<int>, sent);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString exportDir = dir.filePath(QStringLiteral("export"));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(exportDir));
    QVERIFY(QDir().mkpath(outside));
    {
        QFile target(outside + QStringLiteral("/target"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("keep");
    }
    plant(exportDir, outside);
    AppSettings& settings = AppSettings::instance();
    settings.ExportDir = exportDir;
    settings.DataFolder = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(settings.DataFolder));
    data.replace("@E", exportDir.toLocal8Bit()).replace("@O", outside.toLocal8Bit());

    DeviceModelChannel channel;
    channel.script(177, {Reply{Result::Ok, "x", {}}, Reply{Result::Ok, "E", {}}});
    const int got = exportJournal(channel, AppSettings::instance(), journalRecord(data), 0);
    const QByteArray log =
        readAll(settings.DataFolder + u'/' + DailyLog::fileName(QDate::currentDate()));
    settings.ExportDir = m_export;
    settings.DataFolder.clear();

    QCOMPARE(got, result);
    QCOMPARE(channel.sentCommands(), sent);
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QStringLiteral("target")});
    QCOMPARE(readAll(outside + QStringLiteral("/target")), QByteArray("keep"));
    if (result == 0) {
        const QString journal =
            QFileInfo(exportDir + u'/' + QString::fromLocal8Bit(data.split(';').at(0)))
                .absoluteFilePath();
        const QString digest =
            QFileInfo(exportDir + u'/' + QString::fromLocal8Bit(data.split(';').at(1)))
                .absoluteFilePath();
        QCOMPARE(readAll(journal), QByteArray("x\r\n"));
        QCOMPARE(readAll(digest),
                 QCryptographicHash::hash("x\r\n", QCryptographicHash::Sha1).toHex().toUpper());
        QVERIFY(!log.contains("refused"));
    } else {
        QVERIFY2(log.contains("Journal export to ") && log.contains(" refused: "), log.constData());
    }
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
