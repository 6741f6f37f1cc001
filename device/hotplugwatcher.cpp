#include "device/hotplugwatcher.h"

#include "device/hotplugwatcheros.h"
#include "device/portdiscovery.h"
#include "device/usbidentity.h"

QString HotplugEvent::hardwareId() const
{
    return hasUsbIds ? usbHardwareId(vendorId, productId) : QString();
}

bool HotplugEvent::isKnownDevice() const
{
    return UsbIdentity::isKnown(hardwareId().toStdString());
}

bool HotplugEvent::names(const QString& path) const
{
    return !path.isEmpty() && (path == node || symlinks.contains(path));
}

QString HotplugEvent::description() const
{
    QStringList parts;
    parts << (node.isEmpty() ? QStringLiteral("(no device node)") : node);
    if (hasUsbIds)
        parts << hardwareId();
    if (!model.isEmpty())
        parts << model;
    if (!serialNumber.isEmpty())
        parts << QStringLiteral("serial number ") + serialNumber;
    return parts.join(QLatin1Char(' '));
}

HotplugEvent HotplugEvent::fromDeviceChange(const HotplugWatcherOs::DeviceChange& change)
{
    HotplugEvent event;
    event.action = change.action == HotplugWatcherOs::DeviceChange::Arrival ? Added : Removed;
    const QString name = QString::fromStdString(change.name);
    if (change.kind == HotplugWatcherOs::DeviceChange::Port) {
        event.node = QStringLiteral("\\\\.\\") + name;
        event.symlinks << name;
    } else {
        event.symlinks << name;
        if (name.toUpper() != name)
            event.symlinks << name.toUpper();
    }
    event.hasUsbIds = change.hasUsbIds;
    event.vendorId = change.vendorId;
    event.productId = change.productId;
    return event;
}
