#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// The system's requests to stop the process (SIGTERM and SIGINT), delivered once to the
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

private:
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_onStop;
};
