#include "app/stopsignals.h"

#include "app/stopsignalsos.h"

#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#include <qt_windows.h>
#else
#include <QSocketNotifier>
#endif

StopSignals::StopSignals(QObject* parent) : QObject(parent) {}

StopSignals::~StopSignals() = default;

bool StopSignals::watch(std::function<void()> onStop)
{
    const StopSignalsOs::Handle handle = StopSignalsOs::install();
    if (handle == StopSignalsOs::NoHandle)
        return false;
    m_onStop = std::move(onStop);
    delete m_notifier;
#ifdef Q_OS_WIN
    auto* notifier = new QWinEventNotifier(HANDLE(handle), this);
    m_notifier = notifier;
    connect(notifier, &QWinEventNotifier::activated, this, &StopSignals::deliver);
#else
    auto* notifier = new QSocketNotifier(int(handle), QSocketNotifier::Read, this);
    m_notifier = notifier;
    connect(notifier, &QSocketNotifier::activated, this, &StopSignals::deliver);
#endif
    return true;
}

QString StopSignals::requestName() const
{
    return QString::fromLatin1(StopSignalsOs::requestName(StopSignalsOs::request()));
}

// Once: the handle stays ready, and further requests change nothing.
void StopSignals::deliver()
{
#ifdef Q_OS_WIN
    static_cast<QWinEventNotifier*>(m_notifier)->setEnabled(false);
#else
    static_cast<QSocketNotifier*>(m_notifier)->setEnabled(false);
#endif
    if (m_onStop)
        m_onStop();
}
