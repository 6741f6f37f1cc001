#pragma once

#include <cstdint>

// The operating system's part of the stop requests (stopsignals_posix.cpp,
// stopsignals_win.cpp), free of the toolkit so that each system's file builds alone.
// The handler that the system calls does no work of its own: it notes which request came
// and makes a handle ready, which the event loop of app/stopsignals.h watches.
namespace StopSignalsOs {

// Linux: the reading end of a socket pair, readable after a request. Windows: a
// manual-reset event (a HANDLE), signalled after a request.
using Handle = std::intptr_t;
constexpr Handle NoHandle = -1;

// What stopped the process; the first request counts.
enum class Request { None, Terminate, Interrupt, CtrlC, CtrlBreak, Close, LogOff, ShutDown };

// Installs the handlers (once per process; a second call gives the same handle).
// Linux: SIGTERM and SIGINT. Windows: the console's Ctrl+C, Ctrl+Break, close, log-off
// and shut-down. NoHandle when they cannot be installed.
Handle install();

// The first request since install(), or None.
Request request();

// Its name for the log; "" for None.
inline const char* requestName(Request request)
{
    constexpr const char* names[] = {"",           "SIGTERM", "SIGINT",  "Ctrl+C",
                                     "Ctrl+Break", "close",   "log-off", "shut-down"};
    return names[int(request)];
}

} // namespace StopSignalsOs
