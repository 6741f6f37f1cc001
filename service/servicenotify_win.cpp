#include "service/servicenotifyos.h"

// A Windows service reports to the service control manager, which the program does not
// run under: nothing listens.
namespace ServiceNotifyOs {

bool managerListens()
{
    return false;
}

bool notify(const std::string&)
{
    return false;
}

uint64_t watchdogIntervalUsec()
{
    return 0;
}

bool stderrIsJournal()
{
    return false;
}

} // namespace ServiceNotifyOs
