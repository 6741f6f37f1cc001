#include "service/deviceerrortext.h"

#include "device/errorcodetext.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "service/devicechannel.h"

QByteArray readDeviceErrorText(DeviceChannel& channel, int errorCode)
{
    if (channel.sendCommand(DeviceCommand::ErrorText, QByteArray::number(errorCode)) != Result::Ok)
        return QByteArray();
    const std::optional<QByteArray> text = errorTextInAnswer(channel.lastAnswer(), errorCode);
    return text ? ' ' + *text : QByteArray();
}
