#pragma once

#include <QString>

// How a stored Device/PortName becomes the path the link opens.
namespace PortName {

// A friendly name ending "(COMn)" becomes "COMn" ("COM0" when no number follows);
// every other name is kept.
QString normalise(const QString& name);

// The name names a Bluetooth serial port (any letter case).
bool isBluetooth(const QString& name);

// The path for a name that the enumeration does not know: a path starting with '/' as
// it is, "COMn" as /dev/ttyS(n-1), a friendly name by the port name in its trailing
// parentheses, any other name as /dev/<name>.
QString fallbackPath(const QString& name);

} // namespace PortName
