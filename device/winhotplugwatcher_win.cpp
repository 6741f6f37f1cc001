// The hot-plug watcher of Windows: the device changes that the hidden window of
// hotplugwatcher_win.cpp decodes, as hot-plug events. The window lives on the thread
// that made the watcher, whose event loop runs it.
#include "device/hotplugwatcher.h"
#include "device/hotplugwatcheros.h"

namespace {

class WindowsHotplugWatcher : public HotplugWatcher
{
public:
    WindowsHotplugWatcher()
    {
        m_registration = std::make_unique<HotplugWatcherOs::Registration>(
            [this](const HotplugWatcherOs::DeviceChange& change) {
                Q_EMIT deviceEvent(HotplugEvent::fromDeviceChange(change));
            });
    }

    bool isActive() const override { return m_registration->isActive(); }
    QString lastError() const override
    {
        return QString::fromStdString(m_registration->lastError());
    }

private:
    std::unique_ptr<HotplugWatcherOs::Registration> m_registration;
};

} // namespace

std::unique_ptr<HotplugWatcher> HotplugWatcher::createSystemWatcher()
{
    return std::make_unique<WindowsHotplugWatcher>();
}
