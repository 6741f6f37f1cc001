#include "device/portname.h"

#include <QRegularExpression>

namespace PortName {

namespace {
const QLatin1String comMark("(COM");
constexpr int comMarkMinLength = 4;
const QLatin1String devFolder("/dev/");
} // namespace

QString normalise(const QString& name)
{
    const int at = name.indexOf(comMark);
    if (at < 0 || name.size() <= comMarkMinLength)
        return name;
    QString number = name.mid(at + comMark.size());
    number.remove(QLatin1Char(')'));
    bool ok = false;
    const int k = number.toInt(&ok, 10);
    return QStringLiteral("COM%1").arg(ok ? k : 0);
}

bool isBluetooth(const QString& name)
{
    return name.contains(QLatin1String("BLUETOOTH"), Qt::CaseInsensitive);
}

QString fallbackPath(const QString& name)
{
    if (name.startsWith(QLatin1Char('/')))
        return name;
    static const QRegularExpression com(QStringLiteral("^COM([0-9]+)$"));
    const QRegularExpressionMatch comMatch = com.match(name);
    if (comMatch.hasMatch()) {
        const int n = comMatch.captured(1).toInt();
        if (n >= 1)
            return devFolder + QStringLiteral("ttyS%1").arg(n - 1);
    }
    static const QRegularExpression friendly(QStringLiteral("\\(([^()]+)\\)\\s*$"));
    const QRegularExpressionMatch friendlyMatch = friendly.match(name);
    if (friendlyMatch.hasMatch()) {
        const QString inner = friendlyMatch.captured(1).trimmed();
        return inner.startsWith(QLatin1Char('/')) ? inner : devFolder + inner;
    }
    return devFolder + name;
}

} // namespace PortName
