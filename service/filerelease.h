#pragma once

#include <QString>

// Whether the writer of a command file has let go of it. The command-file service
// takes a file only once no other process has it open, so a host that is still writing
// never sees its file half read.
namespace FileRelease {

enum class State { Released, Held, Unknown };

// The exact test: a write lease on the file, taken and released at once. It succeeds
// only when no other process has the file open. Unknown when the lease cannot be
// taken for another reason (the file belongs to another user and the process lacks
// CAP_LEASE, or the file system has no leases).
State leaseTest(const QString& path);

// The fallback when the lease test cannot tell: true when a process this one may
// inspect (/proc/<pid>/fd) has the file open.
bool openElsewhere(const QString& path);

// Seconds the file must have been left unchanged before the fallback takes it: a
// writer that cannot be inspected (another user's process) holds its file as long as
// it keeps writing to it, and a file is never held for ever.
constexpr int QuietSeconds = 2;

// Lease test; when it cannot tell, the file counts as released once no inspectable
// process has it open and it has not been modified for QuietSeconds.
bool isReleased(const QString& path);

} // namespace FileRelease
