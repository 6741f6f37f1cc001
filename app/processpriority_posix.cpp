#include "app/processpriority.h"

#include <QDir>
#include <QStringList>

#include <sys/resource.h>

namespace {

// A nice value a few steps above normal: enough to keep the device exchanges ahead of
// ordinary desktop work without starving it.
constexpr int raisedNice = -5;

} // namespace

void raiseProcessPriority()
{
    // On Linux the nice value belongs to each thread, and the output thread already
    // runs: raise every task of the process, not only the caller.
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (tasks.isEmpty()) {
        setpriority(PRIO_PROCESS, 0, raisedNice);
        return;
    }
    for (const QString& task : tasks) {
        bool ok = false;
        const int id = task.toInt(&ok);
        if (ok)
            setpriority(PRIO_PROCESS, static_cast<id_t>(id), raisedNice);
    }
}
