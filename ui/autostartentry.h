#pragma once

#include <string>

// The operating system's part of autostart (autostart_posix.cpp, autostart_win.cpp): the
// entry that starts the program with the user's log-on, one per instance argument, with
// plain UTF-8 strings so that each system's file builds without the toolkit.
// ui/autostart.h is its face for the window.
namespace AutostartEntry {

// Where the entry of an instance lives; empty when the user's folder is not known.
// Linux: $XDG_CONFIG_HOME/autostart/Tillor<instance>.desktop. Windows: the shell link
// Tillor<instance>.lnk in the user's start-up folder.
std::string path(const std::string& instanceArg);

// Creates the entry that runs `program` with "<instance> autorun", unless it exists
// already (an existing entry is never rewritten). False when there is no folder or the
// entry cannot be written.
bool create(const std::string& instanceArg, const std::string& program);

// Deletes the entry of this instance when it exists. False when there is no folder or an
// existing entry cannot be deleted.
bool remove(const std::string& instanceArg);

// The command line the entry runs, in the entry's quoting.
std::string commandLine(const std::string& program, const std::string& instanceArg);

} // namespace AutostartEntry
