#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

// The SQLite file of the data folder that the run journal and the HTTP request store
// share, one named connection per user: WAL, full synchronous writes, and a wait for the
// other user's writes.
namespace SqliteFile {

// A connection name of its own for `prefix` ("runjournal", "requeststore").
QString connectionName(const char* prefix);
// Opens `path` (and its folder) on `connection`; false with `error` set when it fails.
bool open(const QString& connection, const QString& path, QString* error);
// One statement; false with `error` set when it fails.
bool exec(const QString& connection, const QString& sql, QString* error);
void close(const QString& connection);
// A file written before a column of `table` was kept gets it: each of `columns` is the
// column's name and its definition. False with `error` set when it fails.
bool addMissingColumns(const QString& connection, const char* table,
                       std::initializer_list<std::pair<const char*, const char*>> columns,
                       QString* error);

} // namespace SqliteFile
