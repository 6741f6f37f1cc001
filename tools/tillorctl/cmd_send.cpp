#include "tools/tillorctl/commands.h"
#include "tools/tillorctl/jsontext.h"
#include "tools/tillorctl/portoptions.h"

#include "codecs/textencoding.h"
#include "device/traymessage.h"
#include "device/wserial.h"
#include "settings/appsettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

const char usageText[] =
    "usage: tillorctl send [--port PORT | --instance X] [--baud INDEX_OR_RATE] [--repeat N]\n"
    "                      [--json] [--hex] CMD [DATA]\n"
    "\n"
    "Opens the port, sends command CMD (0..255 or 0xNN) with DATA N times and closes it.\n"
    "  --port PORT     what Device/PortName may hold: a device path, COMn, a port or\n"
    "                  friendly name\n"
    "  --instance X    without --port: the port and rate stored for instance X\n"
    "                  (Device/PortName, Device/BaudIndex); without both: those of the\n"
    "                  service started without an instance argument\n"
    "  --baud VALUE    baud table index 0..9 or one of its rates (default 19200 with\n"
    "                  --port, else the stored rate)\n"
    "  --repeat N      execute N times (default 1)\n"
    "  --json          one JSON line per execute\n"
    "  --hex           DATA is given in hexadecimal\n"
    "Exit status: 0 every execute returned 0, 1 one did not, 2 usage or open error.\n";

struct SendOptions : PortOptions
{
    int repeat = 1;
    bool json = false;
    bool hex = false;
    int command = -1;
    QByteArray data;
};

int usageError(const QString& why)
{
    if (!why.isEmpty())
        std::fprintf(stderr, "tillorctl send: %s\n", qPrintable(why));
    std::fputs(usageText, stderr);
    return 2;
}

bool parseCommand(const QString& value, int& command)
{
    bool ok = false;
    const bool isHex = value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const int n = isHex ? value.mid(2).toInt(&ok, 16) : value.toInt(&ok, 10);
    if (!ok || n < 0 || n > 255)
        return false;
    command = n;
    return true;
}

bool parseHex(const QString& value, QByteArray& data)
{
    QString digits = value;
    digits.remove(QLatin1Char(' '));
    if (digits.size() % 2 != 0)
        return false;
    for (QChar c : digits) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    }
    data = QByteArray::fromHex(digits.toLatin1());
    return true;
}

// Returns an empty string on success, else what was wrong.
QString parseOptions(const QStringList& args, SendOptions& options, bool& help)
{
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        auto value = [&](QString& out) {
            if (i + 1 >= args.size())
                return false;
            out = args.at(++i);
            return true;
        };
        QString v;
        QString problem;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            help = true;
        } else if (takePortOption(args, i, options, problem)) {
            if (!problem.isEmpty())
                return problem;
        } else if (a == QLatin1String("--repeat")) {
            bool ok = false;
            if (!value(v) || (options.repeat = v.toInt(&ok)) < 1 || !ok)
                return QStringLiteral("--repeat needs a count of 1 or more");
        } else if (a == QLatin1String("--json")) {
            options.json = true;
        } else if (a == QLatin1String("--hex")) {
            options.hex = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option %1").arg(a);
        } else {
            positional.append(a);
        }
    }
    if (help)
        return QString();
    if (positional.isEmpty() || positional.size() > 2)
        return QStringLiteral("give CMD and at most one DATA");
    if (!parseCommand(positional.at(0), options.command))
        return QStringLiteral("CMD must be 0..255 or 0x00..0xFF");
    if (positional.size() == 2) {
        if (options.hex && !parseHex(positional.at(1), options.data))
            return QStringLiteral("DATA is not hexadecimal");
        if (!options.hex)
            options.data = positional.at(1).toLocal8Bit();
    }
    return QString();
}

// Keeps the link's tray messages for standard error.
class CollectingSink : public MessageSink
{
public:
    void showTrayMessage(const QString& text, TrayIcon, int) override { messages.append(text); }
    void print()
    {
        for (const QString& m : messages)
            std::fprintf(stderr, "tillorctl send: %s\n", qPrintable(m));
        messages.clear();
    }
    QStringList messages;
};

// The device's text is in this code page.
const QLatin1String deviceCodePage("CP1251");

void useDeviceCodePage()
{
    for (int i = 0; i < TextEncoding::encodingCount; ++i) {
        if (TextEncoding::encodingName(i) == deviceCodePage) {
            TextEncoding::applyEncoding(i);
            return;
        }
    }
}

// Answer data as text, control bytes shown as '.'.
QByteArray printable(const QByteArray& data)
{
    QString text = TextEncoding::fromDevice(data);
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('.');
    }
    return text.toUtf8();
}

void printResult(const DeviceLink& link, quint16 result, bool json)
{
    if (json) {
        std::printf("{\"result\": %u, \"text\": %s, \"answer\": \"%s\", \"status\": \"%s\"}\n",
                    unsigned(result), jsonString(link.resultText(result, true)).constData(),
                    link.answerData().toHex().constData(), link.statusBytes().toHex().constData());
    } else {
        std::printf("result: %u%s\n", unsigned(result), qPrintable(link.resultText(result, true)));
        std::printf("answer: %s\n", printable(link.answerData()).constData());
        std::printf("answer hex: %s\n", link.answerData().toHex(' ').constData());
        std::printf("status: %s\n", link.statusBytes().toHex(' ').toUpper().constData());
    }
    std::fflush(stdout);
}

} // namespace

int runSend(const QStringList& args)
{
    SendOptions options;
    bool help = false;
    const QString problem = parseOptions(args, options, help);
    if (help) {
        std::fputs(usageText, stdout);
        return 0;
    }
    if (!problem.isEmpty())
        return usageError(problem);

    const QString missing = applyPortOptions(options);
    if (!missing.isEmpty())
        return usageError(missing);

    useDeviceCodePage();
    CollectingSink sink;
    WSerial link(nullptr, &sink);
    const AppSettings& settings = AppSettings::instance();
    const bool opened = link.open(settings.PortName, Serial::baudForIndex(settings.BaudIndex));
    // The open failure is both the stored error and a tray message: say it once.
    if (!opened && !link.openError().isEmpty())
        sink.messages = QStringList{link.openError()};
    sink.print();
    if (!opened)
        return 2;
    bool allOk = true;
    for (int i = 0; i < options.repeat; ++i) {
        const quint16 result = link.execute(options.command, options.data);
        allOk = allOk && result == 0;
        printResult(link, result, options.json);
    }
    link.close(false);
    return allOk ? 0 : 1;
}
