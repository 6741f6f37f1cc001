#include "journal/requeststore.h"

#include "journal/sqlitefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <atomic>

namespace {

// `idem_key` is NULL for a request without a key (NULLs never collide in a UNIQUE
// column). Times are UTC milliseconds.
const char* const schema[] = {
    "CREATE TABLE IF NOT EXISTS http_requests ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " idem_key TEXT UNIQUE,"
    " digest BLOB NOT NULL,"
    " state INTEGER NOT NULL,"
    " utf8 INTEGER NOT NULL DEFAULT 0,"
    " result INTEGER NOT NULL DEFAULT 0,"
    " answer BLOB NOT NULL DEFAULT x'',"
    " line_results TEXT NOT NULL DEFAULT '',"
    " receipt INTEGER NOT NULL DEFAULT -1,"
    " total INTEGER,"
    " operation INTEGER NOT NULL DEFAULT 0,"
    " status INTEGER NOT NULL DEFAULT 0,"
    " retryable INTEGER NOT NULL DEFAULT 0,"
    " created INTEGER NOT NULL,"
    " changed INTEGER NOT NULL)",
};

constexpr char Columns[] = "id, idem_key, digest, state, utf8, result, answer, line_results, "
                           "created, receipt, operation, total, status, retryable";

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

RequestStore::Entry entryOf(const QSqlQuery& query)
{
    RequestStore::Entry entry;
    entry.id = query.value(0).toLongLong();
    entry.key = query.value(1).toString();
    entry.digest = query.value(2).toByteArray();
    entry.state = RequestStore::State(query.value(3).toInt());
    entry.utf8 = query.value(4).toInt() != 0;
    entry.result = query.value(5).toInt();
    entry.answer = query.value(6).toByteArray();
    const QStringList results =
        query.value(7).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& r : results)
        entry.lineResults.append(r.toInt());
    entry.created = query.value(8).toLongLong();
    entry.receiptNumber = query.value(9).toLongLong();
    entry.operation = query.value(10).toInt() != 0;
    if (!query.value(11).isNull())
        entry.totalCents = query.value(11).toLongLong();
    entry.status = query.value(12).toInt();
    entry.retryable = query.value(13).toInt() != 0;
    return entry;
}

} // namespace

RequestStore::RequestStore(const QString& path)
    : m_connection(SqliteFile::connectionName("requeststore"))
{
    // The schema is settled in one turn: the run journal may be opened meanwhile.
    const SqliteFile::WriteTurn turn;
    m_open = SqliteFile::open(m_connection, path, &m_error);
    for (const char* statement : schema)
        m_open = m_open && exec(QString::fromLatin1(statement));
    // A file that is not a database (or is damaged) fails here rather than on the
    // first request.
    m_open = m_open && exec(QStringLiteral("SELECT count(*) FROM http_requests"));
    m_open = m_open &&
             SqliteFile::addMissingColumns(m_connection, "http_requests",
                                           {{"total", "total INTEGER"},
                                            {"status", "status INTEGER NOT NULL DEFAULT 0"},
                                            {"retryable", "retryable INTEGER NOT NULL DEFAULT 0"}},
                                           &m_error);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

RequestStore::~RequestStore()
{
    SqliteFile::close(m_connection);
}

bool RequestStore::exec(const QString& sql)
{
    return SqliteFile::exec(m_connection, sql, &m_error);
}

qint64 RequestStore::add(const QString& key, const QByteArray& digest, bool utf8, bool operation)
{
    if (!m_open)
        return -1;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT INTO http_requests (idem_key, digest, state, utf8,"
                                 " operation, created, changed) VALUES (:key, :digest, :state,"
                                 " :utf8, :operation, :now, :now)"));
    query.bindValue(QStringLiteral(":operation"), operation ? 1 : 0);
    query.bindValue(QStringLiteral(":key"),
                    key.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(key));
    query.bindValue(QStringLiteral(":digest"), digest);
    query.bindValue(QStringLiteral(":state"), int(Queued));
    query.bindValue(QStringLiteral(":utf8"), utf8 ? 1 : 0);
    query.bindValue(QStringLiteral(":now"), nowMs());
    if (!SqliteFile::write(query, &m_error))
        return -1;
    return query.lastInsertId().toLongLong();
}

std::optional<RequestStore::Entry> RequestStore::one(const QString& where, const QVariant& value)
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT %1 FROM http_requests WHERE %2 = :value")
                      .arg(QLatin1String(Columns), where));
    query.bindValue(QStringLiteral(":value"), value);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return entryOf(query);
}

std::optional<RequestStore::Entry> RequestStore::byKey(const QString& key)
{
    return one(QStringLiteral("idem_key"), key);
}

std::optional<RequestStore::Entry> RequestStore::byId(qint64 id)
{
    return one(QStringLiteral("id"), id);
}

bool RequestStore::setRunning(qint64 id)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(
        QStringLiteral("UPDATE http_requests SET state = :state, changed = :now WHERE id = :id"));
    query.bindValue(QStringLiteral(":state"), int(Running));
    query.bindValue(QStringLiteral(":now"), nowMs());
    query.bindValue(QStringLiteral(":id"), id);
    return SqliteFile::write(query, &m_error);
}

bool RequestStore::setDone(qint64 id, int result, const QByteArray& answer,
                           const QList<int>& lineResults, qint64 receiptNumber,
                           std::optional<qint64> totalCents, int status, bool retryable)
{
    QStringList results;
    for (int r : lineResults)
        results << QString::number(r);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral(
        "UPDATE http_requests SET state = :state, result = :result,"
        " answer = :answer, line_results = :lines, receipt = :receipt, total = :total,"
        " status = :status, retryable = :retryable, changed = :now"
        " WHERE id = :id"));
    query.bindValue(QStringLiteral(":status"), status);
    query.bindValue(QStringLiteral(":retryable"), retryable ? 1 : 0);
    query.bindValue(QStringLiteral(":state"), int(Done));
    query.bindValue(QStringLiteral(":result"), result);
    // Null values would be bound as NULL, which the columns refuse: an operation cut off
    // by a crash has neither an answer nor answer lines.
    query.bindValue(QStringLiteral(":answer"), answer.isNull() ? QByteArray("") : answer);
    const QString lines = results.join(QLatin1Char(','));
    query.bindValue(QStringLiteral(":lines"), lines.isNull() ? QStringLiteral("") : lines);
    query.bindValue(QStringLiteral(":receipt"), receiptNumber);
    query.bindValue(QStringLiteral(":total"),
                    totalCents ? QVariant(*totalCents) : QVariant(QMetaType(QMetaType::LongLong)));
    query.bindValue(QStringLiteral(":now"), nowMs());
    query.bindValue(QStringLiteral(":id"), id);
    return SqliteFile::write(query, &m_error);
}

std::optional<RequestStore::JournalRun> RequestStore::journalRun(const QString& source)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT id, closings FROM runs WHERE origin = 'http' AND"
                                 " source = :source ORDER BY id DESC LIMIT 1"));
    query.bindValue(QStringLiteral(":source"), source);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return std::nullopt;
    }
    JournalRun run;
    if (!query.next())
        return run;
    const qint64 id = query.value(0).toLongLong();
    run.receiptsClosed = query.value(1).toInt();
    query.prepare(QStringLiteral("SELECT result FROM run_lines WHERE run = :run ORDER BY seq"));
    query.bindValue(QStringLiteral(":run"), id);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return std::nullopt;
    }
    while (query.next())
        run.lineResults.append(query.value(0).toInt());
    return run;
}

QList<RequestStore::Entry> RequestStore::entriesOf(QSqlQuery& query)
{
    QList<Entry> entries;
    if (!query.exec()) {
        m_error = query.lastError().text();
        return entries;
    }
    while (query.next())
        entries.append(entryOf(query));
    return entries;
}

QList<RequestStore::Receipt> RequestStore::receipts(qint64 fromMs, qint64 toMs, const Cursor& after,
                                                    int limit, const QString& spool)
{
    QList<Receipt> receipts;
    if (!m_open)
        return receipts;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // The journal's table may be missing (a store without runs yet) or be from before
    // it kept the closed receipt's number: then only the requests with a number are listed.
    const bool journal = query.exec(QStringLiteral("SELECT 1 FROM pragma_table_info('runs')"
                                                   " WHERE name = 'closed_receipt'")) &&
                         query.next();
    const QString closed =
        journal ? QStringLiteral(" OR EXISTS (SELECT 1 FROM runs WHERE runs.origin = 'http' AND"
                                 " runs.source = :spool || http_requests.id || '.txt' AND"
                                 " runs.closings > 0)")
                : QString();
    // A request's command file: the number its run's receipt closed with.
    const QString number =
        journal ? QStringLiteral("CASE WHEN receipt >= 0 THEN receipt ELSE COALESCE((SELECT"
                                 " closed_receipt FROM runs WHERE runs.origin = 'http' AND"
                                 " runs.source = :spool2 || http_requests.id || '.txt' ORDER BY"
                                 " runs.id DESC LIMIT 1), -1) END")
                : QStringLiteral("receipt");
    const QString folder =
        journal ? QStringLiteral(" UNION ALL SELECT 0, id, started, NULL, source, closed_receipt,"
                                 " NULL, 0, 0 FROM runs WHERE origin = 'file' AND closings > 0")
                : QString();
    query.prepare(
        QStringLiteral("SELECT * FROM (SELECT 1 AS kind, id, created AS at, idem_key, '', %3,"
                       " total, status, result FROM http_requests WHERE state = :done"
                       " AND operation = 0 AND (receipt >= 0%1)%2) WHERE at >= :from AND"
                       " at < :to AND (at > :at1 OR (at = :at2 AND (kind > :kind1 OR"
                       " (kind = :kind2 AND id > :id)))) ORDER BY at, kind, id LIMIT :limit")
            .arg(closed, folder, number));
    query.bindValue(QStringLiteral(":done"), int(Done));
    query.bindValue(QStringLiteral(":from"), fromMs);
    query.bindValue(QStringLiteral(":to"), toMs);
    query.bindValue(QStringLiteral(":at1"), after.at);
    query.bindValue(QStringLiteral(":at2"), after.at);
    query.bindValue(QStringLiteral(":kind1"), after.folder ? 0 : 1);
    query.bindValue(QStringLiteral(":kind2"), after.folder ? 0 : 1);
    query.bindValue(QStringLiteral(":id"), after.id);
    query.bindValue(QStringLiteral(":limit"), limit);
    if (journal) {
        query.bindValue(QStringLiteral(":spool"), spool + QLatin1Char('/'));
        query.bindValue(QStringLiteral(":spool2"), spool + QLatin1Char('/'));
    }
    if (!query.exec()) {
        m_error = query.lastError().text();
        return receipts;
    }
    while (query.next()) {
        Receipt receipt;
        receipt.folder = query.value(0).toInt() == 0;
        receipt.id = query.value(1).toLongLong();
        receipt.at = query.value(2).toLongLong();
        receipt.key = query.value(3).toString();
        receipt.file = query.value(4).toString();
        receipt.receiptNumber = query.value(5).toLongLong();
        if (!query.value(6).isNull())
            receipt.totalCents = query.value(6).toLongLong();
        receipt.status = query.value(7).toInt();
        receipt.result = query.value(8).toInt();
        receipts.append(receipt);
    }
    return receipts;
}

bool RequestStore::remove(qint64 id)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("DELETE FROM http_requests WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    return SqliteFile::write(query, &m_error);
}

QList<RequestStore::Entry> RequestStore::unfinished()
{
    QList<Entry> entries;
    if (!m_open)
        return entries;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT %1 FROM http_requests WHERE state <> :done ORDER BY id")
                      .arg(QLatin1String(Columns)));
    query.bindValue(QStringLiteral(":done"), int(Done));
    return entriesOf(query);
}

int RequestStore::purge(int days, const QDateTime& now)
{
    if (!m_open)
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(
        QStringLiteral("DELETE FROM http_requests WHERE state = :done AND created < :limit"));
    query.bindValue(QStringLiteral(":done"), int(Done));
    query.bindValue(QStringLiteral(":limit"), now.addDays(-days).toMSecsSinceEpoch());
    if (!SqliteFile::write(query, &m_error))
        return 0;
    return query.numRowsAffected();
}
