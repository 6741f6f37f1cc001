#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <deque>
#include <functional>
#include <limits>
#include <optional>

// A run handed to the output thread by another way in than the command folder (an HTTP
// request): a command file of its own and the answer path it must be answered at.
struct QueuedRun
{
    qint64 id = -1;
    QString commandPath;
    QString answerPath;
    qint64 arrivalMs = 0;           // UTC ms; files modified later run after it
    bool readReceiptNumber = false; // a receipt: its number is read before the link closes
    // An operation (a report, cash, the clock): one device command instead of a file.
    int command = 0;
    QByteArray data;
};

// What a queued run did: the run's result, the result of each answer line written,
// and the last status bytes of the device.
struct QueuedRunOutcome
{
    qint64 id = -1;
    int result = 0;
    QList<int> lineResults;
    QByteArray status;
    qint64 receiptNumber = -1; // the device's last receipt number after the run, if asked
    QByteArray answer;         // an operation's answer data
    // The receipt's sum as the device's answer to its total reported it.
    std::optional<qint64> totalCents;
};

// The runs waiting for the output thread, in arrival order. Any thread enqueues; the
// worker takes and reports through the handlers (called on the worker thread).
class RunQueue
{
public:
    using Handler = std::function<void(const QueuedRunOutcome&)>;
    using StartHandler = std::function<void(qint64 id)>;

    void enqueue(const QueuedRun& run);
    // The first run when it arrived before `beforeMs`.
    std::optional<QueuedRun>
    takeArrivedBefore(qint64 beforeMs = std::numeric_limits<qint64>::max());
    // The first run whose command file is one of `commandPaths`, wherever it waits.
    std::optional<QueuedRun> takeFirstOf(const QSet<QString>& commandPaths);
    int size() const;
    bool isEmpty() const { return size() == 0; }

    // Called at each enqueue, on the enqueuing thread and under the queue's lock (the
    // worker's wake-up: it must not use the queue).
    void setArrivalHook(std::function<void()> hook);
    void setHandlers(StartHandler started, Handler finished);
    void reportStarted(qint64 id) const;
    void reportFinished(const QueuedRunOutcome& outcome) const;

private:
    mutable QMutex m_lock;
    std::function<void()> m_arrived;
    std::deque<QueuedRun> m_runs;
    StartHandler m_started;
    Handler m_finished;
};
