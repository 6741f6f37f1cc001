#pragma once

#include "files/filereleaseos.h"

#include <QString>

// Whether the writer of a command file has let go of it. The command-file service
// takes a file only once no other process has it open, so a host that is still writing
// never sees its file half read.
namespace FileRelease {

using State = FileReleaseOs::State;

// The exact test of this system (files/filereleaseos.h).
State leaseTest(const QString& path);

// The fallback when the exact test cannot tell: true when another process this one may
// see has the file open.
bool openElsewhere(const QString& path);

// Seconds the file must have been left unchanged before the fallback takes it: a
// writer that cannot be inspected (another user's process) holds its file as long as
// it keeps writing to it, and a file is never held for ever.
constexpr int QuietSeconds = 2;

// Exact test; when it cannot tell, the file counts as released once no process seen
// has it open and it has not been modified for QuietSeconds.
bool isReleased(const QString& path);

} // namespace FileRelease
