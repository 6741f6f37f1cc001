#include "device/hotplugwatcher.h"

#include <QFile>
#include <QSocketNotifier>

#include <libudev.h>
#include <unistd.h>

namespace {

QString text(const char* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

bool parseHexId(const QString& value, quint16* id)
{
    bool ok = false;
    const uint v = value.toUInt(&ok, 16);
    if (!ok || value.isEmpty() || v > 0xFFFF)
        return false;
    *id = quint16(v);
    return true;
}

HotplugEvent::Action actionOf(const QString& action)
{
    if (action == QLatin1String("add"))
        return HotplugEvent::Added;
    if (action == QLatin1String("remove"))
        return HotplugEvent::Removed;
    return HotplugEvent::Other;
}

// The device's own properties first: on removal its parents are gone from sysfs, but
// udev still hands over what it knew of them.
HotplugEvent eventOf(udev_device* device)
{
    HotplugEvent event;
    event.action = actionOf(text(udev_device_get_action(device)));
    event.node = text(udev_device_get_devnode(device));
    if (event.node.isEmpty())
        event.node = text(udev_device_get_property_value(device, "DEVNAME"));
    if (!event.node.isEmpty() && !event.node.startsWith(QLatin1Char('/')))
        event.node.prepend(QLatin1String("/dev/"));
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_device_get_devlinks_list_entry(device)) event.symlinks
        << text(udev_list_entry_get_name(entry));
    // libudev keeps only links under /dev; the property has every one of them.
    const QStringList links = text(udev_device_get_property_value(device, "DEVLINKS"))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& link : links) {
        if (!event.symlinks.contains(link))
            event.symlinks << link;
    }

    udev_device* usb = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device");
    auto property = [&](const char* key, const char* parentAttribute) {
        QString value = text(udev_device_get_property_value(device, key));
        if (value.isEmpty() && usb && parentAttribute)
            value = text(udev_device_get_sysattr_value(usb, parentAttribute));
        return value;
    };
    event.hasUsbIds = parseHexId(property("ID_VENDOR_ID", "idVendor"), &event.vendorId) &&
                      parseHexId(property("ID_MODEL_ID", "idProduct"), &event.productId);
    if (!event.hasUsbIds) {
        event.vendorId = 0;
        event.productId = 0;
    }
    event.serialNumber = property("ID_SERIAL_SHORT", "serial");
    event.model = property("ID_MODEL_FROM_DATABASE", nullptr);
    if (event.model.isEmpty())
        event.model = property("ID_MODEL", "product").replace(QLatin1Char('_'), QLatin1Char(' '));
    return event;
}

// libudev subscribes to nothing where no udev daemon runs (a container): say so instead
// of waiting for events that never come.
bool udevRunning()
{
    if (::access("/run/udev/control", F_OK) == 0)
        return true;
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const int separator = int(fields.indexOf("-"));
        if (fields.size() > 4 && fields.at(4) == "/dev" && separator > 0 &&
            fields.value(separator + 1) == "devtmpfs")
            return true;
    }
    return false;
}

class UdevHotplugWatcher : public HotplugWatcher
{
public:
    UdevHotplugWatcher()
    {
        if (!udevRunning()) {
            m_error = QStringLiteral("no udev daemon is running");
            return;
        }
        m_udev = udev_new();
        if (m_udev)
            m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (!m_monitor) {
            m_error = QStringLiteral("the udev monitor cannot be created");
            return;
        }
        if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr) < 0 ||
            udev_monitor_enable_receiving(m_monitor) < 0) {
            m_error = QStringLiteral("the udev monitor cannot receive events");
            return;
        }
        m_notifier =
            new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this]() { receive(); });
    }

    ~UdevHotplugWatcher() override
    {
        delete m_notifier;
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        if (m_udev)
            udev_unref(m_udev);
    }

    bool isActive() const override { return m_notifier != nullptr; }
    QString lastError() const override { return m_error; }

private:
    void receive()
    {
        // The socket does not block: take everything that is queued.
        while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
            // The kernel's filter may let other subsystems through where it cannot be
            // attached; only terminals count.
            const bool tty = text(udev_device_get_subsystem(device)) == QLatin1String("tty");
            const HotplugEvent event = tty ? eventOf(device) : HotplugEvent();
            udev_device_unref(device);
            if (tty)
                Q_EMIT deviceEvent(event);
        }
    }

    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    QString m_error;
};

} // namespace

std::unique_ptr<HotplugWatcher> HotplugWatcher::createSystemWatcher()
{
    return std::make_unique<UdevHotplugWatcher>();
}
