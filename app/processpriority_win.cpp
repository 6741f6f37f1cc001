#include "app/processpriority.h"

#include <windows.h>

void raiseProcessPriority()
{
    // The class belongs to the process, so every thread it has now or later is raised.
    SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
}
