#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Serial ports by the friendly names that Device/PortName stores, and the way back from
// a friendly name to the path the link opens.

// One port as the system's enumeration reports it.
struct PortRecord
{
    QString portName;     // "COM5", "ttyACM0", "rfcomm0"; "LPT1" is no serial port
    QString friendlyName; // description + " (" + port name + ")"
    QString hardwareId;   // "USB\VID_0483&PID_5740..." for USB ports; empty when unknown
    QString devicePath;   // what the link opens
    QString serialNumber; // the USB serial number, when the device has one
    bool hasHardwareId = false;
};

enum class DeviceKind { UsbDevices, ComPorts };

// The present ports, in the order the system enumerates them.
QList<PortRecord> systemPorts();

// The port records `listPorts` keeps: serial port names only; with onlyWithUsbIds, only
// ports whose hardware id carries vendor and product ids (or whose id is unknown).
QList<PortRecord> filterPorts(const QList<PortRecord>& ports, bool onlyWithUsbIds);
QStringList listPorts(bool onlyWithUsbIds);
QStringList listPorts(const QList<PortRecord>& ports, bool onlyWithUsbIds);

// The device path of the first port of that kind whose friendly name equals
// `friendlyName` exactly; empty when there is none. `failed` (when given) tells whether
// the enumeration itself failed.
QString findDevicePath(const QString& friendlyName, DeviceKind kind, bool* failed = nullptr);
QString findDevicePath(const QList<PortRecord>& ports, const QString& friendlyName,
                       DeviceKind kind);

// The port of the USB device with this hardware id and serial number, wherever it is
// now: a device that comes back may get another port name. Null when there is none.
const PortRecord* findUsbDevice(const QList<PortRecord>& ports, const QString& hardwareId,
                                const QString& serialNumber);

// "STM32 Virtual ComPort (ttyACM0)"; a port without description uses its name.
QString friendlyPortName(const QString& description, const QString& portName);
// "USB\VID_0483&PID_5740" in upper-case hex.
QString usbHardwareId(quint16 vendorId, quint16 productId);
