// Checks of the Windows stop requests, run under Wine by tests/windows:
//   stopcheck wait          installs the handler, prints "watching", waits for the first
//                           request as the event loop does and prints "stop NAME" once
//   stopcheck send c|break|break-console
//                           starts "stopcheck wait", sends it Ctrl+C or Ctrl+Break twice
//                           and passes on what it printed
#include "app/stopsignalsos.h"
#include "check.h"

#include <windows.h>

#include <string>

namespace {

constexpr DWORD requestWaitMs = 20000;
// Long enough for a second request to arrive and show it changes nothing.
constexpr DWORD secondRequestMs = 500;

int wait()
{
    const StopSignalsOs::Handle handle = StopSignalsOs::install();
    CHECK(handle != StopSignalsOs::NoHandle, "not installed: error %lu", GetLastError());
    CHECK(StopSignalsOs::install() == handle, "a second install gave another handle");
    CHECK(StopSignalsOs::request() == StopSignalsOs::Request::None, "a request before any");
    say("watching");
    const HANDLE event = HANDLE(handle);
    CHECK(WaitForSingleObject(event, requestWaitMs) == WAIT_OBJECT_0, "no request came");
    const StopSignalsOs::Request first = StopSignalsOs::request();
    say(std::string("stop ") + StopSignalsOs::requestName(first));
    // The handler ran on a thread of its own, and the process is still here to stop in
    // order; a later request neither replaces the first nor ends the process.
    Sleep(secondRequestMs);
    CHECK(StopSignalsOs::request() == first, "the first request was replaced");
    say("stopped");
    return 0;
}

BOOL WINAPI ignoreRequest(DWORD)
{
    return TRUE;
}

std::string readAll(HANDLE pipe)
{
    std::string text;
    char buffer[256];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    return text;
}

int send(const std::string& kind)
{
    const DWORD type = kind == "c" ? CTRL_C_EVENT : CTRL_BREAK_EVENT;
    // Ctrl+C reaches only the whole console (group 0), this process too; Ctrl+Break goes
    // to the child's own group, or with "break-console" to the whole console as well.
    const bool ownGroup = kind == "break";
    // The requests travel through a console, which a program started from pipes lacks:
    // it gets one of its own, which the child shares. Refused when there already is one.
    const bool ownConsole = AllocConsole();
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    CHECK(CreatePipe(&readEnd, &writeEnd, &inherit, 0), "no pipe: %lu", GetLastError());
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring line = std::wstring(L"\"") + program + L"\" wait";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION child{};
    CHECK(CreateProcessW(program, line.data(), nullptr, nullptr, TRUE,
                         ownGroup ? CREATE_NEW_PROCESS_GROUP : 0, nullptr, nullptr, &startup,
                         &child),
          "not started: %lu", GetLastError());
    CloseHandle(writeEnd);
    // The child's first line says it watches.
    std::string text;
    char c = 0;
    DWORD got = 0;
    while (text.find('\n') == std::string::npos && ReadFile(readEnd, &c, 1, &got, nullptr) && got)
        text += c;
    CHECK(text.rfind("watching", 0) == 0, "the child said: %s", text.c_str());
    if (!ownGroup)
        SetConsoleCtrlHandler(ignoreRequest, TRUE);
    const DWORD group = ownGroup ? child.dwProcessId : 0;
    for (int i = 0; i < 2; ++i) {
        CHECK(GenerateConsoleCtrlEvent(type, group), "not sent: error %lu", GetLastError());
        Sleep(100);
    }
    text += readAll(readEnd);
    CHECK(WaitForSingleObject(child.hProcess, requestWaitMs) == WAIT_OBJECT_0, "child runs on");
    DWORD code = 0;
    GetExitCodeProcess(child.hProcess, &code);
    std::printf("%s%s", ownConsole ? "own console\n" : "", text.c_str());
    std::fflush(stdout);
    CHECK(code == 0, "the child ended with %lu", code);
    // A console may show the lines in its own way: the check reads them here.
    const std::string stop =
        std::string("stop ") + (type == CTRL_C_EVENT ? "Ctrl+C" : "Ctrl+Break");
    CHECK(text.find(stop + "\r\nstopped") != std::string::npos ||
              text.find(stop + "\nstopped") != std::string::npos,
          "not stopped once by %s", stop.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string check = argc > 1 ? argv[1] : "";
    if (check == "wait")
        return wait();
    if (check == "send" && argc > 2)
        return send(argv[2]);
    std::fprintf(stderr, "usage: stopcheck wait | send c|break|break-console\n");
    return 2;
}
