// Checks of the Windows disposal check, run under Wine by tests/windows:
//   disposalcheck remove FILE [readonly]   prints the verdict on FILE (after setting its
//                                          read-only attribute), then deletes it and says
//                                          whether it is gone: "possible deleted"
//   disposalcheck folder FOLDER            prints "takes" or "refuses"; the probe is gone
//   disposalcheck writable FILE            prints "writable" or "not writable"
#include "check.h"
#include "files/disposalcheckos.h"

#include "codecs/widetext_win.h"

#include <windows.h>

#include <string>

namespace {

const char* verdictName(DisposalCheckOs::Removal removal)
{
    using DisposalCheckOs::Removal;
    switch (removal) {
    case Removal::Possible:
        return "possible";
    case Removal::Unexaminable:
        return "unexaminable";
    case Removal::FolderNotWritable:
        return "folder not writable";
    case Removal::StickyFolder:
        return "sticky folder";
    case Removal::ReadOnly:
        return "read-only";
    case Removal::NoDeleteRight:
        return "no delete right";
    }
    return "?";
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

int remove(const std::string& file, bool readOnly)
{
    const std::wstring path = WideText::fromUtf8(file);
    if (readOnly)
        CHECK(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY), "%lu", GetLastError());
    const char* verdict = verdictName(DisposalCheckOs::removal(file, folderOf(file)));
    const bool existed = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    // Gone is what counts: Wine reports success also where the system kept the file.
    const bool reported = DeleteFileW(path.c_str());
    const bool gone = GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES &&
                      GetLastError() == ERROR_FILE_NOT_FOUND;
    const char* outcome = !existed   ? " absent"
                          : gone     ? " deleted"
                          : reported ? " kept though reported deleted"
                                     : " kept";
    say(std::string(verdict) + outcome);
    return 0;
}

size_t entryCount(const std::string& folder)
{
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW(WideText::fromUtf8(folder + "\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return 0;
    size_t count = 0;
    do
        ++count;
    while (FindNextFileW(find, &entry));
    FindClose(find);
    return count;
}

int folder(const std::string& path)
{
    const size_t before = entryCount(path);
    const bool takes = DisposalCheckOs::folderTakesChanges(path);
    CHECK(entryCount(path) == before, "the probe stayed in %s", path.c_str());
    say(takes ? "takes" : "refuses");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string check = argc > 1 ? argv[1] : "";
    if (check == "remove" && argc > 2)
        return remove(argv[2], argc > 3 && std::string(argv[3]) == "readonly");
    if (check == "folder" && argc > 2)
        return folder(argv[2]);
    if (check == "writable" && argc > 2) {
        say(DisposalCheckOs::fileWritable(argv[2]) ? "writable" : "not writable");
        return 0;
    }
    std::fprintf(stderr,
                 "usage: disposalcheck remove FILE [readonly] | folder FOLDER | writable FILE\n");
    return 2;
}
