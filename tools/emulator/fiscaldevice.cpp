#include "fiscaldevice.h"

#include "device/frame.h"

#include <algorithm>

namespace {

// Every code that the service sends; the device refuses any other as an invalid command.
constexpr quint8 knownCommands[] = {
    33,  35,  38,  39,  42,  44,  47,  48,  49,  51,  52,  53,  54,  55,  56,  57,  58,  61,  62,
    64,  65,  69,  70,  71,  72,  73,  74,  76,  79,  84,  85,  90,  94,  95,  96,  99,  100, 103,
    104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 116, 119, 128, 130, 131, 132, 138, 146,
    152, 154, 155, 156, 157, 163, 165, 166, 170, 171, 174, 176, 177, 178, 192, 193, 196, 207, 223,
};

// Commands whose answer begins with "P" whatever their data.
constexpr quint8 passedCommands[] = {70,  96,  107, 111, 114, 116, 119, 131, 132,
                                     146, 163, 165, 166, 170, 176, 192, 223};

constexpr quint8 S0SyntaxError = 0x01;
constexpr quint8 S0InvalidCommand = 0x02;
constexpr quint8 S0GeneralError = 0x20;

} // namespace

FiscalDevice::FiscalDevice(const Config& config) : m_config(config) {}

bool FiscalDevice::isKnown(quint8 command)
{
    return std::find(std::begin(knownCommands), std::end(knownCommands), command) !=
           std::end(knownCommands);
}

bool FiscalDevice::answersPassed(quint8 command, const QByteArray& data)
{
    if (std::find(std::begin(passedCommands), std::end(passedCommands), command) !=
        std::end(passedCommands))
        return true;
    if (command == 152 || command == 193)
        return data.startsWith('P');
    if (command >= 154 && command <= 157)
        return !data.isEmpty() && !data.startsWith('R');
    return false;
}

QByteArray FiscalDevice::status() const
{
    return QByteArray(Frame::StatusSize, char(0x80));
}

FiscalDevice::Reply FiscalDevice::refuse(quint8 s0Bits, quint8 s1Bits) const
{
    Reply reply{QByteArray(), status()};
    reply.status[0] = char(quint8(reply.status.at(0)) | S0GeneralError | s0Bits);
    reply.status[1] = char(quint8(reply.status.at(1)) | s1Bits);
    return reply;
}

FiscalDevice::Reply FiscalDevice::execute(quint8 command, const QByteArray& data)
{
    if (!isKnown(command))
        return refuse(S0InvalidCommand, 0);
    Reply reply{QByteArray(), status()};
    switch (command) {
    case 90:
        reply.data =
            "TILLOR-EMU,1.00,24Dec26,0000," + m_config.serialNumber + ',' + m_config.fmNumber;
        break;
    case 99:
        reply.data = m_config.vatNumber + '\r';
        break;
    case 128:
        for (int i = 0; i < 25; ++i) {
            quint32 value = i == 3    ? m_config.parameter3
                            : i == 15 ? m_config.parameter15
                            : i == 20 ? m_config.parameter20
                                      : 0;
            reply.data += QByteArray::number(value) + ',';
        }
        break;
    default:
        if (answersPassed(command, data))
            reply.data = "P";
        break;
    }
    (void)S0SyntaxError;
    return reply;
}
