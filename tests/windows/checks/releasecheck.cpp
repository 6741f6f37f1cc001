// Checks of the Windows release check, run under Wine by tests/windows:
//   releasecheck hold PATH write|read   keeps PATH open (as a host writing or reading it)
//                                       until a line arrives on standard input
//   releasecheck state PATH             prints "released|held|unknown alone|elsewhere"
#include "check.h"
#include "files/filereleaseos.h"

#include "codecs/widetext_win.h"

#include <windows.h>

#include <string>

namespace {

int hold(const std::string& path, const std::string& mode)
{
    const bool write = mode == "write";
    // As hosts open their files: others may read along.
    const HANDLE file =
        CreateFileW(WideText::fromUtf8(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                    FILE_SHARE_READ | (write ? 0 : FILE_SHARE_WRITE), nullptr,
                    write ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    CHECK(file != INVALID_HANDLE_VALUE, "%s: error %lu", path.c_str(), GetLastError());
    if (write) {
        DWORD done = 0;
        CHECK(WriteFile(file, "S,1,______,_,__;\r\n", 18, &done, nullptr), "%lu", GetLastError());
    }
    say("holding");
    waitForGo();
    CloseHandle(file);
    return 0;
}

int state(const std::string& path)
{
    const char* names[] = {"released", "held", "unknown"};
    const FileReleaseOs::State s = FileReleaseOs::exclusiveTest(path);
    const bool elsewhere = FileReleaseOs::openElsewhere(path);
    say(std::string(names[int(s)]) + (elsewhere ? " elsewhere" : " alone"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string check = argc > 1 ? argv[1] : "";
    if (check == "hold" && argc > 3)
        return hold(argv[2], argv[3]);
    if (check == "state" && argc > 2)
        return state(argv[2]);
    std::fprintf(stderr, "usage: releasecheck hold PATH write|read | state PATH\n");
    return 2;
}
