#pragma once

#include <QString>

// How a stored Device/PortName becomes the path the link opens.
namespace PortName {

// A friendly name ending "(COMn)" becomes "COMn" ("COM0" when no number follows);
// every other name is kept.
QString normalise(const QString& name);

// The name names a Bluetooth serial port (any letter case).
bool isBluetooth(const QString& name);

// The path for a name that the enumeration does not know, by the port layer's rule of
// this system (device/portpath.h).
QString fallbackPath(const QString& name);

} // namespace PortName
