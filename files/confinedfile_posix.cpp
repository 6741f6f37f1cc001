#include "files/confinedfileos.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string systemError(int code)
{
    return std::strerror(code);
}

int openIn(const std::string& folder, const std::string& name, int flags, std::string& error)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = systemError(errno);
        return -1;
    }
    // O_NONBLOCK: a pipe planted under the name must not hold the opening up.
    const int fd = ::openat(dir, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    const int openError = errno;
    ::close(dir);
    if (fd < 0) {
        error = openError == ELOOP ? "it is a symbolic link" : systemError(openError);
        return -1;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink > 1) {
        error = S_ISREG(info.st_mode) ? "the file has other links" : "it is not a regular file";
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

namespace ConfinedFileOs {

int open(const std::string& folder, const std::string& name, Access access, std::string& error)
{
    if (access == Access::Read)
        return openIn(folder, name, O_RDONLY, error);
    // Emptied only once it is known to be a regular file of its own.
    const int fd = openIn(folder, name, O_WRONLY | O_CREAT, error);
    if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
        error = systemError(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

void close(int fd)
{
    ::close(fd);
}

bool sync(int fd, std::string& error)
{
    if (::fsync(fd) == 0)
        return true;
    error = systemError(errno);
    return false;
}

} // namespace ConfinedFileOs
