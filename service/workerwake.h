#pragma once

#include <QDeadlineTimer>

#include <atomic>
#include <mutex>

class QAbstractEventDispatcher;

// The worker's sleep between scans: it lasts until another thread wakes it (a stop, a
// pause, a queued run, a request of the host), an event of the sleeping thread's own
// loop is handled (its folder watch), or a deadline passes, and takes no time while
// nothing comes.
class WorkerWake
{
public:
    // Any thread: ends the sleep under way, or the next one.
    void wake();
    // The sleeping thread: sleeps as said above; true when wake() was called since the last
    // sleep (that call is then used up).
    bool sleep(QDeadlineTimer deadline);

private:
    std::atomic<bool> m_woken{false};
    std::mutex m_lock;
    // The dispatcher of the thread asleep, while it sleeps.
    QAbstractEventDispatcher* m_sleeping = nullptr;
};
