// Checks of the Windows watch on the command folder, run under Wine by tests/windows:
//   watchcheck watch FOLDER   watches FOLDER, prints "quiet" when nothing signals it, then
//                             "watching"; after each line on standard input (the test has
//                             changed the folder meanwhile) prints "changed, then quiet"
//                             when the notification came within ten seconds and no longer
//                             signals once armed again, else "no change";
//                             ends when standard input does
//   watchcheck open FOLDER    prints "watched", or "not watched" with the system's error
//   watchcheck drive FOLDER   prints "remote" or "local"
#include "check.h"
#include "files/commandfilequeueos.h"

#include <windows.h>

#include <string>

namespace {

constexpr DWORD ChangeWaitMs = 10000;
constexpr DWORD SettleMs = 300;

int watch(const std::string& folder)
{
    CommandFileQueueOs::FolderNotification notification = CommandFileQueueOs::watchFolder(folder);
    CHECK(notification.handle, "%s: error %lu", folder.c_str(), notification.error);
    say(WaitForSingleObject(notification.handle, 0) == WAIT_TIMEOUT ? "quiet" : "signalled");
    say("watching");
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        const bool changed =
            WaitForSingleObject(notification.handle, ChangeWaitMs) == WAIT_OBJECT_0;
        if (!changed) {
            say("no change");
            continue;
        }
        // Armed again once the change is taken: quiet until the next one.
        Sleep(SettleMs);
        CHECK(CommandFileQueueOs::watchNext(notification), "%lu", GetLastError());
        say(WaitForSingleObject(notification.handle, 0) == WAIT_TIMEOUT
                ? "changed, then quiet"
                : "changed, still signalled");
    }
    CommandFileQueueOs::unwatchFolder(notification);
    CHECK(!notification.handle, "the handle is kept");
    return 0;
}

int opens(const std::string& folder)
{
    CommandFileQueueOs::FolderNotification notification = CommandFileQueueOs::watchFolder(folder);
    if (!notification.handle) {
        CHECK(notification.error != 0, "no error given");
        say("not watched");
        return 0;
    }
    CommandFileQueueOs::unwatchFolder(notification);
    say("watched");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string check = argc > 1 ? argv[1] : "";
    if (check == "watch" && argc > 2)
        return watch(argv[2]);
    if (check == "open" && argc > 2)
        return opens(argv[2]);
    if (check == "drive" && argc > 2) {
        say(CommandFileQueueOs::remoteFolder(argv[2]) ? "remote" : "local");
        return 0;
    }
    std::fprintf(stderr, "usage: watchcheck watch FOLDER | open FOLDER | drive FOLDER\n");
    return 2;
}
