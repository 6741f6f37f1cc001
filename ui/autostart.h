#pragma once

#include <QString>

// The entry that starts the program with the user's log-on, one per instance
// argument, launching "<program> <instance> autorun"; the system's part is
// ui/autostartentry.h.
namespace Autostart {

// Where the entry of an instance lives; empty when the user's folder is not known.
QString startupShortcutPath(const QString& instanceArg);

// Creates the entry for this program unless it exists already (an existing entry is
// never rewritten). False when there is no folder or the entry cannot be written.
bool createStartupShortcut(const QString& instanceArg);

// Deletes the entry of this instance when it exists. False when there is no folder or
// an existing entry cannot be deleted.
bool removeStartupShortcut(const QString& instanceArg);

// The command line the entry runs, in the entry's quoting.
QString startupCommandLine(const QString& program, const QString& instanceArg);

} // namespace Autostart
