#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace HotplugWatcherOs {
struct DeviceChange;
}

// One hot-plug event of a serial (tty) device, as the system's device manager reports it.
struct HotplugEvent
{
    enum Action { Added, Removed, Other };

    Action action = Other;
    QString node;         // "/dev/ttyACM0"; empty when the event named none
    QStringList symlinks; // "/dev/serial/by-id/usb-..." and the like
    bool hasUsbIds = false;
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString serialNumber; // the USB serial number, when the device has one
    QString model;        // the device's own name ("Virtual ComPort")

    // "USB\VID_0483&PID_5740" for a USB device, else empty.
    QString hardwareId() const;
    // One of the two USB identities of the fiscal devices this service knows.
    bool isKnownDevice() const;
    // Its node, or a symlink of it, is `path`.
    bool names(const QString& path) const;
    // How the log names the device: node, hardware id, model and serial number.
    QString description() const;

    // A device change that the window of the Windows watcher decoded: a port is named by
    // the path the link opens it by ("\\.\COM5") and its bare name, a device interface
    // by its path as given and upper-cased.
    static HotplugEvent fromDeviceChange(const HotplugWatcherOs::DeviceChange& change);
};

Q_DECLARE_METATYPE(HotplugEvent)

// Reports serial devices that come and go. The system's watcher (a udev monitor on
// Linux) delivers its events on the thread that created it, from its event loop; tests
// drive a fake through the same signal.
class HotplugWatcher : public QObject
{
    Q_OBJECT
public:
    explicit HotplugWatcher(QObject* parent = nullptr) : QObject(parent) {}
    ~HotplugWatcher() override = default;

    // False when the system gives no hot-plug events (no device manager, as in many
    // containers); lastError() then says why.
    virtual bool isActive() const = 0;
    virtual QString lastError() const = 0;

    // The system's watcher; inactive where there is none.
    static std::unique_ptr<HotplugWatcher> createSystemWatcher();

Q_SIGNALS:
    void deviceEvent(const HotplugEvent& event);
};
