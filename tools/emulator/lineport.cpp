#include "lineport.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

speed_t speedFor(int baud)
{
    switch (baud) {
    case 300:
        return B300;
    case 600:
        return B600;
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return B19200;
    }
}

bool makeRaw(int fd, int baud)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CRTSCTS | CSTOPB | PARENB);
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speedFor(baud));
    ::cfsetospeed(&tio, speedFor(baud));
    return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

} // namespace

LinePort::~LinePort()
{
    close();
}

bool LinePort::openPseudoTerminal(QString* error)
{
    m_fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0 || ::grantpt(m_fd) != 0 || ::unlockpt(m_fd) != 0) {
        *error = systemError("posix_openpt");
        close();
        return false;
    }
    const char* name = ::ptsname(m_fd);
    if (!name) {
        *error = systemError("ptsname");
        close();
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    m_slaveFd = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_slaveFd < 0 || !makeRaw(m_slaveFd, 19200)) {
        *error = systemError("open slave");
        close();
        return false;
    }
    return true;
}

bool LinePort::openDevice(const QString& path, int baud, QString* error)
{
    m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0 || !makeRaw(m_fd, baud)) {
        *error = systemError("open");
        close();
        return false;
    }
    m_slavePath = path;
    return true;
}

void LinePort::close()
{
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = m_slaveFd = -1;
    m_out.clear();
}

bool LinePort::hostRateIs(int baud) const
{
    termios tio{};
    const int fd = m_slaveFd >= 0 ? m_slaveFd : m_fd;
    if (fd < 0 || ::tcgetattr(fd, &tio) != 0)
        return false;
    return ::cfgetospeed(&tio) == speedFor(baud);
}

bool LinePort::readAvailable(QByteArray* out)
{
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            out->append(buffer, int(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return true;
        // A pseudo-terminal whose other side is closed reports EIO; our own slave
        // descriptor normally prevents that, so this is a real loss of the line.
        return n < 0 && errno == EIO && m_slaveFd >= 0;
    }
}

void LinePort::queue(const QByteArray& bytes)
{
    m_out.append(bytes);
}

int64_t LinePort::flush(int64_t nowNs)
{
    if (m_out.isEmpty())
        return 0;
    int allowed = m_out.size();
    if (m_byteNs > 0) {
        if (m_nextByteNs < nowNs - m_byteNs)
            m_nextByteNs = nowNs; // the line was idle: start from now
        if (nowNs < m_nextByteNs)
            return m_nextByteNs;
        allowed = int(qMin<int64_t>(m_out.size(), 1 + (nowNs - m_nextByteNs) / m_byteNs));
    }
    const ssize_t n = ::write(m_fd, m_out.constData(), size_t(allowed));
    if (n < 0)
        return (errno == EAGAIN || errno == EINTR) ? -1 : 0;
    m_out.remove(0, int(n));
    if (m_byteNs > 0)
        m_nextByteNs += n * m_byteNs;
    if (m_out.isEmpty())
        return 0;
    return n < allowed ? -1 : (m_byteNs > 0 ? m_nextByteNs : nowNs);
}
