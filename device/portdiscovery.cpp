#include "device/portdiscovery.h"

#include <QSerialPortInfo>

namespace {

// Port names of serial ports: "COMn" on Windows, the terminal and Bluetooth serial
// names of Linux. Parallel ports share the enumeration on Windows and are left out.
constexpr const char* serialNameMarks[] = {"COM", "tty", "rfcomm"};

bool isSerialPortName(const QString& name)
{
    for (const char* mark : serialNameMarks) {
        if (name.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}

// Room for "VID_" or "PID_" and four hexadecimal digits.
constexpr int usbIdFieldSize = 8;

bool hasUsbIds(const QString& hardwareId)
{
    const QString id = hardwareId.toUpper();
    const int vid = id.indexOf(QLatin1String("VID"));
    const int pid = id.indexOf(QLatin1String("PID"));
    return vid >= 0 && pid >= 0 && id.size() - vid >= usbIdFieldSize &&
           id.size() - pid >= usbIdFieldSize;
}

bool isUsbDevice(const PortRecord& port)
{
    return port.hasHardwareId && port.hardwareId.startsWith(QLatin1String("USB\\")) &&
           hasUsbIds(port.hardwareId);
}

} // namespace

QString friendlyPortName(const QString& description, const QString& portName)
{
    const QString shown = description.isEmpty() ? portName : description;
    return shown + QLatin1String(" (") + portName + QLatin1Char(')');
}

QString usbHardwareId(quint16 vendorId, quint16 productId)
{
    return QStringLiteral("USB\\VID_%1&PID_%2")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .toUpper();
}

QList<PortRecord> systemPorts()
{
    QList<PortRecord> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
        PortRecord port;
        port.portName = info.portName();
        QString description = info.description();
        // Bluetooth serial links must be recognisable by their friendly name.
        if (port.portName.startsWith(QLatin1String("rfcomm")) &&
            !description.contains(QLatin1String("Bluetooth"), Qt::CaseInsensitive))
            description = QStringLiteral("Bluetooth serial port");
        port.friendlyName = friendlyPortName(description, port.portName);
        port.devicePath = info.systemLocation();
        port.serialNumber = info.serialNumber();
        if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
            port.hardwareId = usbHardwareId(info.vendorIdentifier(), info.productIdentifier());
            port.hasHardwareId = true;
        }
        ports.append(port);
    }
    return ports;
}

QList<PortRecord> filterPorts(const QList<PortRecord>& ports, bool onlyWithUsbIds)
{
    QList<PortRecord> kept;
    for (const PortRecord& port : ports) {
        if (!isSerialPortName(port.portName))
            continue;
        if (onlyWithUsbIds && port.hasHardwareId && !hasUsbIds(port.hardwareId))
            continue;
        kept.append(port);
    }
    return kept;
}

QStringList listPorts(const QList<PortRecord>& ports, bool onlyWithUsbIds)
{
    QStringList names;
    for (const PortRecord& port : filterPorts(ports, onlyWithUsbIds))
        names.append(port.friendlyName);
    return names;
}

QStringList listPorts(bool onlyWithUsbIds)
{
    return listPorts(systemPorts(), onlyWithUsbIds);
}

QString findDevicePath(const QList<PortRecord>& ports, const QString& friendlyName, DeviceKind kind)
{
    for (const PortRecord& port : ports) {
        if (kind == DeviceKind::UsbDevices && !isUsbDevice(port))
            continue;
        if (kind == DeviceKind::ComPorts && !isSerialPortName(port.portName))
            continue;
        if (port.friendlyName == friendlyName)
            return port.devicePath;
    }
    return QString();
}

QString findDevicePath(const QString& friendlyName, DeviceKind kind, bool* failed)
{
    // The enumeration underneath reports no failure of its own: it yields what it found.
    if (failed)
        *failed = false;
    return findDevicePath(systemPorts(), friendlyName, kind);
}

const PortRecord* findUsbDevice(const QList<PortRecord>& ports, const QString& hardwareId,
                                const QString& serialNumber)
{
    if (hardwareId.isEmpty() || serialNumber.isEmpty())
        return nullptr;
    for (const PortRecord& port : ports) {
        if (isUsbDevice(port) && port.hardwareId == hardwareId && port.serialNumber == serialNumber)
            return &port;
    }
    return nullptr;
}
