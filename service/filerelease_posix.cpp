#include "service/filerelease.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileRelease {

State leaseTest(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return State::Unknown;
    State state = State::Released;
    if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0)
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    else
        state = (errno == EAGAIN || errno == EBUSY) ? State::Held : State::Unknown;
    ::close(fd);
    return state;
}

bool openElsewhere(const QString& path)
{
    struct stat target;
    if (::stat(QFile::encodeName(path).constData(), &target) != 0)
        return false;
    const QString self = QString::number(::getpid());
    const QStringList pids =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        if (pid == self || pid.isEmpty() || !pid.at(0).isDigit())
            continue;
        const QString fdFolder = QStringLiteral("/proc/") + pid + QStringLiteral("/fd");
        const QStringList fds = QDir(fdFolder).entryList(QDir::System | QDir::NoDotAndDotDot);
        for (const QString& fd : fds) {
            struct stat st;
            const QByteArray link = QFile::encodeName(fdFolder + QLatin1Char('/') + fd);
            if (::stat(link.constData(), &st) == 0 && st.st_dev == target.st_dev &&
                st.st_ino == target.st_ino)
                return true;
        }
    }
    return false;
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
