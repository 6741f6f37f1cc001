#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

// The far side of a pseudo-terminal for tests of the link's open and removal paths:
// it can keep sending SYN, answer the next command frame, or hang up.
class PtyDevice
{
public:
    PtyDevice();
    ~PtyDevice();

    bool isValid() const { return m_master >= 0; }
    QString path() const { return m_path; }

    // Sends SYN every `intervalMs` from a thread until stopSyn().
    void startSyn(int intervalMs);
    void stopSyn();
    // Reads one command frame (up to 2 s) and answers it with `status` and `data`, after
    // `leadingSyn` SYN bytes; returns the frame read (empty on time-out).
    QByteArray answerNext(const QByteArray& data, const QByteArray& status, int leadingSyn = 0);
    void send(const QByteArray& bytes);
    // Everything that arrives within `ms`.
    QByteArray readFor(int ms);
    void hangUp();
    void hangUpAfter(int ms);

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    std::atomic<bool> m_synRunning{false};
    std::thread m_syn;
    std::thread m_hangUp;
};
