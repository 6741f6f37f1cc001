#include "service/deviceerrortext.h"

#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "service/devicechannel.h"

QByteArray readDeviceErrorText(DeviceChannel& channel, int errorCode)
{
    const QByteArray code = QByteArray::number(errorCode);
    if (channel.sendCommand(DeviceCommand::ErrorText, code) != Result::Ok)
        return QByteArray();
    const QByteArray answer = channel.lastAnswer();
    const int at = int(answer.indexOf(code + ','));
    if (at < 0)
        return QByteArray();
    return ' ' + answer.mid(at + code.size() + 1);
}
