#include "files/confinedfileos.h"

#include "codecs/widetext_win.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>

namespace {

std::string systemError(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || !buffer)
        return "error " + std::to_string(code);
    DWORD end = length;
    while (end > 0 && (buffer[end - 1] == L'\r' || buffer[end - 1] == L'\n' ||
                       buffer[end - 1] == L' ' || buffer[end - 1] == L'.'))
        --end;
    std::string text = WideText::toUtf8(buffer, int(end));
    LocalFree(buffer);
    return text;
}

// One component: no folder part, no drive, no stream ("name:stream"), and not "." or
// "..", which Windows would resolve against the folder before opening.
bool isSingleName(const std::wstring& name)
{
    return !name.empty() && name != L"." && name != L".." &&
           name.find_first_of(L"\\/:") == std::wstring::npos;
}

std::wstring finalPath(HANDLE handle)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(handle, path.data(), DWORD(path.size()),
                                                       FILE_NAME_NORMALIZED);
        if (length == 0)
            return std::wstring();
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length + 1);
    }
}

bool sameText(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.data(), int(a.size()), b.data(), int(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// Why the file behind `file` may not be used, empty when it may. `folder`: the handle of
// the folder it was opened in, `name` the name it was opened by.
std::string refusal(HANDLE file, HANDLE folder, const std::wstring& name)
{
    // A device name (NUL, CON, COM1) opens the device in any folder.
    if (GetFileType(file) != FILE_TYPE_DISK)
        return "it is not a regular file";
    BY_HANDLE_FILE_INFORMATION info = {};
    if (!GetFileInformationByHandle(file, &info))
        return systemError(GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return "it is a symbolic link or a junction";
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return "it is not a regular file";
    if (info.nNumberOfLinks > 1)
        return "the file has other links";
    // Whatever the name led to, the file must lie in the folder itself.
    const std::wstring path = finalPath(file);
    const std::wstring folderPath = finalPath(folder);
    const size_t slash = path.find_last_of(L'\\');
    if (path.empty() || folderPath.empty() || slash == std::wstring::npos)
        return systemError(GetLastError());
    std::wstring expected = folderPath;
    while (!expected.empty() && expected.back() == L'\\')
        expected.pop_back();
    if (!sameText(path.substr(0, slash), expected))
        return "it lies outside its folder";
    // A link the system followed all the same (Wine follows symbolic links to files)
    // shows as another name.
    if (!sameText(path.substr(slash + 1), name))
        return "its name leads to another file";
    return std::string();
}

// What a failed open of `path` met, when it is something the caller must not use.
std::string openFailure(const std::wstring& path, DWORD error)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
            return "it is a symbolic link or a junction";
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return "it is not a regular file";
    }
    return systemError(error);
}

} // namespace

namespace ConfinedFileOs {

int open(const std::string& folder, const std::string& name, Access access, std::string& error)
{
    const std::wstring wideName = WideText::fromUtf8(name);
    if (!isSingleName(wideName)) {
        error = "it is not a single name in its folder";
        return -1;
    }
    std::wstring path = WideText::fromUtf8(folder);
    // Held open without delete sharing: the folder cannot be renamed or replaced while
    // the file is opened in it.
    const HANDLE dir =
        CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (dir == INVALID_HANDLE_VALUE) {
        error = systemError(GetLastError());
        return -1;
    }
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    path += wideName;
    const bool write = access == Access::Write;
    const DWORD rights = (write ? GENERIC_WRITE : GENERIC_READ) | FILE_READ_ATTRIBUTES;
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE file =
        CreateFileW(path.c_str(), rights, FILE_SHARE_READ, nullptr, OPEN_EXISTING, flags, nullptr);
    // A new file only where nothing has the name: CREATE_NEW also fails on a dangling
    // link, which an open that creates would follow out of the folder.
    if (file == INVALID_HANDLE_VALUE && write && GetLastError() == ERROR_FILE_NOT_FOUND)
        file =
            CreateFileW(path.c_str(), rights, FILE_SHARE_READ, nullptr, CREATE_NEW, flags, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = openFailure(path, GetLastError());
        CloseHandle(dir);
        return -1;
    }
    error = refusal(file, dir, wideName);
    CloseHandle(dir);
    // Emptied only once it is known to be a regular file of its own.
    if (error.empty() && write && !SetEndOfFile(file))
        error = systemError(GetLastError());
    if (!error.empty()) {
        CloseHandle(file);
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file),
                                   (write ? _O_WRONLY : _O_RDONLY) | _O_BINARY);
    if (fd < 0) {
        error = "no file descriptor is left";
        CloseHandle(file);
    }
    return fd;
}

void close(int fd)
{
    _close(fd);
}

bool sync(int fd, std::string& error)
{
    if (_commit(fd) == 0)
        return true;
    error = std::strerror(errno);
    return false;
}

} // namespace ConfinedFileOs
