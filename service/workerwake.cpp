#include "service/workerwake.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {
constexpr qint64 NapWithoutLoopMs = 100;
}

void WorkerWake::wake()
{
    m_woken.store(true);
    // The dispatcher keeps a wake-up that comes before it waits, so none is lost between
    // the sleeper's look at the flag and its wait.
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_sleeping)
        m_sleeping->wakeUp();
}

bool WorkerWake::sleep(QDeadlineTimer deadline)
{
    QAbstractEventDispatcher* dispatcher = QThread::currentThread()->eventDispatcher();
    if (!dispatcher) {
        // A thread without an event loop has no events to wait for: short naps instead.
        if (!m_woken.load())
            QThread::msleep(
                unsigned(deadline.isForever()
                             ? NapWithoutLoopMs
                             : std::clamp<qint64>(deadline.remainingTime(), 0, NapWithoutLoopMs)));
    } else if (!m_woken.load()) {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_sleeping = dispatcher;
        }
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        if (!deadline.isForever())
            timer.start(int(std::min<qint64>(deadline.remainingTime(), 24 * 3600 * 1000)));
        if (!m_woken.load() && !deadline.hasExpired())
            dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
        std::lock_guard<std::mutex> lock(m_lock);
        m_sleeping = nullptr;
    }
    return m_woken.exchange(false);
}
