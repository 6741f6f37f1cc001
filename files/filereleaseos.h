#pragma once

#include <string>

// The operating system's part of the release check (filerelease_posix.cpp,
// filerelease_win.cpp), with plain UTF-8 paths so that each system's file builds without
// the toolkit. files/filerelease.h puts them together.
namespace FileReleaseOs {

enum class State { Released, Held, Unknown };

// The exact test. Linux: a write lease on the file, taken and released at once, which
// succeeds only when no other process has the file open; Unknown when the lease cannot
// be taken for another reason (another user's file without CAP_LEASE, a file system
// without leases). Windows: an open for writing that allows no sharing; Held when it
// fails with a sharing violation, Unknown on any other failure (no write access).
State exclusiveTest(const std::string& path);

// The fallback when the exact test cannot tell: whether some other process has the file
// open. Linux: a process this one may inspect (/proc/<pid>/fd). Windows: an open for
// reading that refuses other writers fails, so a writer still has it.
bool openElsewhere(const std::string& path);

} // namespace FileReleaseOs
