#include "tools/tillorctl/commands.h"

#include "settings/appsettings.h"
#include "settings/settingsstore.h"

#include <cstdio>
#include <optional>

namespace {

const char usageText[] =
    "usage: tillorctl config [--instance X] get KEY\n"
    "       tillorctl config [--instance X] set KEY VALUE\n"
    "       tillorctl config [--instance X] list\n"
    "       tillorctl config keys\n"
    "\n"
    "Reads or writes one key of the service's settings, as the window would.\n"
    "  --instance X  the settings of instance X (keys under the prefix X/)\n"
    "  get KEY       the value the service starts with: the stored value, or the\n"
    "                default when the key is missing (Device/OperPass prints the\n"
    "                password itself)\n"
    "  set KEY VALUE stores the value (Device/OperPass in the desktop's secret\n"
    "                store when one answers, else obfuscated in the file: not a\n"
    "                secret from anyone who can read it); numbers must lie in the\n"
    "                key's range, booleans are true or false\n"
    "  list          every key with the value the service starts with, the\n"
    "                password shown as ***\n"
    "  keys          the known keys\n";

int fail(const char* text, const QString& detail = QString())
{
    std::fprintf(stderr, "tillorctl config: %s%s\n", text, qPrintable(detail));
    return 2;
}

// The value as it is to be stored, or nothing when it does not fit the key.
std::optional<QString> checkedValue(const SettingsKeyInfo& info, const QString& value)
{
    switch (info.kind) {
    case SettingsKeyInfo::Integer: {
        bool ok = false;
        const int number = value.trimmed().toInt(&ok);
        if (!ok || number < info.min || number > info.max)
            return std::nullopt;
        return QString::number(number);
    }
    case SettingsKeyInfo::Boolean:
        if (value == QLatin1String("true") || value == QLatin1String("1"))
            return QStringLiteral("true");
        if (value == QLatin1String("false") || value == QLatin1String("0"))
            return QStringLiteral("false");
        return std::nullopt;
    case SettingsKeyInfo::Text:
        break;
    }
    return value;
}

QString rangeText(const SettingsKeyInfo& info)
{
    if (info.kind == SettingsKeyInfo::Boolean)
        return QStringLiteral("true or false");
    if (info.kind == SettingsKeyInfo::Integer)
        return QStringLiteral("an integer from %1 to %2").arg(info.min).arg(info.max);
    return QStringLiteral("a text");
}

} // namespace

int runConfig(const QStringList& arguments)
{
    QStringList args = arguments;
    QString instance;
    if (args.value(0) == QLatin1String("--help") || args.value(0) == QLatin1String("-h")) {
        std::fputs(usageText, stdout);
        return 0;
    }
    if (args.value(0) == QLatin1String("--instance")) {
        if (args.size() < 2)
            return fail("--instance needs a value");
        instance = args.at(1).trimmed();
        args = args.mid(2);
    }
    const QString action = args.value(0);
    const QString prefix = settingsKeyPrefix(instance);

    if (action == QLatin1String("keys") && args.size() == 1) {
        for (const QString& key : settingsKeyNames())
            std::printf("%s\n", qPrintable(key));
        return 0;
    }
    if (action == QLatin1String("list") && args.size() == 1) {
        loadSettings(prefix);
        for (const QString& key : settingsKeyNames()) {
            const bool secret =
                key == QLatin1String("Device/OperPass") || key == QLatin1String("Http/Token");
            std::printf("%s=%s\n", qPrintable(key),
                        secret ? "***"
                               : qPrintable(settingsValueText(AppSettings::instance(), key)));
        }
        return 0;
    }
    if (action == QLatin1String("get") && args.size() == 2) {
        const QString key = args.at(1);
        if (!settingsKeyInfo(key))
            return fail("unknown key ", key + QStringLiteral(" (see tillorctl config keys)"));
        loadSettings(prefix);
        std::printf("%s\n", settingsValueText(AppSettings::instance(), key).toUtf8().constData());
        return 0;
    }
    if (action == QLatin1String("set") && args.size() == 3) {
        const QString key = args.at(1);
        const std::optional<SettingsKeyInfo> info = settingsKeyInfo(key);
        if (!info)
            return fail("unknown key ", key + QStringLiteral(" (see tillorctl config keys)"));
        const std::optional<QString> value = checkedValue(*info, args.at(2));
        if (!value)
            return fail("the value of ", key + QStringLiteral(" must be ") + rangeText(*info));
        if (!writeSettingsKey(prefix, key, *value)) {
            std::fprintf(stderr, "tillorctl config: cannot write %s\n",
                         qPrintable(settingsFilePath()));
            return 1;
        }
        if (info->fixed)
            std::fprintf(stderr,
                         "tillorctl config: stored, but %s is fixed at every start; the stored "
                         "value has no effect\n",
                         qPrintable(key));
        return 0;
    }
    std::fputs(usageText, stderr);
    return 2;
}
