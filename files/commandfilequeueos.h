#pragma once

#include <functional>
#include <string>

// The operating system's part of the command-file queue's names
// (commandfilequeue_posix.cpp, commandfilequeue_win.cpp), in plain strings so that each
// system's file builds without the toolkit. files/commandfilequeue.h uses them.
namespace CommandFileQueueOs {

// Whether the file system tells names apart by case: Linux yes, Windows no.
bool caseSensitive();

// Calls `take` with each name in `folder` as the system stores it, where names are bytes
// whose decoding the caller must check (Linux). Windows stores names as UTF-16, which the
// toolkit carries whole, so every name is valid there and none is given.
void forEachByteName(const std::string& folder,
                     const std::function<void(const std::string&)>& take);

} // namespace CommandFileQueueOs
