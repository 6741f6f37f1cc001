#pragma once

#include <functional>
#include <string>

// The operating system's part of the command-file queue's names and of the watch on its
// folder (commandfilequeue_posix.cpp, commandfilequeue_win.cpp), in plain strings so that
// each system's file builds without the toolkit. files/commandfilequeue.h and
// files/folderwatch.h use them.
namespace CommandFileQueueOs {

// Whether the file system tells names apart by case: Linux yes, Windows no.
bool caseSensitive();

// Calls `take` with each name in `folder` as the system stores it, where names are bytes
// whose decoding the caller must check (Linux). Windows stores names as UTF-16, which the
// toolkit carries whole, so every name is valid there and none is given.
void forEachByteName(const std::string& folder,
                     const std::function<void(const std::string&)>& take);

// Whether `folder` lies on another computer's file system (a network share, or a user
// space file system that may be one), whose changes made elsewhere send no event here.
bool remoteFolder(const std::string& folder);

// Windows: the system's change notification of a folder, signalled when a name in it
// comes, goes or is renamed, or a file's size or time changes. Linux takes the same from
// the toolkit's watcher (inotify), which needs nothing of this layer.
struct FolderNotification
{
    void* handle = nullptr; // a waitable handle; null when the folder is not watched
    unsigned long error = 0;
};
FolderNotification watchFolder(const std::string& folder);
// After a signal: arms the notification for the next change; false when the folder is
// no longer watched (it went away).
bool watchNext(const FolderNotification& notification);
void unwatchFolder(FolderNotification& notification);

} // namespace CommandFileQueueOs
