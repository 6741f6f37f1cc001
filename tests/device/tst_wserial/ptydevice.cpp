#include "ptydevice.h"

#include "device/frame.h"

#include <QElapsedTimer>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyDevice::PtyDevice()
{
    char name[128] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = -1;
        return;
    }
    termios t{};
    ::tcgetattr(m_master, &t);
    cfmakeraw(&t);
    ::tcsetattr(m_master, TCSANOW, &t);
    m_path = QString::fromLocal8Bit(name);
}

PtyDevice::~PtyDevice()
{
    stopSyn();
    if (m_hangUp.joinable())
        m_hangUp.join();
    hangUp();
    if (m_slave >= 0)
        ::close(m_slave);
}

void PtyDevice::startSyn(int intervalMs)
{
    m_synRunning = true;
    m_syn = std::thread([this, intervalMs] {
        while (m_synRunning) {
            const char syn = Frame::Syn;
            (void)::write(m_master, &syn, 1);
            ::usleep(useconds_t(intervalMs) * 1000);
        }
    });
}

void PtyDevice::stopSyn()
{
    m_synRunning = false;
    if (m_syn.joinable())
        m_syn.join();
}

QByteArray PtyDevice::readFor(int ms)
{
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, int(ms - timer.elapsed())) <= 0 || !(p.revents & POLLIN))
            continue;
        char buffer[256];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0)
            got.append(buffer, int(n));
    }
    return got;
}

QByteArray PtyDevice::answerNext(const QByteArray& data, const QByteArray& status, int leadingSyn)
{
    QByteArray frame;
    QElapsedTimer timer;
    timer.start();
    while (!frame.contains(Frame::End) && timer.elapsed() < 2000) {
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0 || !(p.revents & POLLIN))
            continue;
        char buffer[256];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0)
            frame.append(buffer, int(n));
    }
    const int start = frame.indexOf(Frame::Start);
    if (start < 0 || frame.size() < start + 4)
        return QByteArray();
    const QByteArray answer =
        QByteArray(leadingSyn, char(Frame::Syn)) +
        Frame::buildAnswer(quint8(frame.at(start + 2)), quint8(frame.at(start + 3)), data, status);
    (void)::write(m_master, answer.constData(), size_t(answer.size()));
    return frame.mid(start);
}

void PtyDevice::send(const QByteArray& bytes)
{
    (void)::write(m_master, bytes.constData(), size_t(bytes.size()));
}

void PtyDevice::hangUp()
{
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

void PtyDevice::hangUpAfter(int ms)
{
    m_hangUp = std::thread([this, ms] {
        ::usleep(useconds_t(ms) * 1000);
        hangUp();
    });
}
