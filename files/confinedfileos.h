#pragma once

#include <string>

// The operating system's part of the confined open (confinedfile_posix.cpp,
// confinedfile_win.cpp), with plain UTF-8 paths so that each system's file builds without
// the toolkit. files/confinedfile.h wraps the descriptor in a file object.
namespace ConfinedFileOs {

enum class Access { Read, Write };

// Opens `name`, a single path component, in `folder` without following a link in the
// name: for writing it is created when missing and emptied when it is a regular file of
// that folder with no other link; anything else is refused and left as it is. Returns a
// C runtime file descriptor (on Windows one made from the handle), or -1 with `error`
// saying why in UTF-8. Linux: openat on the folder with O_NOFOLLOW. Windows: CreateFileW
// with FILE_FLAG_OPEN_REPARSE_POINT; reparse points (symbolic links, junctions), folders,
// devices, files with more hard links and a file whose final path lies in another folder
// are refused.
int open(const std::string& folder, const std::string& name, Access access, std::string& error);

// Closes a descriptor that open() gave and nobody took over.
void close(int fd);

// Makes what was written through `fd` durable on the disk (fsync, _commit); false with
// `error` when the system refuses.
bool sync(int fd, std::string& error);

} // namespace ConfinedFileOs
