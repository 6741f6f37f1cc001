#pragma once

#include <QString>
#include <initializer_list>
#include <mutex>
#include <utility>

class QSqlQuery;

// The SQLite file of the data folder that the run journal and the HTTP request store
// share, one named connection per user: WAL, full synchronous writes, and a wait for the
// other user's writes.
namespace SqliteFile {

// A connection name of its own for `prefix` ("runjournal", "requeststore").
QString connectionName(const char* prefix);
// Opens `path` (and its folder) on `connection`; false with `error` set when it fails.
bool open(const QString& connection, const QString& path, QString* error);
// One statement, in the process's write turn; false with `error` set when it fails.
bool exec(const QString& connection, const QString& sql, QString* error);
// A prepared statement that writes, run in the process's write turn; false with `error`
// set when it fails.
bool write(QSqlQuery& query, QString* error);
void close(const QString& connection);

// The writers of this process take turns on a lock of their own. SQLite's own wait for a
// file that another connection is writing sleeps a millisecond or more each time it finds
// it locked, which a run would wait out between two of the device's exchanges; this lock
// wakes the next writer the moment the last one is done. Writers of other processes are
// still met by the busy timeout.
class WriteTurn
{
public:
    WriteTurn();

private:
    std::unique_lock<std::recursive_mutex> m_lock;
};

// A file written before a column of `table` was kept gets it: each of `columns` is the
// column's name and its definition. False with `error` set when it fails.
bool addMissingColumns(const QString& connection, const char* table,
                       std::initializer_list<std::pair<const char*, const char*>> columns,
                       QString* error);

} // namespace SqliteFile
