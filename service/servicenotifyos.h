#pragma once

#include <cstdint>
#include <string>

// The service manager's side of the headless service (servicenotify_posix.cpp,
// servicenotify_win.cpp), in plain strings so that each system's file builds without the
// toolkit. On Linux it speaks systemd's notification protocol through libsystemd where
// the build found it; without a service manager, and on Windows, it does nothing.
namespace ServiceNotifyOs {

// Whether a service manager listens for notifications (NOTIFY_SOCKET).
bool managerListens();

// Sends `state`, newline-separated assignments such as "READY=1\nSTATUS=idle"; false
// when nobody listens or the message cannot be sent.
bool notify(const std::string& state);

// The watchdog interval the manager asks for, in microseconds; 0 without a watchdog.
uint64_t watchdogIntervalUsec();

// Whether standard error goes to the journal (JOURNAL_STREAM names its file), so that a
// line may begin with a syslog priority such as "<4>".
bool stderrIsJournal();

} // namespace ServiceNotifyOs
