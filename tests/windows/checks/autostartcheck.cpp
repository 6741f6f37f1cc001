// Checks of the Windows start-up shortcut, run under Wine by tests/windows:
//   autostartcheck entries      creates, keeps, reads back and removes the shortcuts of a
//                               few instances; leaves Tillor3.lnk behind and prints its path
//   autostartcheck unwritable   a start-up folder that cannot take a file
#include "check.h"
#include "ui/autostartentry.h"

#include "codecs/widetext_win.h"

#include <windows.h>

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

namespace {

bool exists(const std::string& path)
{
    return GetFileAttributesW(WideText::fromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ownPath()
{
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    CHECK(length > 0 && length < MAX_PATH, "no module path");
    return WideText::toUtf8(buffer);
}

struct Link
{
    std::string target;
    std::string arguments;
    std::string folder;
};

// The shortcut as the shell reads it.
Link readBack(const std::string& file)
{
    IShellLinkW* link = nullptr;
    CHECK(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IShellLinkW, reinterpret_cast<void**>(&link))),
          "no shell link object");
    IPersistFile* persist = nullptr;
    CHECK(SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))),
          "no persist file");
    CHECK(SUCCEEDED(persist->Load(WideText::fromUtf8(file).c_str(), STGM_READ)), "%s: not loaded",
          file.c_str());
    wchar_t text[1024];
    Link result;
    CHECK(SUCCEEDED(link->GetPath(text, 1024, nullptr, SLGP_RAWPATH)), "no target");
    result.target = WideText::toUtf8(text);
    CHECK(SUCCEEDED(link->GetArguments(text, 1024)), "no arguments");
    result.arguments = WideText::toUtf8(text);
    CHECK(SUCCEEDED(link->GetWorkingDirectory(text, 1024)), "no folder");
    result.folder = WideText::toUtf8(text);
    persist->Release();
    link->Release();
    return result;
}

std::string contents(const std::string& file)
{
    const HANDLE h = CreateFileW(WideText::fromUtf8(file).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    CHECK(h != INVALID_HANDLE_VALUE, "%s: %lu", file.c_str(), GetLastError());
    char buffer[4096];
    DWORD done = 0;
    ReadFile(h, buffer, sizeof buffer, &done, nullptr);
    CloseHandle(h);
    return std::string(buffer, done);
}

void replaceContents(const std::string& file, const std::string& text)
{
    const HANDLE h = CreateFileW(WideText::fromUtf8(file).c_str(), GENERIC_WRITE, 0, nullptr,
                                 CREATE_ALWAYS, 0, nullptr);
    CHECK(h != INVALID_HANDLE_VALUE, "%s: %lu", file.c_str(), GetLastError());
    DWORD done = 0;
    WriteFile(h, text.data(), DWORD(text.size()), &done, nullptr);
    CloseHandle(h);
}

struct Instance
{
    const char* argument;
    const char* fileName;
    const char* arguments;
};

constexpr Instance instances[] = {
    {"", "Tillor.lnk", " autorun"},
    {"2", "Tillor2.lnk", "2 autorun"},
    {"3", "Tillor3.lnk", "3 autorun"},
};

int entries()
{
    const std::string program = ownPath();
    const std::string folder = program.substr(0, program.find_last_of('\\'));
    for (const Instance& instance : instances) {
        const std::string file = AutostartEntry::path(instance.argument);
        CHECK(file.size() > std::strlen(instance.fileName) &&
                  file.compare(file.size() - std::strlen(instance.fileName), std::string::npos,
                               instance.fileName) == 0,
              "%s", file.c_str());
        CHECK(AutostartEntry::remove(instance.argument), "%s", file.c_str());
        CHECK(!exists(file), "%s", file.c_str());
        CHECK(AutostartEntry::create(instance.argument, program), "%s", file.c_str());
        CHECK(exists(file), "%s", file.c_str());
        const Link link = readBack(file);
        CHECK(link.target == program, "target %s", link.target.c_str());
        CHECK(link.arguments == instance.arguments, "arguments '%s'", link.arguments.c_str());
        CHECK(link.folder == folder, "folder %s", link.folder.c_str());
    }
    // One that is there is left as it is, even when it is not what would be written.
    const std::string first = AutostartEntry::path("");
    replaceContents(first, "kept");
    CHECK(AutostartEntry::create("", program), "existing");
    CHECK(contents(first) == "kept", "rewritten");
    // Removing one instance's shortcut leaves the others.
    CHECK(AutostartEntry::remove(""), "remove");
    CHECK(!exists(first), "still there");
    CHECK(AutostartEntry::remove(""), "remove again");
    CHECK(AutostartEntry::remove("2"), "remove 2");
    CHECK(exists(AutostartEntry::path("3")), "the third went too");
    // The command line the shortcut stands for.
    CHECK(AutostartEntry::commandLine("C:/Program Files/Tillor/Tillor.exe", "2") ==
              "\"C:\\Program Files\\Tillor\\Tillor.exe\" 2 autorun",
          "%s", AutostartEntry::commandLine("C:/Program Files/Tillor/Tillor.exe", "2").c_str());
    CHECK(AutostartEntry::commandLine("C:\\T.exe", "a \"b\"") ==
              "C:\\T.exe \"a \\\"b\\\"\" autorun",
          "%s", AutostartEntry::commandLine("C:\\T.exe", "a \"b\"").c_str());
    say(AutostartEntry::path("3"));
    return 0;
}

// The start-up folder replaced by a file: no shortcut can go into it.
int unwritable()
{
    const std::string file = AutostartEntry::path("4");
    CHECK(!file.empty(), "no folder");
    const std::string folder = file.substr(0, file.find_last_of('\\'));
    AutostartEntry::remove("4");
    const std::string aside = folder + ".aside";
    CHECK(MoveFileW(WideText::fromUtf8(folder).c_str(), WideText::fromUtf8(aside).c_str()), "%lu",
          GetLastError());
    replaceContents(folder, "not a folder");
    const bool created = AutostartEntry::create("4", ownPath());
    DeleteFileW(WideText::fromUtf8(folder).c_str());
    CHECK(MoveFileW(WideText::fromUtf8(aside).c_str(), WideText::fromUtf8(folder).c_str()), "%lu",
          GetLastError());
    CHECK(!created, "created in %s", folder.c_str());
    CHECK(!exists(file), "%s", file.c_str());
    say("refused");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string check = argc > 1 ? argv[1] : "";
    CHECK(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)), "no COM");
    int result = 2;
    if (check == "entries")
        result = entries();
    else if (check == "unwritable")
        result = unwritable();
    else
        std::fprintf(stderr, "usage: autostartcheck entries|unwritable\n");
    CoUninitialize();
    return result;
}
