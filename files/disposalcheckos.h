#pragma once

#include <string>

// The operating system's part of the disposal check (disposalcheck_posix.cpp,
// disposalcheck_win.cpp), with plain UTF-8 paths so that each system's file builds without
// the toolkit. files/disposalcheck.h makes the operator's texts.
namespace DisposalCheckOs {

enum class Removal {
    Possible,
    // The file or its folder cannot be looked at.
    Unexaminable,
    // Linux: the folder takes no changes from this user.
    FolderNotWritable,
    // Linux: another user's file in a folder with the sticky bit.
    StickyFolder,
    // Windows: the file's read-only attribute is set.
    ReadOnly,
    // Windows: neither the file nor its folder lets this user delete it.
    NoDeleteRight,
};

// Whether this process may remove `file` from `folder`, the folder it lies in.
// Linux: stat of both, access() to the folder, the sticky-bit rule. Windows: the file's
// attributes, then an open with DELETE access (granted by the file's right to delete it or
// the folder's right to delete children), closed at once.
Removal removal(const std::string& file, const std::string& folder);

// Whether this process may create and remove files in `folder`. Linux: access() for write
// and search. Windows: a probe file created and deleted, since the folder's rights decide.
bool folderTakesChanges(const std::string& folder);

// Whether this process may write the existing `file`.
bool fileWritable(const std::string& file);

} // namespace DisposalCheckOs
