#include "tools/tillorctl/commands.h"
#include "tools/tillorctl/portoptions.h"

#include "device/traymessage.h"
#include "device/wserial.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"
#include "settings/appsettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

const char usageText[] =
    "usage: tillorctl receipt status|void [--port PORT | --instance X] [--baud INDEX_OR_RATE]\n"
    "\n"
    "  status   reads the device's status and says whether a fiscal or a non-fiscal\n"
    "           receipt is open\n"
    "  void     voids an open fiscal receipt (nothing of it is registered) and closes an\n"
    "           open non-fiscal one\n"
    "  --port, --instance and --baud as for 'tillorctl send': without --port, the port and\n"
    "  rate stored for the instance. The service must not hold the port at that moment (it\n"
    "  opens it only while it runs a file, unless Other/AlwaysOpenPort is set).\n"
    "Exit status: 0 done, 1 the device refused or did not answer, 2 usage or open error.\n";

// Every answer carries the status bytes; 90 (the identity) neither checks paper nor
// needs a "P", so a device without paper still tells its receipt state.
constexpr int CommandReadStatus = DeviceCommand::Identity;

enum class Receipt { None, Fiscal, NonFiscal };

Receipt receiptOf(const QByteArray& status)
{
    if (StatusBit::isSet(status, StatusBit::FiscalReceiptOpen))
        return Receipt::Fiscal;
    if (StatusBit::isSet(status, StatusBit::NonFiscalReceiptOpen))
        return Receipt::NonFiscal;
    return Receipt::None;
}

const char* receiptText(Receipt receipt)
{
    switch (receipt) {
    case Receipt::Fiscal:
        return "a fiscal receipt is open";
    case Receipt::NonFiscal:
        return "a non-fiscal receipt is open";
    case Receipt::None:
        break;
    }
    return "no receipt is open";
}

int usageError(const QString& why)
{
    if (!why.isEmpty())
        std::fprintf(stderr, "tillorctl receipt: %s\n", qPrintable(why));
    std::fputs(usageText, stderr);
    return 2;
}

class CollectingSink : public MessageSink
{
public:
    void showTrayMessage(const QString& text, TrayIcon, int) override { messages.append(text); }
    QStringList messages;
};

// One exchange; prints the failure with its text and status bytes. True on success.
bool exchange(DeviceLink& link, int command)
{
    const quint16 result = link.execute(command, QByteArray());
    if (result == Result::Ok)
        return true;
    std::printf("result: %u%s\n", unsigned(result), qPrintable(link.resultText(result, true)));
    return false;
}

void printStatus(const DeviceLink& link)
{
    std::printf("receipt: %s\n", receiptText(receiptOf(link.statusBytes())));
    std::printf("status: %s\n", link.statusBytes().toHex(' ').toUpper().constData());
}

int clearReceipt(DeviceLink& link)
{
    const Receipt open = receiptOf(link.statusBytes());
    if (open == Receipt::None) {
        printStatus(link);
        return 0;
    }
    const bool fiscal = open == Receipt::Fiscal;
    if (!exchange(link, fiscal ? DeviceCommand::VoidFiscalReceipt
                               : DeviceCommand::CloseNonFiscalReceipt)) {
        std::printf("%s\n", fiscal ? "the fiscal receipt was not voided"
                                   : "the non-fiscal receipt was not closed");
        return 1;
    }
    std::printf("%s\n", fiscal ? "fiscal receipt voided" : "non-fiscal receipt closed");
    // The answer's status is the device's own word on what is still open.
    printStatus(link);
    return receiptOf(link.statusBytes()) == Receipt::None ? 0 : 1;
}

} // namespace

int runReceipt(const QStringList& args)
{
    PortOptions options;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        QString problem;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(usageText, stdout);
            return 0;
        }
        if (takePortOption(args, i, options, problem)) {
            if (!problem.isEmpty())
                return usageError(problem);
        } else if (a.startsWith(QLatin1String("--"))) {
            return usageError(QStringLiteral("unknown option %1").arg(a));
        } else {
            positional.append(a);
        }
    }
    const QString action = positional.value(0);
    if (positional.size() != 1 ||
        (action != QLatin1String("status") && action != QLatin1String("void")))
        return usageError(QStringLiteral("give status or void"));
    const QString missing = applyPortOptions(options);
    if (!missing.isEmpty())
        return usageError(missing);

    CollectingSink sink;
    WSerial link(nullptr, &sink);
    const AppSettings& settings = AppSettings::instance();
    const bool opened = link.open(settings.PortName, Serial::baudForIndex(settings.BaudIndex));
    if (!opened && !link.openError().isEmpty())
        sink.messages = QStringList{link.openError()};
    for (const QString& m : sink.messages)
        std::fprintf(stderr, "tillorctl receipt: %s\n", qPrintable(m));
    if (!opened)
        return 2;

    int status = 1;
    if (exchange(link, CommandReadStatus))
        status = action == QLatin1String("status") ? (printStatus(link), 0) : clearReceipt(link);
    std::fflush(stdout);
    link.close(false);
    return status;
}
