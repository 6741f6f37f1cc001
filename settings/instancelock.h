#pragma once

#include <QString>

// Where a running instance of the program (window or headless service) says that it is
// alive: a lock file per user and instance key, held for the program's lifetime.
namespace InstanceLock {

// "{BEEFDEAD-0497-11d3-A180-00105A27FF" + suffix + "}": suffix "FF" without an instance
// argument, else its first character as a decimal digit (0 for a non-digit) in two
// lower-case hex digits.
QString keyFor(const QString& instanceArg);
QString lockPath(const QString& key);
// The process id of the live program that holds the instance's lock; 0 when none does.
qint64 runningOwner(const QString& instanceArg);

} // namespace InstanceLock
