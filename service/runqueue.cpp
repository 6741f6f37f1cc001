#include "service/runqueue.h"

#include <QMutexLocker>

void RunQueue::enqueue(const QueuedRun& run)
{
    QMutexLocker lock(&m_lock);
    m_runs.push_back(run);
    // Under the lock, so that the hook's owner cannot go while it runs.
    if (m_arrived)
        m_arrived();
}

void RunQueue::setArrivalHook(std::function<void()> hook)
{
    QMutexLocker lock(&m_lock);
    m_arrived = std::move(hook);
}

std::optional<QueuedRun> RunQueue::takeArrivedBefore(qint64 beforeMs)
{
    QMutexLocker lock(&m_lock);
    if (m_runs.empty() || m_runs.front().arrivalMs >= beforeMs)
        return std::nullopt;
    QueuedRun run = m_runs.front();
    m_runs.pop_front();
    return run;
}

std::optional<QueuedRun> RunQueue::takeFirstOf(const QSet<QString>& commandPaths)
{
    QMutexLocker lock(&m_lock);
    for (auto it = m_runs.begin(); it != m_runs.end(); ++it) {
        if (commandPaths.contains(it->commandPath)) {
            QueuedRun run = *it;
            m_runs.erase(it);
            return run;
        }
    }
    return std::nullopt;
}

int RunQueue::size() const
{
    QMutexLocker lock(&m_lock);
    return int(m_runs.size());
}

void RunQueue::setHandlers(StartHandler started, Handler finished)
{
    QMutexLocker lock(&m_lock);
    m_started = std::move(started);
    m_finished = std::move(finished);
}

void RunQueue::reportStarted(qint64 id) const
{
    StartHandler handler;
    {
        QMutexLocker lock(&m_lock);
        handler = m_started;
    }
    if (handler)
        handler(id);
}

void RunQueue::reportFinished(const QueuedRunOutcome& outcome) const
{
    Handler handler;
    {
        QMutexLocker lock(&m_lock);
        handler = m_finished;
    }
    if (handler)
        handler(outcome);
}
