#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The system's requests to stop the process (SIGTERM and SIGINT; on Windows the
// console's Ctrl+C, Ctrl+Break, close, log-off and shut-down), delivered once to the
// event loop of the thread that watches them.
class StopSignals : public QObject
{
    Q_OBJECT
public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

    // Starts watching; `onStop` runs on this object's thread at the first request. False
    // when the requests cannot be watched.
    bool watch(std::function<void()> onStop);

    // The first request ("SIGTERM", "Ctrl+C", ...), empty before one came.
    QString requestName() const;

private:
    void deliver();

    QObject* m_notifier = nullptr;
    std::function<void()> m_onStop;
};
