#include "service/servicenotifyos.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#ifdef TILLOR_HAVE_SYSTEMD
#include <systemd/sd-daemon.h>
#endif

namespace ServiceNotifyOs {

bool managerListens()
{
    const char* socket = std::getenv("NOTIFY_SOCKET");
    return socket && *socket;
}

bool notify(const std::string& state)
{
#ifdef TILLOR_HAVE_SYSTEMD
    // The environment stays: a restart of the watchdog's interval reads it again.
    return sd_notify(0, state.c_str()) > 0;
#else
    (void)state;
    return false;
#endif
}

uint64_t watchdogIntervalUsec()
{
#ifdef TILLOR_HAVE_SYSTEMD
    uint64_t usec = 0;
    return sd_watchdog_enabled(0, &usec) > 0 ? usec : 0;
#else
    return 0;
#endif
}

bool stderrIsJournal()
{
    const char* stream = std::getenv("JOURNAL_STREAM");
    if (!stream || !*stream)
        return false;
    unsigned long long device = 0, inode = 0;
    if (std::sscanf(stream, "%llu:%llu", &device, &inode) != 2)
        return false;
    // Standard error may have been redirected since the manager set the variable.
    struct stat info = {};
    if (fstat(2, &info) != 0)
        return false;
    return static_cast<unsigned long long>(info.st_dev) == device &&
           static_cast<unsigned long long>(info.st_ino) == inode;
}

} // namespace ServiceNotifyOs
