#pragma once

#include <QFile>
#include <QString>

// Opening one name inside a folder that the caller has already checked, without
// following a symbolic link in the name itself: a link or a hard link planted in the
// folder must not turn a write into the overwriting of a file elsewhere.
namespace ConfinedFile {

// Opens `name` (a single path component) in `folder` for writing: created when missing,
// emptied when it is a regular file that has no other link. Anything else under that
// name (a symbolic link, even a dangling one, a folder, a pipe, a device, a file linked
// from elsewhere) is refused and left as it is; `error` then says why.
bool openForWriting(const QString& folder, const QString& name, QFile& file, QString& error);

// Opens it for reading, under the same rules.
bool openForReading(const QString& folder, const QString& name, QFile& file, QString& error);

// Writes out the file's buffer and makes it durable on the disk; false with `error`.
bool flushToDisk(QFile& file, QString& error);

} // namespace ConfinedFile
