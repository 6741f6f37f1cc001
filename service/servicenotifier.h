#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <atomic>

class OutputThread;

// What the headless service tells its service manager (systemd): that it is ready, what
// it is doing (idle, running a file, waiting for paper, device missing), that its output
// thread is alive (the watchdog's pings) and that it is stopping. Without a manager
// nothing is sent.
//
// Lives in the host's (main) thread; alive() may be called from any thread.
class ServiceNotifier : public QObject
{
    Q_OBJECT
public:
    explicit ServiceNotifier(QObject* parent = nullptr);

    // Whether a service manager listens.
    bool active() const { return m_active; }
    // The watchdog's interval in ms; 0 without a watchdog.
    qint64 watchdogIntervalMs() const { return m_watchdogMs; }

    // Follows the thread's files and paper waits (before it starts).
    void attach(OutputThread& thread);

    void ready();
    void stopping();
    // Whether the device's port could not be opened, and which port it is.
    void setDeviceMissing(bool missing, const QString& port);

    // A sign of life of the output thread: a watchdog ping, at most one every half
    // interval. Any thread.
    void alive();

    // The STATUS= text for the current state.
    QString statusText() const;

    // A log line as the journal takes it: with the syslog priority of its tray icon kind
    // ("[warning] ..." is 4, "[critical] ..." 3, anything else 6).
    static QString journalLine(const QString& logLine);

private:
    void sendStatus();

    bool m_active = false;
    qint64 m_watchdogMs = 0;
    QElapsedTimer m_clock;
    std::atomic<qint64> m_lastPingMs{-1};

    QString m_file; // running, or empty
    bool m_paperWait = false;
    bool m_deviceMissing = false;
    QString m_port;
    QString m_sentStatus;
    bool m_stopping = false;
};
