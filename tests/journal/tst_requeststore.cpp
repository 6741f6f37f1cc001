#include "journal/requeststore.h"
#include "journal/runjournal.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file as an earlier version of the service left it: `statements` run on it.
bool writeEarlierFile(const QString& path, const QStringList& statements)
{
    bool done = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "earlier");
        db.setDatabaseName(path);
        done = db.open();
        QSqlQuery query(db);
        for (const QString& statement : statements)
            done = done && query.exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("earlier"));
    return done;
}

} // namespace

class TestRequestStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A key and its answer outlive the store object (a restart), a key is taken once,
    // and only finished entries older than the kept days go.
    void keysAreKeptAndPurged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("runs.sqlite"));
        qint64 done = -1;
        qint64 running = -1;
        {
            RequestStore store(path);
            QVERIFY2(store.isOpen(), qPrintable(store.errorText()));
            done = store.add(QStringLiteral("k-done"), "digest-1", true);
            running = store.add(QStringLiteral("k-running"), "digest-2", false);
            QVERIFY(done > 0 && running > done);
            QCOMPARE(store.add(QStringLiteral("k-done"), "digest-3", false), qint64(-1));
            QVERIFY(store.add(QString(), "a", false) > 0);
            QVERIFY(store.add(QString(), "b", false) > 0); // keyless requests never collide
            QVERIFY(store.setRunning(running));
            QVERIFY(store.setDone(done, 0, "S,1,ST0042,1,Ok;\n", {0}, 17));
        }
        RequestStore store(path);
        const std::optional<RequestStore::Entry> entry = store.byKey(QStringLiteral("k-done"));
        QVERIFY(entry);
        QCOMPARE(entry->state, RequestStore::Done);
        QCOMPARE(entry->digest, QByteArray("digest-1"));
        QCOMPARE(entry->answer, QByteArray("S,1,ST0042,1,Ok;\n"));
        QCOMPARE(entry->lineResults, QList<int>{0});
        QCOMPARE(entry->receiptNumber, qint64(17));
        QVERIFY(entry->utf8);
        QCOMPARE(store.unfinished().size(), 3);

        const QDateTime now = QDateTime::currentDateTimeUtc();
        QCOMPARE(store.purge(2, now.addDays(1)), 0);
        QCOMPARE(store.purge(2, now.addDays(3)), 1);
        QVERIFY(!store.byKey(QStringLiteral("k-done")));
        QVERIFY(store.byKey(QStringLiteral("k-running"))); // still to be answered
    }

    // A store written before receipts kept their total takes the column on opening; its
    // entries have none, new ones keep theirs.
    void earlierStoreGetsTheTotal()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("runs.sqlite"));
        QVERIFY(writeEarlierFile(
            path, {"CREATE TABLE http_requests (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " idem_key TEXT UNIQUE, digest BLOB NOT NULL, state INTEGER NOT NULL,"
                   " utf8 INTEGER NOT NULL DEFAULT 0, result INTEGER NOT NULL DEFAULT 0,"
                   " answer BLOB NOT NULL DEFAULT x'', line_results TEXT NOT NULL DEFAULT '',"
                   " receipt INTEGER NOT NULL DEFAULT -1, operation INTEGER NOT NULL DEFAULT 0,"
                   " created INTEGER NOT NULL, changed INTEGER NOT NULL)",
                   "INSERT INTO http_requests (idem_key, digest, state, receipt, created, changed)"
                   " VALUES ('old', 'd', 2, 5, 1, 1)"}));
        RequestStore store(path);
        QVERIFY2(store.isOpen(), qPrintable(store.errorText()));
        const std::optional<RequestStore::Entry> old = store.byKey(QStringLiteral("old"));
        QVERIFY(old);
        QCOMPARE(old->receiptNumber, qint64(5));
        QVERIFY(!old->totalCents);
        const qint64 id = store.add(QStringLiteral("new"), "d2", true);
        QVERIFY(store.setDone(id, 0, "answer", {0}, 6, 2860));
        QCOMPARE(store.byId(id)->totalCents, std::optional<qint64>(2860));
    }

    // A journal written before it kept the closed receipt's number takes the column on
    // opening and still records closings (a closing lost would have a recovery print the
    // sale again); the receipts list its runs, the earlier without a number.
    void earlierJournalGetsTheClosedReceipt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("runs.sqlite"));
        QVERIFY(writeEarlierFile(
            path,
            {"CREATE TABLE runs (id INTEGER PRIMARY KEY AUTOINCREMENT, origin TEXT NOT NULL,"
             " source TEXT NOT NULL, size INTEGER NOT NULL, modified INTEGER NOT NULL,"
             " digest BLOB NOT NULL, state INTEGER NOT NULL,"
             " receipt_before INTEGER NOT NULL DEFAULT -1, closings INTEGER NOT NULL DEFAULT 0,"
             " lines_at_close INTEGER NOT NULL DEFAULT 0, answer TEXT NOT NULL DEFAULT '',"
             " started INTEGER NOT NULL, changed INTEGER NOT NULL)",
             "INSERT INTO runs (origin, source, size, modified, digest, state, receipt_before,"
             " closings, started, changed) VALUES ('file', '/in/old.txt', 1, 1, 'd', 6, 9, 1,"
             " 1000, 1000)"}));
        RunJournal journal(path);
        QVERIFY2(journal.isOpen(), qPrintable(journal.errorText()));
        FileIdentity file;
        file.path = QStringLiteral("/in/new.txt");
        file.size = 10;
        file.digest = "digest";
        QVERIFY(journal.begin(file, QString()));
        journal.receiptOpening(41);
        journal.receiptClosed();
        QCOMPARE(journal.runs().last().closings, 1);

        RequestStore store(path);
        QVERIFY2(store.isOpen(), qPrintable(store.errorText()));
        const QList<RequestStore::Receipt> receipts =
            store.receipts(0, QDateTime::currentMSecsSinceEpoch() + 1, {}, 10, "/spool");
        QCOMPARE(receipts.size(), 2);
        QVERIFY(receipts.at(0).folder && receipts.at(1).folder);
        QCOMPARE(receipts.at(0).file, QStringLiteral("/in/old.txt"));
        QCOMPARE(receipts.at(0).receiptNumber, qint64(-1));
        QCOMPARE(receipts.at(1).file, QStringLiteral("/in/new.txt"));
        QCOMPARE(receipts.at(1).receiptNumber, qint64(42));
    }

    void damagedFileIsNotUsed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("runs.sqlite"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        RequestStore store(path);
        QVERIFY(!store.isOpen());
        QVERIFY(!store.errorText().isEmpty());
        QCOMPARE(store.add(QStringLiteral("k"), "d", false), qint64(-1));
    }
};

QTEST_GUILESS_MAIN(TestRequestStore)
#include "tst_requeststore.moc"
