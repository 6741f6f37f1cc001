// Checks of the Windows process priority, run under Wine by tests/windows.
#include "app/processpriority.h"
#include "check.h"

#include <windows.h>

int main()
{
    CHECK(GetPriorityClass(GetCurrentProcess()) == NORMAL_PRIORITY_CLASS, "started at %lu",
          GetPriorityClass(GetCurrentProcess()));
    raiseProcessPriority();
    CHECK(GetPriorityClass(GetCurrentProcess()) == HIGH_PRIORITY_CLASS, "now %lu",
          GetPriorityClass(GetCurrentProcess()));
    // Raising again is harmless.
    raiseProcessPriority();
    CHECK(GetPriorityClass(GetCurrentProcess()) == HIGH_PRIORITY_CLASS, "now %lu",
          GetPriorityClass(GetCurrentProcess()));
    say("high");
    return 0;
}
