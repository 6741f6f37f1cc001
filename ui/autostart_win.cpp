#include "ui/autostartentry.h"

#include "codecs/widetext_win.h"

#include <windows.h>

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

namespace AutostartEntry {
namespace {

// The user's start-up folder as the shell knows it (created when missing); without the
// shell, the classic place under the user's profile.
std::wstring startupFolder()
{
    wchar_t* known = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Startup, KF_FLAG_CREATE, nullptr, &known))) {
        std::wstring folder(known);
        CoTaskMemFree(known);
        return folder;
    }
    CoTaskMemFree(known);
    const DWORD size = GetEnvironmentVariableW(L"USERPROFILE", nullptr, 0);
    if (size == 0)
        return std::wstring();
    std::wstring profile(size, L'\0');
    profile.resize(GetEnvironmentVariableW(L"USERPROFILE", profile.data(), size));
    return profile + L"\\Start Menu\\Programs\\Startup";
}

// One argument as the program's command-line parser reads it back: quoted when it holds
// a blank or a quote, so an instance argument can never add arguments of its own.
std::string quoteArgument(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + '"';
}

// The shortcut's arguments: the instance argument and "autorun", a blank between.
std::string arguments(const std::string& instanceArg)
{
    return (instanceArg.empty() ? std::string() : quoteArgument(instanceArg)) + " autorun";
}

std::wstring windowsPath(const std::string& path)
{
    std::wstring wide = WideText::fromUtf8(path);
    for (wchar_t& c : wide) {
        if (c == L'/')
            c = L'\\';
    }
    return wide;
}

bool exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool saveShellLink(const std::wstring& file, const std::wstring& target, const std::wstring& args,
                   const std::wstring& folder)
{
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return false;
    bool saved = SUCCEEDED(link->SetPath(target.c_str()));
    if (saved && !args.empty())
        saved = SUCCEEDED(link->SetArguments(args.c_str()));
    if (saved && !folder.empty())
        saved = SUCCEEDED(link->SetWorkingDirectory(folder.c_str()));
    IPersistFile* persist = nullptr;
    if (saved &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
        saved = SUCCEEDED(persist->Save(file.c_str(), TRUE));
        persist->Release();
    } else {
        saved = false;
    }
    link->Release();
    return saved;
}

} // namespace

std::string path(const std::string& instanceArg)
{
    const std::wstring folder = startupFolder();
    if (folder.empty())
        return std::string();
    return WideText::toUtf8(folder) + "\\Tillor" + instanceArg + ".lnk";
}

std::string commandLine(const std::string& program, const std::string& instanceArg)
{
    return quoteArgument(WideText::toUtf8(windowsPath(program))) + " " + arguments(instanceArg);
}

bool create(const std::string& instanceArg, const std::string& program)
{
    const std::string file = path(instanceArg);
    if (file.empty())
        return false;
    const std::wstring wideFile = WideText::fromUtf8(file);
    if (exists(wideFile))
        return true;
    const std::wstring target = windowsPath(program);
    const size_t slash = target.find_last_of(L'\\');
    const std::wstring folder =
        slash == std::wstring::npos ? std::wstring() : target.substr(0, slash);
    // The caller's thread may already have COM in another mode; it is then used as it is.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const bool saved =
        saveShellLink(wideFile, target, WideText::fromUtf8(arguments(instanceArg)), folder);
    if (SUCCEEDED(com))
        CoUninitialize();
    return saved;
}

bool remove(const std::string& instanceArg)
{
    const std::string file = path(instanceArg);
    if (file.empty())
        return false;
    const std::wstring wideFile = WideText::fromUtf8(file);
    if (!exists(wideFile))
        return true;
    return DeleteFileW(wideFile.c_str()) != 0;
}

} // namespace AutostartEntry
