// Checks of the Windows names of command files, run under Wine by tests/windows:
//   namescheck case FOLDER   a file written under one name is found under another case,
//                            as the name rule says; prints "case-insensitive"
//   namescheck list FOLDER   prints each listed name (hex of its UTF-8) and whether it opens
//                            under that name; no name is given for the byte check
#include "check.h"
#include "files/commandfilequeueos.h"
#include "support/layercases.h"

#include "codecs/widetext_win.h"

#include <windows.h>

#include <string>

namespace {

bool opens(const std::wstring& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

// Whether the wildcard listing of "*.txt" shows `name` (in the case it was written in).
bool listed(const std::wstring& folder, const std::wstring& name)
{
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((folder + L"\\*.txt").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    bool found = false;
    do
        found = found || name == entry.cFileName;
    while (FindNextFileW(find, &entry));
    FindClose(find);
    return found;
}

int nameCase(const std::string& folder)
{
    const bool sensitive = CommandFileQueueOs::caseSensitive();
    const std::wstring dir = WideText::fromUtf8(folder);
    for (const LayerCases::NameCaseCase& c : LayerCases::nameCaseCases) {
        const std::wstring created = dir + L"\\" + WideText::fromUtf8(c.created);
        const HANDLE file = CreateFileW(created.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        CHECK(file != INVALID_HANDLE_VALUE, "%s: %lu", c.name, GetLastError());
        CloseHandle(file);
        const bool sameName = std::string(c.created) == c.looked;
        const bool found = opens(dir + L"\\" + WideText::fromUtf8(c.looked));
        CHECK(found == (sameName || !sensitive), "%s: found %d", c.name, int(found));
        // The upper-case ending is listed by the lower-case filter.
        CHECK(listed(dir, WideText::fromUtf8(c.created)), "%s: not listed by *.txt", c.name);
        CHECK(DeleteFileW(created.c_str()), "%s: %lu", c.name, GetLastError());
    }
    say(sensitive ? "case-sensitive" : "case-insensitive");
    return 0;
}

int list(const std::string& folder)
{
    int given = 0;
    CommandFileQueueOs::forEachByteName(folder, [&](const std::string&) { ++given; });
    CHECK(given == 0, "%d names given for the byte check", given);
    const std::wstring dir = WideText::fromUtf8(folder);
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &entry);
    CHECK(find != INVALID_HANDLE_VALUE, "%lu", GetLastError());
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..")
            continue;
        std::string hex;
        for (unsigned char byte : WideText::toUtf8(name)) {
            static const char digits[] = "0123456789ABCDEF";
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
        say(hex + (opens(dir + L"\\" + name) ? " opens" : " does not open"));
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string check = argc > 1 ? argv[1] : "";
    if (check == "case" && argc > 2)
        return nameCase(argv[2]);
    if (check == "list" && argc > 2)
        return list(argv[2]);
    std::fprintf(stderr, "usage: namescheck case FOLDER | list FOLDER\n");
    return 2;
}
