#include "app/stopsignalsos.h"

#include <windows.h>

#include <atomic>

namespace StopSignalsOs {

namespace {

HANDLE stopEvent = nullptr;
std::atomic<int> firstRequest{int(Request::None)};

Request requestOf(DWORD type)
{
    switch (type) {
    case CTRL_C_EVENT:
        return Request::CtrlC;
    case CTRL_BREAK_EVENT:
        return Request::CtrlBreak;
    case CTRL_CLOSE_EVENT:
        return Request::Close;
    case CTRL_LOGOFF_EVENT:
        return Request::LogOff;
    case CTRL_SHUTDOWN_EVENT:
        return Request::ShutDown;
    default:
        return Request::None;
    }
}

// Runs on a thread the system starts for the request: it only notes the request and
// wakes the event loop.
BOOL WINAPI onControl(DWORD type)
{
    const Request request = requestOf(type);
    if (request == Request::None)
        return FALSE;
    int none = int(Request::None);
    firstRequest.compare_exchange_strong(none, int(request));
    SetEvent(stopEvent);
    // The system ends the process as soon as the handler returns from these; waiting
    // here gives the event loop the time the system allows for an orderly stop. The
    // process's own end then ends this thread.
    if (request == Request::Close || request == Request::LogOff || request == Request::ShutDown)
        Sleep(INFINITE);
    return TRUE;
}

} // namespace

Handle install()
{
    if (!stopEvent) {
        stopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!stopEvent)
            return NoHandle;
        // A process started in a group of its own has Ctrl+C turned off: it asks to stop
        // like any other request.
        SetConsoleCtrlHandler(nullptr, FALSE);
        if (!SetConsoleCtrlHandler(onControl, TRUE)) {
            CloseHandle(stopEvent);
            stopEvent = nullptr;
            return NoHandle;
        }
    }
    return Handle(stopEvent);
}

Request request()
{
    return Request(firstRequest.load());
}

} // namespace StopSignalsOs
