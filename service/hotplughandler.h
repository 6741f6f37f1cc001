#pragma once

#include "device/hotplugwatcher.h"
#include "device/portdiscovery.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class DeviceLink;
class SettingsSource;

// What the service does when a serial device comes or goes: a removed device that a
// link has open ends that link's exchange at once (result 215); one of the known
// fiscal devices plugged in again refreshes the window's port list, or reopens the port
// when the service runs with the port kept open. Runs on the thread of its watcher (the
// GUI thread, or the headless service's main thread); it touches the links only through
// their thread-safe removal signal and hands the reopen to its owner.
class HotplugHandler : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<void(const QString&)> log;
        // The output thread exists and is not paused (the service runs).
        std::function<bool()> serviceRunning;
        // The window is in use: fill its port list again. May be empty.
        std::function<void()> refreshPortList;
        // Open the port again (the owner does it where the link may be used).
        std::function<void()> reopenPort;
        // The present ports with USB ids; the system's when empty.
        std::function<QList<PortRecord>()> ports;
    };

    // `settings` tells whether the port is kept open (it outlives the handler);
    // `sourceName` names the owner in the exception log lines.
    HotplugHandler(HotplugWatcher& watcher, const DeviceLink& link, const SettingsSource& settings,
                   Hooks hooks, const QString& sourceName, QObject* parent = nullptr);

    // After an arrival, the port list is looked at up to this many times, this far
    // apart, until the new port is in it.
    static constexpr int arrivalPauses = 6;
    static constexpr int arrivalPauseMs = 500;

    // The device nodes and their stable names of every serial device that arrived since
    // the start, oldest first ("Detect" tries them too).
    QStringList seenPorts() const { return m_seen; }

    // An arrival is waiting for its port to be listed.
    bool arrivalPending() const { return m_arrivalTimer.isActive(); }

public Q_SLOTS:
    void handle(const HotplugEvent& event);

private:
    void guarded(bool arrival, const std::function<void()>& work);
    void log(const QString& text);
    void handleArrival(const HotplugEvent& event);
    void handleRemoval(const HotplugEvent& event);
    void checkArrival();
    void finishArrival();
    bool isListed(const HotplugEvent& event) const;

    const DeviceLink& m_link;
    const SettingsSource& m_settings;
    Hooks m_hooks;
    QString m_sourceName;
    QTimer m_arrivalTimer;
    HotplugEvent m_arrival;
    int m_pausesLeft = 0;
    QStringList m_seen;
};
