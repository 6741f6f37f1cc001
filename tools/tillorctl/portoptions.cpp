#include "tools/tillorctl/portoptions.h"

#include "device/serial.h"
#include "settings/appsettings.h"
#include "settings/settingsstore.h"

#include <QStringList>

#include <iterator>

bool parseBaud(const QString& value, int& index)
{
    bool ok = false;
    const int n = value.toInt(&ok, 10);
    if (!ok)
        return false;
    const int count = int(std::size(Serial::baudTable));
    if (n >= 0 && n < count) {
        index = n;
        return true;
    }
    for (int i = 0; i < count; ++i) {
        if (Serial::baudTable[i] == n) {
            index = i;
            return true;
        }
    }
    return false;
}

bool takePortOption(const QStringList& args, int& i, PortOptions& options, QString& problem)
{
    const QString& a = args.at(i);
    auto value = [&](QString& out) {
        if (i + 1 >= args.size())
            return false;
        out = args.at(++i);
        return true;
    };
    QString v;
    if (a == QLatin1String("--port")) {
        if (!value(options.port) || options.port.isEmpty())
            problem = QStringLiteral("--port needs a port");
    } else if (a == QLatin1String("--instance")) {
        if (!value(options.instance))
            problem = QStringLiteral("--instance needs a value");
        options.instance = options.instance.trimmed();
        options.instanceGiven = true;
    } else if (a == QLatin1String("--baud")) {
        if (!value(v) || !parseBaud(v, options.baudIndex))
            problem = QStringLiteral("--baud needs a baud table index or rate");
        options.baudGiven = true;
    } else {
        return false;
    }
    if (problem.isEmpty() && !options.port.isEmpty() && options.instanceGiven)
        problem = QStringLiteral("give --port or --instance, not both");
    return true;
}

QString applyPortOptions(const PortOptions& options)
{
    AppSettings& settings = AppSettings::instance();
    if (options.port.isEmpty()) {
        settings.InstanceArg = options.instance;
        loadSettings(settingsKeyPrefix(options.instance));
        if (settings.PortName.isEmpty())
            return QStringLiteral("no Device/PortName stored; give --port");
        if (options.baudGiven)
            settings.BaudIndex = options.baudIndex;
    } else {
        settings.PortName = options.port;
        settings.BaudIndex = options.baudIndex;
    }
    return QString();
}
