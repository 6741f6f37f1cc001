#include "device/hotplugwatcher.h"

#include "device/portdiscovery.h"

namespace {

// The USB identities of the fiscal devices, as they appear in a hardware id.
constexpr const char* knownIdentities[] = {"VID_0483&PID_5740", "VID_058F&PID_9720"};

} // namespace

QString HotplugEvent::hardwareId() const
{
    return hasUsbIds ? usbHardwareId(vendorId, productId) : QString();
}

bool HotplugEvent::isKnownDevice() const
{
    const QString id = hardwareId().toUpper();
    for (const char* identity : knownIdentities) {
        // A match counts after the first character of the name.
        if (id.indexOf(QLatin1String(identity)) > 0)
            return true;
    }
    return false;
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
