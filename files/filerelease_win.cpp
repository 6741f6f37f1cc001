#include "files/filereleaseos.h"

#include "codecs/widetext_win.h"

#include <windows.h>

namespace FileReleaseOs {

namespace {

bool sharingRefused(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

} // namespace

State exclusiveTest(const std::string& path)
{
    const HANDLE file = CreateFileW(WideText::fromUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return State::Released;
    }
    return sharingRefused(GetLastError()) ? State::Held : State::Unknown;
}

bool openElsewhere(const std::string& path)
{
    // Readers are let in, writers not: the open fails while someone still writes.
    const HANDLE file = CreateFileW(WideText::fromUtf8(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return sharingRefused(GetLastError());
}

} // namespace FileReleaseOs
