#include "files/filerelease.h"

#include <QDateTime>
#include <QFileInfo>

namespace FileRelease {

namespace {
// The system layer takes UTF-8 on every system.
std::string systemPath(const QString& path)
{
    return path.toUtf8().toStdString();
}
} // namespace

State leaseTest(const QString& path)
{
    return FileReleaseOs::exclusiveTest(systemPath(path));
}

bool openElsewhere(const QString& path)
{
    return FileReleaseOs::openElsewhere(systemPath(path));
}

bool isReleased(const QString& path)
{
    switch (leaseTest(path)) {
    case State::Released:
        return true;
    case State::Held:
        return false;
    case State::Unknown:
        break;
    }
    const QFileInfo info(path);
    if (info.lastModified().secsTo(QDateTime::currentDateTime()) < QuietSeconds)
        return false;
    return !openElsewhere(path);
}

} // namespace FileRelease
