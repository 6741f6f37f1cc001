#include "service/hotplughandler.h"

#include "device/devicelink.h"
#include "settings/settingssource.h"

#include <QCoreApplication>
#include <QDebug>
#include <exception>

namespace {

const char arrivalLine[] = "winEvent DEVICEARRIVAL: VID_0483...";
const char removalLine[] = "winEvent DEVICEREMOVECOMPLETE: VID_0483...";

} // namespace

HotplugHandler::HotplugHandler(HotplugWatcher& watcher, const DeviceLink& link,
                               const SettingsSource& settings, Hooks hooks,
                               const QString& sourceName, QObject* parent)
    : QObject(parent), m_link(link), m_settings(settings), m_hooks(std::move(hooks)),
      m_sourceName(sourceName)
{
    if (!m_hooks.ports)
        m_hooks.ports = []() { return filterPorts(systemPorts(), true); };
    m_arrivalTimer.setSingleShot(true);
    m_arrivalTimer.setInterval(arrivalPauseMs);
    connect(&m_arrivalTimer, &QTimer::timeout, this, &HotplugHandler::checkArrival);
    connect(&watcher, &HotplugWatcher::deviceEvent, this, &HotplugHandler::handle);
    if (!watcher.isActive())
        log(QStringLiteral("USB hot-plug is not available (%1): an unplugged device is "
                           "noticed by its time-outs, and nothing reopens its port.")
                .arg(watcher.lastError()));
}

void HotplugHandler::handle(const HotplugEvent& event)
{
    if (event.action == HotplugEvent::Added) {
        const QStringList names = QStringList(event.symlinks) << event.node;
        for (const QString& name : names) {
            if (!name.isEmpty() && !m_seen.contains(name))
                m_seen.append(name);
        }
        guarded(true, [&]() { handleArrival(event); });
    } else if (event.action == HotplugEvent::Removed)
        guarded(false, [&]() { handleRemoval(event); });
}

// Nothing of the handling may escape into the event loop: it is logged, and the event
// counts as handled.
void HotplugHandler::guarded(bool arrival, const std::function<void()>& work)
{
    const QString kind = QLatin1String(arrival ? "DEVICEARRIVAL" : "DEVICEREMOVECOMPLETE");
    try {
        work();
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("winEvent %1: std::exception!!!").arg(kind);
        log(QStringLiteral("winEvent %1: std::exception -> %2 %3 Line:%4")
                .arg(kind, QString::fromLocal8Bit(e.what()), m_sourceName)
                .arg(__LINE__));
    } catch (...) {
        qDebug().noquote() << QStringLiteral("winEvent %1: Unhanded Exception!!!").arg(kind);
        log(QStringLiteral("winEvent %1: Unhanded Exception -> %2 Line:%3")
                .arg(kind, m_sourceName)
                .arg(__LINE__));
    }
}

void HotplugHandler::log(const QString& text)
{
    if (m_hooks.log)
        m_hooks.log(text);
}

void HotplugHandler::handleArrival(const HotplugEvent& event)
{
    if (!event.isKnownDevice())
        return;
    log(QLatin1String(arrivalLine));
    // A storm of arrivals waits once, for the latest of them.
    m_arrival = event;
    m_pausesLeft = arrivalPauses;
    m_arrivalTimer.stop();
    if (isListed(event))
        finishArrival();
    else
        m_arrivalTimer.start();
}

void HotplugHandler::checkArrival()
{
    guarded(true, [this]() {
        --m_pausesLeft;
        if (isListed(m_arrival) || m_pausesLeft <= 0)
            finishArrival();
        else
            m_arrivalTimer.start();
    });
}

void HotplugHandler::finishArrival()
{
    m_arrivalTimer.stop();
    const bool running = m_hooks.serviceRunning && m_hooks.serviceRunning();
    if (!running) {
        if (m_hooks.refreshPortList)
            m_hooks.refreshPortList();
        return;
    }
    if (m_settings.snapshot()->AlwaysOpenPort && m_link.hasBeenOpened() && m_hooks.reopenPort)
        m_hooks.reopenPort();
}

bool HotplugHandler::isListed(const HotplugEvent& event) const
{
    if (event.node.isEmpty())
        return true; // nothing to wait for
    for (const PortRecord& port : m_hooks.ports()) {
        if (event.names(port.devicePath))
            return true;
    }
    return false;
}

void HotplugHandler::handleRemoval(const HotplugEvent& event)
{
    const bool known = event.isKnownDevice();
    if (known)
        log(QLatin1String(removalLine));
    // An arrival that is still waiting for its port is over: the port is gone again.
    if (m_arrivalTimer.isActive() && m_arrival.node == event.node)
        m_arrivalTimer.stop();

    QStringList nodes = event.symlinks;
    if (!event.node.isEmpty())
        nodes.prepend(event.node);
    if (!nodes.isEmpty() && m_link.signalDeviceRemoval(nodes) > 0) {
        log(QStringLiteral("The device of the open port was removed: %1").arg(event.description()));
        QCoreApplication::processEvents();
    }
    if (known && !(m_hooks.serviceRunning && m_hooks.serviceRunning()) && m_hooks.refreshPortList)
        m_hooks.refreshPortList();
}
