#include "service/confinedfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

int openIn(const QString& folder, const QString& name, int flags, QString& error)
{
    const int dir =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = systemError(errno);
        return -1;
    }
    // O_NONBLOCK: a pipe planted under the name must not hold the opening up.
    const int fd = ::openat(dir, QFile::encodeName(name).constData(),
                            flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    const int openError = errno;
    ::close(dir);
    if (fd < 0) {
        error =
            openError == ELOOP ? QStringLiteral("it is a symbolic link") : systemError(openError);
        return -1;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink > 1) {
        error = S_ISREG(info.st_mode) ? QStringLiteral("the file has other links")
                                      : QStringLiteral("it is not a regular file");
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool wrap(int fd, QIODevice::OpenMode mode, QFile& file, QString& error)
{
    if (fd < 0)
        return false;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

namespace ConfinedFile {

bool openForWriting(const QString& folder, const QString& name, QFile& file, QString& error)
{
    // Emptied only once it is known to be a regular file of its own.
    const int fd = openIn(folder, name, O_WRONLY | O_CREAT, error);
    if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
        error = systemError(errno);
        ::close(fd);
        return false;
    }
    return wrap(fd, QIODevice::WriteOnly, file, error);
}

bool openForReading(const QString& folder, const QString& name, QFile& file, QString& error)
{
    return wrap(openIn(folder, name, O_RDONLY, error), QIODevice::ReadOnly, file, error);
}

} // namespace ConfinedFile
