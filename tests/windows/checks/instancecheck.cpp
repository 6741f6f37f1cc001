// Checks of the Windows single-instance guard, run under Wine by tests/windows:
//   instancecheck hold KEY     claims KEY, then answers each "take" line with "call" or
//                              "nocall" (the call flag) until its input ends
//   instancecheck launch KEY   a further launch: prints "running" (exit 1) or "claimed"
//   instancecheck attach KEY   keeps the block of KEY open, unclaimed, until its input ends
#include "app/instanceguard.h"
#include "check.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int hold(const std::string& key)
{
    InstanceGuard guard(key);
    CHECK(guard.isMapped(), "no block");
    CHECK(!guard.isAlreadyRunning(), "%s is held", key.c_str());
    CHECK(!guard.isAlreadyRunning(), "a second ask of the owner");
    {
        // Another guard of the same key in the same process finds it held; its ask is a
        // call like any further launch's, taken here so that the test starts clean.
        InstanceGuard again(key);
        CHECK(again.isAlreadyRunning(), "claimed twice in one process");
        CHECK(guard.takeCall(), "no call from the second guard");
    }
    say("claimed");
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strncmp(line, "take", 4) == 0)
            say(guard.takeCall() ? "call" : "nocall");
    }
    return 0;
}

int launch(const std::string& key)
{
    InstanceGuard guard(key);
    CHECK(guard.isMapped(), "no block");
    const bool running = guard.isAlreadyRunning();
    say(running ? "running" : "claimed");
    return running ? 1 : 0;
}

int attach(const std::string& key)
{
    InstanceGuard guard(key);
    CHECK(guard.isMapped(), "no block");
    say("attached");
    waitForGo();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string check = argc > 1 ? argv[1] : "";
    if (check == "hold" && argc > 2)
        return hold(argv[2]);
    if (check == "launch" && argc > 2)
        return launch(argv[2]);
    if (check == "attach" && argc > 2)
        return attach(argv[2]);
    std::fprintf(stderr, "usage: instancecheck hold|launch|attach KEY\n");
    return 2;
}
