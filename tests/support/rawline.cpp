#include "rawline.h"

#include "device/frame.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

RawLine::~RawLine()
{
    close();
}

bool RawLine::open(const QString& path)
{
    close();
    m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    termios tio{};
    if (::tcgetattr(m_fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_fd, TCSANOW, &tio);
    }
    ::tcflush(m_fd, TCIOFLUSH);
    return true;
}

void RawLine::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool RawLine::write(const QByteArray& bytes)
{
    return m_fd >= 0 && ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

RawLine::Answer RawLine::read(int quietMs)
{
    Answer answer;
    // SYN says the device is busy but does not extend the wait: a device that only sends
    // SYN must not keep a test waiting.
    QElapsedTimer sinceByte;
    sinceByte.start();
    while (m_fd >= 0) {
        const qint64 left = quietMs - sinceByte.elapsed();
        if (left <= 0)
            break;
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, int(left)) <= 0)
            break;
        char c;
        if (::read(m_fd, &c, 1) != 1)
            break;
        if (c == Frame::Syn) {
            ++answer.syn;
            continue;
        }
        sinceByte.restart();
        answer.frame.append(c);
        // A lone NAK is a whole answer.
        if (c == Frame::End || (answer.frame.size() == 1 && c == Frame::Nak)) {
            answer.complete = true;
            break;
        }
    }
    return answer;
}

QByteArray RawLine::readFor(int ms)
{
    QByteArray bytes;
    QElapsedTimer timer;
    timer.start();
    while (m_fd >= 0 && timer.elapsed() < ms) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, int(qMax<qint64>(1, ms - timer.elapsed()))) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0)
            bytes.append(buffer, int(n));
    }
    return bytes;
}

RawLine::Answer RawLine::exchange(quint8 seq, quint8 cmd, const QByteArray& data, int quietMs)
{
    if (!write(Frame::buildCommand(seq, cmd, data)))
        return Answer();
    return read(quietMs);
}

bool RawLine::parse(const QByteArray& frame, Parsed* out)
{
    // 0x01 LEN SEQ CMD DATA 0x04 S0..S5 0x05 BCC(4) 0x03
    const int n = frame.size();
    if (n < 17 || frame.at(0) != Frame::Start || frame.at(n - 1) != Frame::End ||
        frame.at(n - 6) != Frame::Terminator || frame.at(n - 13) != Frame::Separator)
        return false;
    const QByteArray checked = frame.mid(1, n - 6);
    out->len = quint8(checked.at(0));
    out->seq = quint8(checked.at(1));
    out->cmd = quint8(checked.at(2));
    out->data = checked.mid(3, checked.size() - 11);
    out->status = frame.mid(n - 12, 6);
    out->checksumOk = Frame::checksum(checked) == frame.mid(n - 5, 4);
    return true;
}
