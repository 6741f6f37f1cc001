#include "device/serial.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct BaudSpeed
{
    int baud;
    speed_t speed;
};

constexpr BaudSpeed speeds[] = {
    {300, B300},   {600, B600},     {1200, B1200},   {2400, B2400},   {4800, B4800},
    {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
};

speed_t speedFor(int baud)
{
    for (const BaudSpeed& s : speeds) {
        if (s.baud == baud)
            return s.speed;
    }
    return B19200;
}

int baudOf(speed_t speed)
{
    for (const BaudSpeed& s : speeds) {
        if (s.speed == speed)
            return s.baud;
    }
    return 300; // unknown: allow for the slowest rate
}

// Waits until what was written has gone out, but never longer than the line needs for
// it plus a margin: a device that stopped reading must not hang the link, as an
// unbounded tcdrain would.
void drainOutput(int fd)
{
    int pending = 0;
    if (::ioctl(fd, TIOCOUTQ, &pending) != 0 || pending <= 0)
        return;
    termios tio{};
    const int baud = ::tcgetattr(fd, &tio) == 0 ? baudOf(cfgetospeed(&tio)) : 300;
    const qint64 limitMs = qint64(pending) * 10 * 1000 / baud + 100;
    QElapsedTimer timer;
    timer.start();
    while (pending > 0 && timer.elapsed() < limitMs) {
        ::poll(nullptr, 0, 2);
        if (::ioctl(fd, TIOCOUTQ, &pending) != 0)
            return;
    }
}

// Longest time drainInput keeps reading a device that never stops sending.
constexpr int drainLimitMs = 500;
constexpr int writeStallMs = 1000;

// Open errors of an rfcomm link that is still being set up.
constexpr int bluetoothTransientErrors[] = {EHOSTDOWN, EHOSTUNREACH, ETIMEDOUT, ECONNREFUSED};
constexpr int usbNotFunctioningError = EIO;

} // namespace

struct Serial::Port
{
    int fd = -1;
    termios saved{};
    bool removed = false;
    int error = 0;

    bool fail()
    {
        error = errno;
        return false;
    }
};

Serial::Serial() : d(std::make_unique<Port>()) {}

Serial::~Serial()
{
    // The owner closes the port; a link destroyed while open still must not leak it, nor
    // leave the terminal refusing every later open.
    closeDevice(false);
}

bool Serial::isDeviceOpen() const
{
    return d->fd >= 0;
}

bool Serial::deviceRemoved() const
{
    return d->removed;
}

int Serial::lastError() const
{
    return d->error;
}

std::string Serial::errorText(int error)
{
    const char* text = std::strerror(error);
    return text ? std::string(text) : std::to_string(error);
}

bool Serial::isBluetoothTransient(int error)
{
    for (int e : bluetoothTransientErrors) {
        if (e == error)
            return true;
    }
    return false;
}

bool Serial::isUsbNotFunctioning(int error)
{
    return error == usbNotFunctioningError;
}

bool Serial::openDevice(const std::string& path)
{
    if (d->fd >= 0)
        closeDevice(true);
    d->removed = false;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return d->fail();
    // TIOCEXCL keeps out other openers (root excepted); the lock also covers root and
    // this process's own second open.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        d->error = (errno == EWOULDBLOCK) ? EBUSY : errno;
        ::close(fd);
        return false;
    }
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        d->fail();
        ::close(fd);
        return false;
    }
    if (::ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY) {
        d->fail();
        ::close(fd);
        return false;
    }
    d->saved = tio;
    cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | ISTRIP);
    tio.c_iflag |= IGNBRK;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetspeed(&tio, B19200);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        d->fail();
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
        return false;
    }
    // A pseudo-terminal has no modem lines; the error it gives is of no concern.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIS, &lines);
    d->fd = fd;
    d->error = 0;
    return true;
}

bool Serial::configure(int baud, int dataBits, int stopBits, int parity)
{
    if (d->fd < 0) {
        d->error = EBADF;
        return false;
    }
    termios tio{};
    if (::tcgetattr(d->fd, &tio) != 0)
        return d->fail();
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
    tio.c_cflag |= (dataBits == 7) ? CS7 : CS8;
    if (parity == 1)
        tio.c_cflag |= PARENB | PARODD;
    else if (parity == 2)
        tio.c_cflag |= PARENB;
    if (stopBits == 2)
        tio.c_cflag |= CSTOPB;
    cfsetspeed(&tio, speedFor(isTableRate(baud) ? baud : defaultBaud));
    if (::tcsetattr(d->fd, TCSANOW, &tio) != 0)
        return d->fail();
    return true;
}

int Serial::readBytes(char* buffer, int count, int timeoutMs)
{
    if (d->fd < 0 || count <= 0)
        return 0;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        pollfd p{d->fd, POLLIN, 0};
        const int left = int(qMax<qint64>(0, timeoutMs - timer.elapsed()));
        const int ready = ::poll(&p, 1, left);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            d->fail();
            return 0;
        }
        if (ready == 0)
            return 0;
        if (p.revents & POLLIN) {
            const ssize_t n = ::read(d->fd, buffer, size_t(count));
            if (n > 0)
                return int(n);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n < 0)
                d->fail();
            d->removed = true;
            return 0;
        }
        if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
            d->error = EIO;
            d->removed = true;
            return 0;
        }
    }
}

bool Serial::writeBytes(const char* buffer, int count)
{
    if (d->fd < 0)
        return false;
    int done = 0;
    while (done < count) {
        const ssize_t n = ::write(d->fd, buffer + done, size_t(count - done));
        if (n > 0) {
            done += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd p{d->fd, POLLOUT, 0};
            if (::poll(&p, 1, writeStallMs) > 0 && (p.revents & POLLOUT))
                continue;
        }
        return d->fail();
    }
    return true;
}

bool Serial::purge()
{
    if (d->fd < 0)
        return false;
    // What was written goes out first, so a frame still on its way at a slow rate is not
    // cut off.
    drainOutput(d->fd);
    if (::tcflush(d->fd, TCIOFLUSH) != 0)
        return d->fail();
    return true;
}

void Serial::closeDevice(bool restore)
{
    if (d->fd < 0)
        return;
    if (restore)
        ::tcsetattr(d->fd, TCSANOW, &d->saved);
    // The exclusive flag outlives this descriptor on a terminal that stays open elsewhere.
    ::ioctl(d->fd, TIOCNXCL);
    ::close(d->fd);
    d->fd = -1;
}

bool Serial::drainInput()
{
    if (d->fd < 0)
        return false;
    char scratch[512];
    QElapsedTimer timer;
    timer.start();
    while (readBytes(scratch, int(sizeof scratch), 1) > 0) {
        if (timer.elapsed() > drainLimitMs)
            break;
    }
    return true;
}
