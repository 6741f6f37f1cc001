#include "journal/sqlitefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <atomic>

namespace SqliteFile {

namespace {

std::recursive_mutex& writeLock()
{
    static std::recursive_mutex lock;
    return lock;
}

} // namespace

WriteTurn::WriteTurn() : m_lock(writeLock()) {}

QString connectionName(const char* prefix)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(counter.fetch_add(1));
}

bool open(const QString& connection, const QString& path, QString* error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    // The file is shared by two users: wait for the other's writes.
    return exec(connection, QStringLiteral("PRAGMA busy_timeout=5000"), error) &&
           exec(connection, QStringLiteral("PRAGMA journal_mode=WAL"), error) &&
           exec(connection, QStringLiteral("PRAGMA synchronous=FULL"), error);
}

bool exec(const QString& connection, const QString& sql, QString* error)
{
    const WriteTurn turn;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (query.exec(sql))
        return true;
    *error = query.lastError().text();
    return false;
}

bool write(QSqlQuery& query, QString* error)
{
    const WriteTurn turn;
    if (query.exec())
        return true;
    *error = query.lastError().text();
    return false;
}

bool addMissingColumns(const QString& connection, const char* table,
                       std::initializer_list<std::pair<const char*, const char*>> columns,
                       QString* error)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table)))) {
        *error = query.lastError().text();
        return false;
    }
    QStringList present;
    while (query.next())
        present << query.value(1).toString();
    for (const auto& [name, definition] : columns) {
        if (!present.contains(QLatin1String(name)) &&
            !exec(connection,
                  QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                      .arg(QLatin1String(table), QLatin1String(definition)),
                  error))
            return false;
    }
    return true;
}

void close(const QString& connection)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace SqliteFile
