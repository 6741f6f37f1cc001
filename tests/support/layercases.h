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

struct UsbDeviceCase
{
    const char* name;
    const char* devicePath; // as a device-interface notification names the device
    bool hasIds;
    int vendorId;
    int productId;
    const char* hardwareId; // "" without ids
    bool known;             // one of the fiscal devices' identities
};

// USB devices that come and go: the ids in their device path, and whether they are one
// of the fiscal devices.
constexpr UsbDeviceCase usbDeviceCases[] = {
    {"first fiscal identity",
     "\\\\?\\USB#VID_0483&PID_5740#A1#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", true, 0x0483, 0x5740,
     "USB\\VID_0483&PID_5740", true},
    {"second fiscal identity, lower-case hex",
     "\\\\?\\usb#vid_058f&pid_9720#5&2f1c0a3&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", true,
     0x058F, 0x9720, "USB\\VID_058F&PID_9720", true},
    {"other USB serial device",
     "\\\\?\\USB#VID_1A86&PID_7523#B2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", true, 0x1A86, 0x7523,
     "USB\\VID_1A86&PID_7523", false},
    {"no ids in the path", "\\\\?\\ACPI#PNP0501#1#{86e0d1e0-8089-11d0-9ce4-08003e301f73}", false, 0,
     0, "", false},
    {"ids that are no hex numbers",
     "\\\\?\\USB#VID_ZZ83&PID_5740#A1#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", false, 0, 0, "",
     false},
    {"product id cut short", "\\\\?\\USB#VID_0483&PID_57", false, 0, 0, "", false},
};

// What a test puts under the name before a confined open; "outside" is a file in another
// folder that must come out of every case as it was.
enum class Planted {
    Nothing,
    RegularFile,
    Folder,
    HardLinkOut,
    SymbolicLinkOut,
    SymbolicLinkInside,
    FolderLinkOut,
    DanglingLink
};

struct ConfinedOpenCase
{
    const char* name;
    const char* fileName;
    Planted planted;
    bool forWriting;
    bool opens;
};

// The confined open of a name in a folder: created or replaced only as a regular file of
// that folder with no other link.
constexpr ConfinedOpenCase confinedOpenCases[] = {
    {"new file", "ejt.txt", Planted::Nothing, true, true},
    {"regular file replaced", "ejt.txt", Planted::RegularFile, true, true},
    {"regular file read", "ejt.txt", Planted::RegularFile, false, true},
    {"missing file read", "ejt.txt", Planted::Nothing, false, false},
    {"a folder", "ejt.txt", Planted::Folder, true, false},
    {"hard link to a file outside", "ejt.txt", Planted::HardLinkOut, true, false},
    {"symbolic link to a file outside", "ejt.txt", Planted::SymbolicLinkOut, true, false},
    {"symbolic link read", "ejt.txt", Planted::SymbolicLinkOut, false, false},
    {"symbolic link to a file beside it", "ejt.txt", Planted::SymbolicLinkInside, true, false},
    {"symbolic link to a folder outside", "ejt.txt", Planted::FolderLinkOut, true, false},
    {"dangling symbolic link", "ejt.txt", Planted::DanglingLink, true, false},
    {"name ..", "..", Planted::Nothing, true, false},
    {"name .", ".", Planted::Nothing, true, false},
};
constexpr const char confinedOutsideText[] = "outside\r\n";
constexpr const char confinedWrittenText[] = "written\r\n";

struct NameCaseCase
{
    const char* name;
    const char* created;
    const char* looked;
};

// A command file written under one name and looked for under another: found only where
// the file system ignores case, as the queue's name rule says.
constexpr NameCaseCase nameCaseCases[] = {
    {"same name", "Sale.TXT", "Sale.TXT"},
    {"lower case", "Sale.TXT", "sale.txt"},
    {"upper case", "Sale.TXT", "SALE.TXT"},
};

enum class FolderKind { Writable, Missing, AFile, WithoutWriteAccess };

struct FolderChangeCase
{
    const char* name;
    FolderKind kind;
    bool takesChanges;
};

// Whether a folder takes a new file (an answer, a moved command file).
// WithoutWriteAccess: a folder of another user, looked at as a user without rights to it.
constexpr FolderChangeCase folderChangeCases[] = {
    {"writable folder", FolderKind::Writable, true},
    {"missing folder", FolderKind::Missing, false},
    {"a file, not a folder", FolderKind::AFile, false},
    {"folder without write access", FolderKind::WithoutWriteAccess, false},
};

} // namespace LayerCases
