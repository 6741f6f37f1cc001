#pragma once

#include <QByteArray>
#include <QList>

struct DeviceConfig
{
    QByteArray serialNumber = "TL000001";
    QByteArray fmNumber = "50000001";
    QByteArray vatNumber = "123456789";
    // Values at positions 3, 15 and 20 of the parameter list (answer to 128).
    quint32 parameter3 = 0;
    quint32 parameter15 = 0;
    quint32 parameter20 = 0;
};

// What the device does with a command: its answer data and status bytes. The framing,
// the repeat of a retried frame, faults and timing belong to the emulator around it.
class FiscalDevice
{
public:
    using Config = DeviceConfig;

    struct Reply
    {
        QByteArray data;
        QByteArray status;
    };

    explicit FiscalDevice(const Config& config = Config());

    Reply execute(quint8 command, const QByteArray& data);

    // Status bytes of an answer without error: bit 7 set, receipt and paper bits.
    QByteArray status() const;

    static bool isKnown(quint8 command);
    static bool answersPassed(quint8 command, const QByteArray& data);

private:
    Reply refuse(quint8 s0Bits, quint8 s1Bits) const;

    Config m_config;
};
