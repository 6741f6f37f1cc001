#include "service/identification.h"

#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "service/devicechannel.h"

namespace {

constexpr int IdentityFieldsBeforeSerial = 4;
constexpr int KeptParameters[] = {3, 15, 20};

} // namespace

DeviceIdentification::DeviceIdentification(DeviceChannel& channel, DeviceIdentity& identity)
    : m_channel(channel), m_identity(identity)
{
}

bool DeviceIdentification::parseIdentity(const QByteArray& answer, QByteArray* serialNumber,
                                         QByteArray* fmNumber)
{
    serialNumber->clear();
    fmNumber->clear();
    int at = -1;
    for (int i = 0; i < IdentityFieldsBeforeSerial; ++i) {
        at = answer.indexOf(',', at + 1);
        if (at < 0)
            return false;
    }
    const QByteArray rest = answer.mid(at + 1);
    const int comma = rest.indexOf(',');
    if (comma < 0) {
        *serialNumber = rest;
    } else {
        *serialNumber = rest.left(comma);
        *fmNumber = rest.mid(comma + 1);
    }
    return true;
}

QByteArray DeviceIdentification::parseVatNumber(const QByteArray& answer)
{
    int end = 0;
    while (end < answer.size() && quint8(answer.at(end)) >= 0x20)
        ++end;
    return answer.left(end);
}

bool DeviceIdentification::parseParameters(
    const QByteArray& answer, std::array<quint32, DeviceIdentity::ParameterCount>* parameters)
{
    parameters->fill(0);
    std::array<QByteArray, DeviceIdentity::ParameterCount> fields;
    int start = 0;
    for (QByteArray& field : fields) {
        const int comma = answer.indexOf(',', start);
        if (comma < 0)
            return false;
        field = answer.mid(start, comma - start);
        start = comma + 1;
    }
    for (int position : KeptParameters) {
        bool ok = false;
        const quint32 value = fields[position].toUInt(&ok);
        (*parameters)[position] = ok ? value : 0;
    }
    return true;
}

Result::Code DeviceIdentification::identifyDevice(bool* serialChanged)
{
    const QByteArray previousSerial = m_identity.serialNumber;
    if (serialChanged)
        *serialChanged = false;

    const Result::Code result = m_channel.sendCommand(DeviceCommand::Identity, QByteArray());
    if (result != Result::Ok)
        return result;

    const bool complete =
        parseIdentity(m_channel.lastAnswer(), &m_identity.serialNumber, &m_identity.fmNumber);
    if (serialChanged)
        *serialChanged = m_identity.serialNumber != previousSerial;
    if (!complete)
        return Result::UnknownDevice;

    if (m_channel.sendCommand(DeviceCommand::VatNumber, QByteArray()) == Result::Ok)
        m_identity.vatNumber = parseVatNumber(m_channel.lastAnswer());
    return Result::Ok;
}

Result::Code DeviceIdentification::readDeviceParameters()
{
    const Result::Code result =
        m_channel.sendCommand(DeviceCommand::DeviceParameters, QByteArray());
    if (result != Result::Ok)
        return result;
    if (!parseParameters(m_channel.lastAnswer(), &m_identity.parameters))
        return Result::ParseError;
    return Result::Ok;
}
