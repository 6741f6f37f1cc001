#include "files/disposalcheckos.h"

#include "codecs/widetext_win.h"

#include <windows.h>

#include <atomic>

namespace DisposalCheckOs {

namespace {

std::atomic<unsigned> probeCount{0};

} // namespace

Removal removal(const std::string& file, const std::string& folder)
{
    const std::wstring path = WideText::fromUtf8(file);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        GetFileAttributesW(WideText::fromUtf8(folder).c_str()) == INVALID_FILE_ATTRIBUTES)
        return Removal::Unexaminable;
    // Deleting a read-only file fails whatever the rights.
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return Removal::ReadOnly;
    // The system grants DELETE when the file allows it or its folder allows deleting
    // children. The link itself is checked, not what it leads to.
    const HANDLE handle = CreateFileW(
        path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return Removal::Possible;
    }
    switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
        return Removal::NoDeleteRight;
    case ERROR_SHARING_VIOLATION:
        // A writer that keeps others from deleting it: the release check waits for it.
        return Removal::Possible;
    default:
        return Removal::Unexaminable;
    }
}

bool folderTakesChanges(const std::string& folder)
{
    // No .txt ending: a folder of command files never lists the probe. Deleted on close,
    // so nothing stays even when this process dies.
    const std::wstring probe = WideText::fromUtf8(folder) + L"\\~tillor-probe-" +
                               std::to_wstring(GetCurrentProcessId()) + L"-" +
                               std::to_wstring(++probeCount) + L".tmp";
    const HANDLE handle = CreateFileW(
        probe.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}

bool fileWritable(const std::string& file)
{
    const HANDLE handle = CreateFileW(WideText::fromUtf8(file).c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return true;
    }
    // Another process holding it is a matter of time, not of rights.
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

} // namespace DisposalCheckOs
