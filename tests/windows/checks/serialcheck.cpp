// Checks of the Windows port layer, run under Wine against the emulator by
// tests/windows/tst_windowsport. Usage: serialcheck <check> [port name].
#include "check.h"
#include "device/portpath.h"
#include "device/serial.h"
#include "support/layercases.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

std::string hex(const std::string& bytes)
{
    std::string text;
    char digits[4];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", c);
        text += digits;
    }
    return text;
}

void open(Serial& port, const std::string& name)
{
    const std::string path = PortPath::fallbackPath(name);
    CHECK(port.openDevice(path), "%s: error %d: %s", path.c_str(), port.lastError(),
          Serial::errorText(port.lastError()).c_str());
}

// The identity command (90) with SEQ 0x20 and its checksum, written from the protocol's
// rules: the sum 0x24 + 0x20 + 0x5A + 0x05 = 0x00A3 as "00:3".
const std::string identityFrame("\x01\x24\x20\x5A\x05\x30\x30\x3A\x33\x03", 10);

int identity(const std::string& name)
{
    Serial port;
    open(port, name);
    CHECK(port.configure(19200, 8, 1, 0), "error %d", port.lastError());
    CHECK(port.purge(), "error %d", port.lastError());
    CHECK(port.writeBytes(identityFrame.data(), int(identityFrame.size())), "error %d",
          port.lastError());
    // What is queued comes back at once: a read waits only for its first byte.
    Sleep(300);
    char queued[512];
    const Clock::time_point first = Clock::now();
    const int got = port.readBytes(queued, int(sizeof queued), 1000);
    const long long took = msSince(first);
    CHECK(got > 1 && took < 500, "%d bytes after %lld ms", got, took);
    std::string answer(queued, size_t(got));
    const Clock::time_point start = Clock::now();
    while (answer.back() != '\x03' && msSince(start) < 6000) {
        char byte = 0;
        if (port.readBytes(&byte, 1, 1000) != 1)
            continue;
        answer += byte;
    }
    CHECK(!answer.empty() && answer.back() == '\x03', "no whole answer: %s", hex(answer).c_str());
    say("answer " + hex(answer));
    // Asked again, the answer is left unread and drained away.
    CHECK(port.writeBytes(identityFrame.data(), int(identityFrame.size())), "error %d",
          port.lastError());
    Sleep(300);
    CHECK(port.drainInput(), "error %d", port.lastError());
    char byte = 0;
    CHECK(port.readBytes(&byte, 1, 50) == 0, "left after draining: %02X", byte);
    port.closeDevice(true);
    return 0;
}

int timeouts(const std::string& name)
{
    Serial port;
    open(port, name);
    for (const LayerCases::ReadTimeoutCase& c : LayerCases::readTimeoutCases) {
        char byte = 0;
        const Clock::time_point start = Clock::now();
        const int got = port.readBytes(&byte, 1, c.timeoutMs);
        const long long took = msSince(start);
        CHECK(got == 0, "%s: read %d bytes", c.name, got);
        CHECK(took >= c.timeoutMs - LayerCases::readTimeoutEarlyMs, "%s: back after %lld ms",
              c.name, took);
        CHECK(took <= c.timeoutMs + LayerCases::readTimeoutLateMs, "%s: back after %lld ms", c.name,
              took);
        CHECK(!port.deviceRemoved(), "%s", c.name);
        say(std::string(c.name) + " " + std::to_string(took));
    }
    return 0;
}

// Each rate is applied in turn; the test reads the terminal's speed before it lets the
// program go on.
int bauds(const std::string& name)
{
    Serial port;
    open(port, name);
    for (int baud : Serial::baudTable) {
        CHECK(port.configure(baud, 8, 1, 0), "%d: error %d", baud, port.lastError());
        say("rate " + std::to_string(baud));
        waitForGo();
    }
    for (const LayerCases::BaudIndexCase& c : LayerCases::baudIndexCases)
        CHECK(Serial::baudForIndex(c.index) == c.baud, "%s", c.name);
    port.closeDevice(true);
    return 0;
}

// The exit code when a second open was let through.
constexpr int notRefused = 4;

int secondOpen(const std::string& name)
{
    Serial first;
    open(first, name);
    Serial second;
    const bool refused = !second.openDevice(PortPath::fallbackPath(name));
    if (refused) {
        CHECK(!second.isDeviceOpen(), "second port open");
        CHECK(second.lastError() != 0, "no error");
        say("refused " + std::to_string(second.lastError()) + " " +
            Serial::errorText(second.lastError()));
    } else {
        say("not refused");
        second.closeDevice(false);
    }
    CHECK(first.writeBytes("x", 1), "the first owner lost its port: %d", first.lastError());
    first.closeDevice(true);
    open(second, name);
    second.closeDevice(true);
    return refused ? 0 : notRefused;
}

// The test ends the emulator while this program waits in its reads.
int removal(const std::string& name)
{
    Serial port;
    open(port, name);
    say("open");
    const Clock::time_point start = Clock::now();
    while (!port.deviceRemoved() && msSince(start) < 10000) {
        char byte = 0;
        port.readBytes(&byte, 1, 1000);
    }
    CHECK(port.deviceRemoved(), "no removal seen, last error %d", port.lastError());
    say("removed " + std::to_string(port.lastError()) + " after " + std::to_string(msSince(start)));
    port.closeDevice(false);
    CHECK(!port.isDeviceOpen(), "still open");
    return 0;
}

struct BadName
{
    const char* name;
    const char* why;
};

// Names that reach no port: each open fails, and nothing stays open.
constexpr BadName badNames[] = {
    {"COM99", "a COM port beyond COM9 that does not exist"},
    {"COM10", "COM10 without a mapping"},
    {"NUL", "a device that is no serial port"},
    {"C:\\windows\\win.ini", "a file"},
    {"C:\\windows", "a folder"},
    {"Nowhere (COM77)", "a friendly name of a missing port"},
};

struct WindowsPath
{
    const char* name;
    const char* path;
};

// Windows-only rules beside the shared table.
constexpr WindowsPath windowsPaths[] = {
    {"\\\\.\\COM3", "\\\\.\\COM3"},
    {"Bluetooth link (\\\\.\\COM4)", "\\\\.\\COM4"},
    {"COM123", "\\\\.\\COM123"},
};

int names()
{
    for (const LayerCases::PortPathCase& c : LayerCases::portPathCases)
        CHECK(PortPath::fallbackPath(c.name) == c.windowsPath, "%s -> %s", c.name,
              PortPath::fallbackPath(c.name).c_str());
    for (const WindowsPath& c : windowsPaths)
        CHECK(PortPath::fallbackPath(c.name) == c.path, "%s -> %s", c.name,
              PortPath::fallbackPath(c.name).c_str());
    for (const BadName& bad : badNames) {
        Serial port;
        const bool opened = port.openDevice(PortPath::fallbackPath(bad.name));
        CHECK(!opened, "%s (%s) opened", bad.name, bad.why);
        CHECK(!port.isDeviceOpen(), "%s", bad.name);
        CHECK(port.lastError() != 0, "%s: no error", bad.name);
        say(std::string(bad.name) + ": " + std::to_string(port.lastError()) + " " +
            Serial::errorText(port.lastError()));
    }
    // The open errors the link retries or explains.
    CHECK(Serial::isBluetoothTransient(59) && Serial::isBluetoothTransient(1168), "bluetooth");
    CHECK(!Serial::isBluetoothTransient(ERROR_FILE_NOT_FOUND), "bluetooth");
    CHECK(Serial::isUsbNotFunctioning(ERROR_GEN_FAILURE), "usb");
    CHECK(!Serial::errorText(ERROR_GEN_FAILURE).empty(), "no text");
    return 0;
}

int closedPort()
{
    Serial port;
    char byte = 0;
    CHECK(port.readBytes(&byte, 1, 10) == 0, "read");
    CHECK(!port.writeBytes("x", 1), "write");
    CHECK(!port.purge(), "purge");
    CHECK(!port.drainInput(), "drain");
    CHECK(!port.configure(9600, 8, 1, 0), "configure");
    port.closeDevice(true);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string check = argc > 1 ? argv[1] : "";
    const std::string port = argc > 2 ? argv[2] : "COM1";
    if (check == "identity")
        return identity(port);
    if (check == "timeouts")
        return timeouts(port);
    if (check == "bauds")
        return bauds(port);
    if (check == "second")
        return secondOpen(port);
    if (check == "removal")
        return removal(port);
    if (check == "names")
        return names();
    if (check == "closed")
        return closedPort();
    std::fprintf(stderr, "usage: serialcheck identity|timeouts|bauds|second|removal|names|closed "
                         "[port name]\n");
    return 2;
}
