#pragma once

#include <QByteArray>

class DeviceChannel;

// The device's own text for the error code of status byte 3 (command 174), as the
// answer line's diagnostics append it: a blank and the text, or nothing when the
// exchange fails or its answer does not carry the code. The exchange replaces the
// channel's last answer and status.
QByteArray readDeviceErrorText(DeviceChannel& channel, int errorCode);
