#include "service/deviceerrortext.h"

#include "device/resultcode.h"
#include "service/runchannel.h"

namespace {

constexpr int DeviceErrorTextCommand = 174;

} // namespace

QByteArray readDeviceErrorText(RunChannel& channel, int errorCode)
{
    const QByteArray code = QByteArray::number(errorCode);
    if (channel.sendCommand(DeviceErrorTextCommand, code) != Result::Ok)
        return QByteArray();
    const QByteArray answer = channel.lastAnswer();
    const int at = int(answer.indexOf(code + ','));
    if (at < 0)
        return QByteArray();
    return ' ' + answer.mid(at + code.size() + 1);
}
