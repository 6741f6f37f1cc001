#include "device/frame.h"

namespace Frame {

QByteArray checksum(const QByteArray& checked)
{
    quint16 sum = 0;
    for (char c : checked)
        sum = quint16(sum + quint8(c));
    QByteArray out(4, '0');
    for (int i = 3; i >= 0; --i) {
        out[i] = char(0x30 + (sum & 0x0F));
        sum >>= 4;
    }
    return out;
}

static QByteArray wrap(const QByteArray& checked)
{
    QByteArray frame;
    frame.reserve(checked.size() + 6);
    frame.append(Start);
    frame.append(checked);
    frame.append(checksum(checked));
    frame.append(End);
    return frame;
}

QByteArray buildCommand(quint8 seq, quint8 cmd, const QByteArray& data)
{
    QByteArray checked;
    checked.append(char(CommandLengthBase + data.size()));
    checked.append(char(seq));
    checked.append(char(cmd));
    checked.append(data);
    checked.append(Terminator);
    return wrap(checked);
}

QByteArray buildAnswer(quint8 seq, quint8 cmd, const QByteArray& data, const QByteArray& status)
{
    QByteArray checked;
    checked.append(char(LengthBase + data.size() + 11));
    checked.append(char(seq));
    checked.append(char(cmd));
    checked.append(data);
    checked.append(Separator);
    checked.append(status);
    checked.append(Terminator);
    return wrap(checked);
}

} // namespace Frame
