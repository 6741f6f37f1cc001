#include "tools/tillorctl/commands.h"

#include "codecs/textencoding.h"
#include "commandfile/commandfileparser.h"
#include "protocol/resultcode.h"
#include "service/executor.h"
#include "settings/appsettings.h"
#include "settings/settingskeys.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

const char usageText[] =
    "usage: tillorctl parse FILE [--modifier N] [--param INDEX=VALUE]... [--oper NAME]\n"
    "                       [--pass PASS] [--text]\n"
    "\n"
    "Parses the command file FILE as the service does, without a device, and prints\n"
    "one JSON object per stored record, then one with the values kept for the openings.\n"
    "  --modifier N         device variant: 0 other, 1 earlier model, 2 online device\n"
    "  --param INDEX=VALUE  device parameter at INDEX (from 0), as the answer to 128\n"
    "                       would give it; the counted listings read 3, 15 and 20\n"
    "  --oper NAME          operator name of the settings (default \"1\")\n"
    "  --pass PASS          operator password of the settings (default \"1\")\n"
    "  --text               a readable listing instead of JSON\n"
    "Exit status: 0 the file was read, 2 it could not be read, is larger than the\n"
    "limit of the service (Files/ExecFileMaxSize, default 16 MiB) or the options are wrong.\n";

// Highest parameter position accepted from the command line; the device reports 24.
constexpr int maxParameterIndex = 255;

struct ParseOptions
{
    QString file;
    int modifier = SettingsDefaults::DeviceModifier;
    QList<quint32> parameters;
    QString operName = QString::fromLatin1(SettingsDefaults::OperName);
    QString operPass = QString::fromLatin1(SettingsDefaults::OperPass);
    bool text = false;
};

int usageError(const QString& why)
{
    if (!why.isEmpty())
        std::fprintf(stderr, "tillorctl parse: %s\n", qPrintable(why));
    std::fputs(usageText, stderr);
    return 2;
}

bool parseParameter(const QString& value, QList<quint32>& parameters)
{
    const qsizetype eq = value.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    bool indexOk = false;
    bool valueOk = false;
    const int index = value.left(eq).toInt(&indexOk, 10);
    const quint32 number = value.mid(eq + 1).toUInt(&valueOk, 10);
    if (!indexOk || !valueOk || index < 0 || index > maxParameterIndex)
        return false;
    if (parameters.size() <= index)
        parameters.resize(index + 1, 0);
    parameters[index] = number;
    return true;
}

// Returns an empty string on success, else what is wrong.
QString readOptions(const QStringList& args, ParseOptions& options)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--text")) {
            options.text = true;
        } else if (a == QLatin1String("--modifier") && hasValue) {
            bool ok = false;
            options.modifier = args.at(++i).toInt(&ok, 10);
            if (!ok || options.modifier < 0 || options.modifier > 2)
                return QStringLiteral("--modifier takes 0, 1 or 2");
        } else if (a == QLatin1String("--param") && hasValue) {
            if (!parseParameter(args.at(++i), options.parameters))
                return QStringLiteral("--param takes INDEX=VALUE, both unsigned numbers");
        } else if (a == QLatin1String("--oper") && hasValue) {
            options.operName = args.at(++i);
        } else if (a == QLatin1String("--pass") && hasValue) {
            options.operPass = args.at(++i);
        } else if (a.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option or missing value: %1").arg(a);
        } else if (options.file.isEmpty()) {
            options.file = a;
        } else {
            return QStringLiteral("only one FILE");
        }
    }
    if (options.file.isEmpty())
        return QStringLiteral("FILE is missing");
    return QString();
}

QByteArray hex(const QByteArray& bytes)
{
    return bytes.toHex();
}

void printJson(const CommandFileParser& parser)
{
    for (int i = 0; i < parser.count(); ++i) {
        const CommandRecord& r = parser.record(i);
        std::printf("{\"index\": %d, \"command\": %d, \"deviceCommand\": %d, \"result\": %d, "
                    "\"special\": %d, \"data\": \"%s\", \"line\": \"%s\"}\n",
                    i, int(r.command), int(r.deviceCommand), int(r.result), int(r.special),
                    hex(r.data).constData(), hex(r.line).constData());
    }
    const ReceiptOpening& o = parser.receiptOpening();
    std::printf("{\"saleNumber\": \"%s\", \"openDataR\": \"%s\", \"openDataC\": \"%s\", "
                "\"useCommand55\": %s, \"customerLines\": \"%s\", \"operatorName\": \"%s\", "
                "\"operatorPassword\": \"%s\"}\n",
                hex(o.saleNumber).constData(), hex(o.openDataR).constData(),
                hex(o.openDataC).constData(), o.useCommand55 ? "true" : "false",
                hex(parser.customerLines()).constData(),
                hex(TextEncoding::toDevice(parser.operatorOverride().name)).constData(),
                hex(TextEncoding::toDevice(parser.operatorOverride().password)).constData());
}

// Printable ASCII as it is; TAB and LF by name; every other byte as <xx>, so the
// listing stays readable whatever code page the data is in.
QByteArray readable(const QByteArray& bytes)
{
    QByteArray out;
    for (char c : bytes) {
        const uchar b = uchar(c);
        if (b == '\t')
            out += "<TAB>";
        else if (b == '\n')
            out += "<LF>";
        else if (b < 0x20 || b >= 0x7F)
            out += '<' + QByteArray::number(b, 16).rightJustified(2, '0') + '>';
        else
            out += c;
    }
    return out;
}

const char* meaning(int result)
{
    switch (result) {
    case Result::Ok:
        return "OK";
    case Result::UnknownCommand:
        return "unknown command";
    case Result::SyntaxError:
        return "syntax error or missing field";
    case Result::ValueOutOfRange:
        return "value out of range";
    default:
        return "other failure";
    }
}

QByteArray commandName(int command)
{
    if (command >= 0x20 && command < 0x7F)
        return QByteArray::number(command) + " '" + char(command) + '\'';
    return QByteArray::number(command);
}

void printText(const CommandFileParser& parser)
{
    for (int i = 0; i < parser.count(); ++i) {
        const CommandRecord& r = parser.record(i);
        std::printf("%d: command %s, device command %d (0x%02X), result %d %s%s, data \"%s\"\n", i,
                    commandName(r.command).constData(), int(r.deviceCommand), uint(r.deviceCommand),
                    int(r.result), meaning(r.result), r.special ? ", special" : "",
                    readable(r.data).constData());
    }
    const ReceiptOpening& o = parser.receiptOpening();
    std::printf("sale number \"%s\", opening R \"%s\", opening C \"%s\", opens with %d\n",
                readable(o.saleNumber).constData(), readable(o.openDataR).constData(),
                readable(o.openDataC).constData(), o.useCommand55 ? 0x37 : 0x30);
    std::printf("customer lines \"%s\"\n", readable(parser.customerLines()).constData());
    std::printf("operator override: name \"%s\", password %s\n",
                readable(TextEncoding::toDevice(parser.operatorOverride().name)).constData(),
                parser.operatorOverride().password.isEmpty() ? "not set" : "set");
}

} // namespace

int runParse(const QStringList& args)
{
    if (args.contains(QLatin1String("--help"))) {
        std::fputs(usageText, stdout);
        return 0;
    }
    ParseOptions options;
    const QString why = readOptions(args, options);
    if (!why.isEmpty())
        return usageError(why);

    // The service converts operator texts with this build's code page.
    TextEncoding::applyEncoding(SettingsDefaults::EncoIndex);
    AppSettings& settings = AppSettings::instance();
    settings.DeviceModifier = options.modifier;
    settings.OperName = options.operName;
    settings.OperPass = options.operPass;

    QFile file(options.file);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tillorctl parse: cannot read %s: %s\n", qPrintable(options.file),
                     qPrintable(file.errorString()));
        return 2;
    }
    CommandFileParser parser(parserOptions(settings));
    parser.setDeviceParameters(options.parameters);
    parser.parseFile(&file);
    if (file.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "tillorctl parse: cannot read %s: %s\n", qPrintable(options.file),
                     qPrintable(file.errorString()));
        return 2;
    }
    if (parser.fileTooLarge()) {
        std::fprintf(stderr,
                     "tillorctl parse: %s is larger than %d bytes (Files/ExecFileMaxSize); the "
                     "service answers it with one failure line and does not run it\n",
                     qPrintable(options.file), settings.ExecFileMaxSize);
        return 2;
    }
    if (options.text)
        printText(parser);
    else
        printJson(parser);
    return 0;
}
