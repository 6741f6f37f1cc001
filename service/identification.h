#pragma once

#include "protocol/resultcode.h"

#include <QByteArray>
#include <array>

class DeviceChannel;

// Who the attached device is, as last read. Values outlive a file: a failed
// identification keeps the previous ones (except a malformed identity answer, which
// empties serial and fiscal-memory number).
struct DeviceIdentity
{
    QByteArray serialNumber; // field 4 of the answer to 90
    QByteArray fmNumber;     // the rest of that answer
    QByteArray vatNumber;    // answer to 99 up to its first control byte

    // Answer to 128 as unsigned numbers, positions from 0; all 0 until the first read.
    // Only positions 3, 15 and 20 are kept (the others are not used).
    static constexpr int ParameterCount = 24;
    std::array<quint32, ParameterCount> parameters{};
};

// Reads the identity (90, 99) and the device parameters (128) through a device channel.
// Runs on whichever thread holds the link at the time.
class DeviceIdentification
{
public:
    DeviceIdentification(DeviceChannel& channel, DeviceIdentity& identity);

    // 0, the result of 90, or 225 when its answer has fewer than four ','.
    // A failure of 99 is ignored. `serialChanged` tells whether the serial number
    // differs from the one held before.
    Result::Code identifyDevice(bool* serialChanged = nullptr);
    // 0, the result of 128, or 202 when its answer has fewer than 24 ','.
    Result::Code readDeviceParameters();

    // Parsing of the three answers, kept separate so they can be checked on their own.
    static bool parseIdentity(const QByteArray& answer, QByteArray* serialNumber,
                              QByteArray* fmNumber);
    static QByteArray parseVatNumber(const QByteArray& answer);
    static bool parseParameters(const QByteArray& answer,
                                std::array<quint32, DeviceIdentity::ParameterCount>* parameters);

private:
    DeviceChannel& m_channel;
    DeviceIdentity& m_identity;
};
