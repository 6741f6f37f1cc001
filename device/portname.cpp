#include "device/portname.h"

#include "device/portpath.h"

namespace PortName {

namespace {
const QLatin1String comMark("(COM");
constexpr int comMarkMinLength = 4;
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
    return QString::fromStdString(PortPath::fallbackPath(name.toStdString()));
}

} // namespace PortName
