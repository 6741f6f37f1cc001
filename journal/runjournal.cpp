#include "journal/runjournal.h"

#include "journal/sqlitefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <unistd.h>

namespace {

constexpr int SchemaVersion = 1;
// Exit code of the crash seam, distinct from every exit code of the program.
constexpr int SeamExitCode = 86;

// Tables. `runs.origin` tells what was run ("file": a command file, "http": an HTTP
// request; `source` is the path of its command file); `closed_receipt` is the device's
// number of the last receipt the run closed, -1 when unknown. Times are UTC milliseconds.
const char* const schema[] = {
    "CREATE TABLE IF NOT EXISTS runs ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " origin TEXT NOT NULL,"
    " source TEXT NOT NULL,"
    " size INTEGER NOT NULL,"
    " modified INTEGER NOT NULL,"
    " digest BLOB NOT NULL,"
    " state INTEGER NOT NULL,"
    " receipt_before INTEGER NOT NULL DEFAULT -1,"
    " closings INTEGER NOT NULL DEFAULT 0,"
    " lines_at_close INTEGER NOT NULL DEFAULT 0,"
    " closed_receipt INTEGER NOT NULL DEFAULT -1,"
    " answer TEXT NOT NULL DEFAULT '',"
    " started INTEGER NOT NULL,"
    " changed INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS runs_source ON runs (origin, source, state)",
    "CREATE TABLE IF NOT EXISTS run_lines ("
    " run INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE,"
    " seq INTEGER NOT NULL,"
    " result INTEGER NOT NULL,"
    " source BLOB NOT NULL,"
    " answer BLOB NOT NULL,"
    " PRIMARY KEY (run, seq))",
};

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

FileIdentity FileIdentity::of(const QString& path)
{
    FileIdentity identity;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return identity;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return identity;
    const QFileInfo info(file);
    identity.path = info.absoluteFilePath();
    identity.size = info.size();
    identity.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    identity.digest = hash.result();
    return identity;
}

QString RunJournal::defaultPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/runs.sqlite");
}

RunJournal::RunJournal(const QString& path)
    : m_path(path), m_connection(SqliteFile::connectionName("runjournal"))
{
#ifdef TILLOR_TEST_HOOKS
    // Test hook, in test builds only: TILLOR_EXIT_AFTER_COMMIT names a commit point
    // ("opening", "before-closing", "closing", "voided", "answer", "disposal") or
    // "line:N" (after the N-th answer line); the process ends at once right after it, as
    // a crash there would.
    m_exitAfter = qgetenv("TILLOR_EXIT_AFTER_COMMIT");
#endif

    // The schema is settled in one turn: the request store may be opened meanwhile.
    const SqliteFile::WriteTurn turn;
    m_open = SqliteFile::open(m_connection, path, &m_error) &&
             exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    for (const char* statement : schema)
        m_open = m_open && exec(QString::fromLatin1(statement));
    m_open =
        m_open && SqliteFile::addMissingColumns(
                      m_connection, "runs",
                      {{"closed_receipt", "closed_receipt INTEGER NOT NULL DEFAULT -1"}}, &m_error);
    m_open = m_open && exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion));
    // The journal tells what was sold: readable by its owner only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

RunJournal::~RunJournal()
{
    m_insertLine.reset(); // before its connection goes
    SqliteFile::close(m_connection);
}

bool RunJournal::exec(const QString& sql)
{
    return SqliteFile::exec(m_connection, sql, &m_error);
}

// Every write says which it is: FULL, synced before it returns (a commit point and every
// write outside a run), or NORMAL, made durable by the next commit point. The mode is set
// only when it changes.
void RunJournal::synchronous(bool full)
{
    if (m_full != full && exec(full ? QStringLiteral("PRAGMA synchronous=FULL")
                                    : QStringLiteral("PRAGMA synchronous=NORMAL")))
        m_full = full;
}

// One statement on the current run; `sync` makes it a commit point.
bool RunJournal::update(const QString& sql, bool sync)
{
    if (!m_open || m_current < 0)
        return false;
    synchronous(sync);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(sql);
    query.bindValue(QStringLiteral(":id"), m_current);
    query.bindValue(QStringLiteral(":now"), nowMs());
    return SqliteFile::write(query, &m_error);
}

void RunJournal::commitPoint(const char* name)
{
    if (!m_exitAfter.isEmpty() && m_exitAfter == name)
        ::_exit(SeamExitCode);
}

bool RunJournal::begin(const FileIdentity& file, const QString& answerPath)
{
    m_current = -1;
    m_lineCount = 0;
    if (!m_open)
        return false;
    synchronous(false);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral(
        "INSERT INTO runs (origin, source, size, modified, digest, state, answer, started,"
        " changed) VALUES (:origin, :source, :size, :modified, :digest, :state, :answer,"
        " :now, :now)"));
    query.bindValue(QStringLiteral(":origin"), m_origin);
    query.bindValue(QStringLiteral(":source"), file.path);
    query.bindValue(QStringLiteral(":size"), file.size);
    query.bindValue(QStringLiteral(":modified"), file.modifiedMs);
    query.bindValue(QStringLiteral(":digest"), file.digest);
    query.bindValue(QStringLiteral(":state"), int(Started));
    // A null text would be bound as NULL.
    query.bindValue(QStringLiteral(":answer"),
                    answerPath.isNull() ? QStringLiteral("") : answerPath);
    query.bindValue(QStringLiteral(":now"), nowMs());
    const bool done = SqliteFile::write(query, &m_error);
    if (done)
        m_current = query.lastInsertId().toLongLong();
    return done;
}

void RunJournal::receiptOpening(qint64 lastReceiptNumber)
{
    update(QStringLiteral("UPDATE runs SET state = %1, receipt_before = %2, changed = :now"
                          " WHERE id = :id")
               .arg(int(ReceiptOpening))
               .arg(lastReceiptNumber),
           true);
    commitPoint("opening");
}

void RunJournal::receiptVoiding()
{
    update(QStringLiteral("UPDATE runs SET state = %1, changed = :now WHERE id = :id")
               .arg(int(ReceiptVoiding)),
           true);
}

void RunJournal::receiptVoided()
{
    // Back to the state before the opening: a closing of an earlier receipt of the
    // run still counts.
    update(QStringLiteral("UPDATE runs SET state = CASE WHEN closings > 0 THEN %1 ELSE %2 END,"
                          " changed = :now WHERE id = :id")
               .arg(int(ReceiptClosed))
               .arg(int(Started)),
           true);
    commitPoint("voided");
}

void RunJournal::receiptClosing()
{
    // Without a sync of its own: the receipt number read before the opening tells a
    // closed receipt after a power loss as well; this entry makes it exact after a crash.
    update(QStringLiteral("UPDATE runs SET state = %1, changed = :now WHERE id = :id")
               .arg(int(ReceiptClosing)),
           false);
    commitPoint("before-closing");
}

void RunJournal::receiptClosed()
{
    // The device numbers each receipt one after the last: the number read before the
    // opening tells the closed receipt's own.
    update(QStringLiteral("UPDATE runs SET state = %1, closings = closings + 1,"
                          " lines_at_close = %2, closed_receipt = CASE WHEN receipt_before >= 0"
                          " THEN receipt_before + 1 ELSE -1 END, changed = :now WHERE id = :id")
               .arg(int(ReceiptClosed))
               .arg(m_lineCount),
           true);
    commitPoint("closing");
}

void RunJournal::line(int result, const QByteArray& source, const QByteArray& answer)
{
    if (!m_open || m_current < 0)
        return;
    synchronous(false);
    if (!m_insertLine) {
        m_insertLine = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_connection, false));
        m_insertLine->prepare(QStringLiteral("INSERT INTO run_lines (run, seq, result, source,"
                                             " answer) VALUES (:id, :seq, :result, :source,"
                                             " :answer)"));
    }
    QSqlQuery& query = *m_insertLine;
    query.bindValue(QStringLiteral(":id"), m_current);
    query.bindValue(QStringLiteral(":seq"), m_lineCount);
    query.bindValue(QStringLiteral(":result"), result);
    query.bindValue(QStringLiteral(":source"), source);
    query.bindValue(QStringLiteral(":answer"), answer);
    if (SqliteFile::write(query, &m_error))
        ++m_lineCount;
    query.finish(); // kept prepared, holding nothing
    if (m_exitAfter.startsWith("line:") && m_exitAfter.mid(5).toInt() == m_lineCount)
        ::_exit(SeamExitCode);
}

void RunJournal::answerPublished()
{
    update(QStringLiteral("UPDATE runs SET state = %1, changed = :now WHERE id = :id")
               .arg(int(AnswerPublished)),
           true);
    commitPoint("answer");
}

void RunJournal::disposed()
{
    // Without a sync of its own: the removal itself is what counts. Should this entry be
    // lost with a power failure, the published entry has the file disposed of again
    // (it is gone, or its removal was lost as well and it is removed), never run.
    update(QStringLiteral("UPDATE runs SET state = %1, changed = :now WHERE id = :id")
               .arg(int(Disposed)),
           false);
    commitPoint("disposal");
    m_current = -1;
}

void RunJournal::resume(qint64 id)
{
    m_current = id;
    m_lineCount = 0;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM run_lines WHERE run = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (query.exec() && query.next())
        m_lineCount = query.value(0).toInt();
}

void RunJournal::setState(qint64 id, State state)
{
    if (!m_open)
        return;
    synchronous(true);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("UPDATE runs SET state = :state, changed = :now WHERE id = :id"));
    query.bindValue(QStringLiteral(":state"), int(state));
    query.bindValue(QStringLiteral(":now"), nowMs());
    query.bindValue(QStringLiteral(":id"), id);
    SqliteFile::write(query, &m_error);
}

QSet<QString> RunJournal::unfinishedSources()
{
    QSet<QString> sources;
    if (!m_open)
        return sources;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral(
        "SELECT DISTINCT source FROM runs WHERE origin = :origin AND state < :finished"));
    query.bindValue(QStringLiteral(":origin"), m_origin);
    query.bindValue(QStringLiteral(":finished"), int(Disposed));
    if (query.exec()) {
        while (query.next())
            sources.insert(query.value(0).toString());
    }
    return sources;
}

std::optional<RunJournal::Run> RunJournal::unfinished(const FileIdentity& file)
{
    if (!m_open)
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "SELECT id, state, receipt_before, closings, lines_at_close, answer FROM runs"
        " WHERE origin = :origin AND source = :source AND size = :size AND modified = :modified"
        " AND digest = :digest AND state < :finished ORDER BY id DESC LIMIT 1"));
    query.bindValue(QStringLiteral(":origin"), m_origin);
    query.bindValue(QStringLiteral(":source"), file.path);
    query.bindValue(QStringLiteral(":size"), file.size);
    query.bindValue(QStringLiteral(":modified"), file.modifiedMs);
    query.bindValue(QStringLiteral(":digest"), file.digest);
    query.bindValue(QStringLiteral(":finished"), int(Disposed));
    if (!query.exec() || !query.next())
        return std::nullopt;
    Run run;
    run.id = query.value(0).toLongLong();
    run.file = file;
    run.state = State(query.value(1).toInt());
    run.receiptBefore = query.value(2).toLongLong();
    run.closings = query.value(3).toInt();
    run.linesAtClose = query.value(4).toInt();
    run.answerPath = query.value(5).toString();

    QSqlQuery lines(db);
    lines.prepare(QStringLiteral(
        "SELECT result, source, answer FROM run_lines WHERE run = :id ORDER BY seq"));
    lines.bindValue(QStringLiteral(":id"), run.id);
    if (lines.exec()) {
        while (lines.next())
            run.lines.append({lines.value(0).toInt(), lines.value(1).toByteArray(),
                              lines.value(2).toByteArray()});
    }
    return run;
}

int RunJournal::purge(int days, const QDateTime& now)
{
    if (!m_open)
        return 0;
    synchronous(true);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("DELETE FROM runs WHERE state >= :finished AND changed < :limit"));
    query.bindValue(QStringLiteral(":finished"), int(Disposed));
    query.bindValue(QStringLiteral(":limit"), now.toMSecsSinceEpoch() - qint64(days) * 86400000);
    if (!SqliteFile::write(query, &m_error))
        return 0;
    return query.numRowsAffected();
}

QList<RunJournal::Run> RunJournal::runs()
{
    QList<Run> all;
    if (!m_open)
        return all;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("SELECT id, source, size, modified, digest, state,"
                                   " receipt_before, closings, lines_at_close, answer FROM runs"
                                   " ORDER BY id")))
        return all;
    while (query.next()) {
        Run run;
        run.id = query.value(0).toLongLong();
        run.file.path = query.value(1).toString();
        run.file.size = query.value(2).toLongLong();
        run.file.modifiedMs = query.value(3).toLongLong();
        run.file.digest = query.value(4).toByteArray();
        run.state = State(query.value(5).toInt());
        run.receiptBefore = query.value(6).toLongLong();
        run.closings = query.value(7).toInt();
        run.linesAtClose = query.value(8).toInt();
        run.answerPath = query.value(9).toString();
        all.append(run);
    }
    return all;
}
