#include "service/servicenotifier.h"

#include "service/outputthread.h"
#include "service/servicenotifyos.h"

#include <algorithm>

ServiceNotifier::ServiceNotifier(QObject* parent)
    : QObject(parent), m_active(ServiceNotifyOs::managerListens()),
      m_watchdogMs(qint64(ServiceNotifyOs::watchdogIntervalUsec() / 1000))
{
    m_clock.start();
}

void ServiceNotifier::attach(OutputThread& thread)
{
    connect(&thread, &OutputThread::commandFileStarted, this, [this](const QString& name) {
        m_file = name;
        sendStatus();
    });
    connect(&thread, &OutputThread::commandFileDone, this, [this](const QString&, int, int) {
        m_file.clear();
        sendStatus();
    });
    connect(&thread, &OutputThread::paperWaitChanged, this, [this](bool waiting) {
        m_paperWait = waiting;
        sendStatus();
    });
    // A ping goes out at most every half interval: a look every quarter keeps the pings
    // less than an interval apart.
    thread.setAliveHook([this]() { alive(); }, m_active && m_watchdogMs > 0
                                                   ? int(std::max<qint64>(m_watchdogMs / 4, 1))
                                                   : 0);
}

void ServiceNotifier::ready()
{
    if (!m_active)
        return;
    m_sentStatus = statusText();
    ServiceNotifyOs::notify("READY=1\nSTATUS=" + m_sentStatus.toStdString());
    alive();
}

void ServiceNotifier::stopping()
{
    if (!m_active || m_stopping)
        return;
    m_stopping = true;
    ServiceNotifyOs::notify("STOPPING=1\nSTATUS=stopping");
}

void ServiceNotifier::setDeviceMissing(bool missing, const QString& port)
{
    m_deviceMissing = missing;
    m_port = port;
    sendStatus();
}

void ServiceNotifier::alive()
{
    if (!m_active || m_watchdogMs <= 0)
        return;
    const qint64 now = m_clock.elapsed();
    qint64 last = m_lastPingMs.load();
    if (last >= 0 && now - last < m_watchdogMs / 2)
        return;
    // One thread sends the ping when several see that it is due.
    if (m_lastPingMs.compare_exchange_strong(last, now))
        ServiceNotifyOs::notify("WATCHDOG=1");
}

QString ServiceNotifier::statusText() const
{
    if (m_paperWait)
        return m_file.isEmpty() ? QStringLiteral("waiting for paper")
                                : QStringLiteral("waiting for paper (running %1)").arg(m_file);
    if (!m_file.isEmpty())
        return QStringLiteral("running %1").arg(m_file);
    if (m_deviceMissing)
        return QStringLiteral("device missing (cannot open %1)").arg(m_port);
    return QStringLiteral("idle");
}

void ServiceNotifier::sendStatus()
{
    if (!m_active || m_stopping)
        return;
    const QString text = statusText();
    if (text == m_sentStatus)
        return;
    m_sentStatus = text;
    ServiceNotifyOs::notify("STATUS=" + text.toStdString());
}

QString ServiceNotifier::journalLine(const QString& logLine)
{
    int priority = 6; // info
    if (logLine.startsWith(QLatin1String("[warning]")))
        priority = 4;
    else if (logLine.startsWith(QLatin1String("[critical]")))
        priority = 3;
    return QLatin1Char('<') + QString::number(priority) + QLatin1Char('>') + logLine;
}
