#pragma once

// Behaviour of the operating-system layers that is the same on every system, as tables
// shared by the Linux tests and the Windows check programs, so the two cannot drift
// apart. Plain C++: the Windows programs are built without the toolkit.
namespace LayerCases {

struct BaudIndexCase
{
    const char* name;
    int index;
    int baud;
};

// Device/BaudIndex -> rate; outside the table the default rate.
constexpr BaudIndexCase baudIndexCases[] = {
    {"first", 0, 300},       {"9600", 5, 9600}, {"last", 9, 115200}, {"past the table", 10, 19200},
    {"negative", -1, 19200},
};

struct ReadTimeoutCase
{
    const char* name;
    int timeoutMs;
};

// A read on a silent line returns nothing after its time-out: not before it (less a
// timer tick), and not long after it.
constexpr ReadTimeoutCase readTimeoutCases[] = {
    {"short", 50},
    {"the open probe", 200},
    {"the link's byte wait", 1000},
};
constexpr int readTimeoutEarlyMs = 16;
constexpr int readTimeoutLateMs = 500;

struct PortPathCase
{
    const char* name;
    const char* posixPath;
    const char* windowsPath;
};

// A stored port name that no enumeration knows -> the path the port layer opens.
constexpr PortPathCase portPathCases[] = {
    {"COM1", "/dev/ttyS0", "\\\\.\\COM1"},
    {"COM12", "/dev/ttyS11", "\\\\.\\COM12"},
    {"COM0", "/dev/COM0", "\\\\.\\COM0"},
    {"USB Serial Device (COM5)", "/dev/COM5", "\\\\.\\COM5"},
    {"STM32 Virtual ComPort (ttyACM0)", "/dev/ttyACM0", "\\\\.\\ttyACM0"},
    {"ttyUSB0", "/dev/ttyUSB0", "\\\\.\\ttyUSB0"},
};

} // namespace LayerCases
