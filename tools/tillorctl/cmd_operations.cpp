// The operator's device operations without a desktop: reports, the clock, cash and the
// identity, each built by the same table as the window's Reports tab and sent through
// the device session the service sends through (identification and receipt check
// included).
#include "tools/tillorctl/commands.h"
#include "tools/tillorctl/portoptions.h"

#include "codecs/textencoding.h"
#include "device/wserial.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"
#include "service/deviceoperations.h"
#include "service/devicesession.h"
#include "service/identification.h"
#include "service/receiptrecovery.h"
#include "service/servicehost.h"
#include "settings/appsettings.h"
#include "settings/instancelock.h"

#include <QRegularExpression>
#include <QThread>

#include <cstdio>
#include <functional>

namespace Ops = DeviceOperations;

namespace {

const char usageText[] =
    "usage: tillorctl report z|x|plu|periodical [LINK]\n"
    "       tillorctl report operators [--password TEXT] [LINK]\n"
    "       tillorctl report fm --from DATE --to DATE [--short] [LINK]\n"
    "       tillorctl report fm --first N --last N [--short] [LINK]\n"
    "       tillorctl clock set [now|\"dd-MM-yy hh:mm:ss\"] [LINK]\n"
    "       tillorctl cash in|out AMOUNT [LINK]\n"
    "       tillorctl info [LINK]\n"
    "\n"
    "Runs one operation of the window's Reports tab on the device: opens the port,\n"
    "identifies the device, clears a receipt left open, sends the command and closes the\n"
    "port. DATE is yyyy-MM-dd or dd.MM.yyyy; N has at most four digits; AMOUNT is a\n"
    "decimal number with a point. The clock is set in local time (24-hour).\n"
    "LINK:\n"
    "  --port PORT        a device path, COMn, a port or friendly name\n"
    "  --instance X       without --port: the port and rate stored for instance X\n"
    "  --baud VALUE       baud table index 0..9 or one of its rates\n"
    "  --void-open-receipt  void a fiscal receipt left open (default: leave it and send\n"
    "                     nothing)\n"
    "Exit status: 0 done, 1 the device refused or did not answer, 2 usage or port error.\n";

struct Options : PortOptions
{
    bool voidReceipt = false;
    QString password;
    QString from, to, first, last;
    bool shortReport = false;
    QStringList words;
};

int usageError(const QString& why)
{
    std::fprintf(stderr, "tillorctl: %s\n", qPrintable(why));
    std::fputs(usageText, stderr);
    return 2;
}

// Empty on success, else what was wrong.
QString parseOptions(const QStringList& args, Options* o, bool* help)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        auto value = [&](QString* out) {
            if (i + 1 >= args.size())
                return false;
            *out = args.at(++i);
            return true;
        };
        QString problem;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            *help = true;
        } else if (takePortOption(args, i, *o, problem)) {
            if (!problem.isEmpty())
                return problem;
        } else if (a == QLatin1String("--void-open-receipt")) {
            o->voidReceipt = true;
        } else if (a == QLatin1String("--password")) {
            if (!value(&o->password))
                return QStringLiteral("--password needs a value");
        } else if (a == QLatin1String("--from") || a == QLatin1String("--to") ||
                   a == QLatin1String("--first") || a == QLatin1String("--last")) {
            QString* target = a == QLatin1String("--from")    ? &o->from
                              : a == QLatin1String("--to")    ? &o->to
                              : a == QLatin1String("--first") ? &o->first
                                                              : &o->last;
            if (!value(target))
                return QStringLiteral("%1 needs a value").arg(a);
        } else if (a == QLatin1String("--short")) {
            o->shortReport = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option %1").arg(a);
        } else {
            o->words.append(a);
        }
    }
    return QString();
}

// Parses the options of one subcommand: -1 to go on, else the exit status (the help
// was printed, or the usage error).
int parseOrExit(const QStringList& args, Options* o)
{
    bool help = false;
    const QString problem = parseOptions(args, o, &help);
    if (help) {
        std::fputs(usageText, stdout);
        return 0;
    }
    if (!problem.isEmpty())
        return usageError(problem);
    return -1;
}

QDate parseDate(const QString& text)
{
    for (const char* format : {"yyyy-MM-dd", "dd.MM.yyyy"}) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return QDate();
}

bool isRecordNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\d{1,4}$"));
    return number.match(text).hasMatch();
}

// The program's own host for its device session: the link, and the messages on standard
// error.
class ControlHost : public ServiceHost
{
public:
    ControlHost() : m_link(nullptr, this) {}
    DeviceLink& deviceLink() override { return m_link; }
    bool openDeviceLink() override
    {
        const AppSettings& settings = AppSettings::instance();
        return m_link.open(settings.PortName, Serial::baudForIndex(settings.BaudIndex));
    }
    void closeDeviceLink() override { m_link.close(false); }
    void showTrayMessage(const QString& text, TrayIcon, int) override
    {
        // The open failure is told once, with what holds the port.
        if (text == m_link.openError())
            return;
        std::fprintf(stderr, "tillorctl: %s\n", qPrintable(text));
    }
    bool takeCall() override { return false; }

private:
    WSerial m_link;
};

void useDeviceCodePage()
{
    for (int i = 0; i < TextEncoding::encodingCount; ++i) {
        if (TextEncoding::encodingName(i) == QLatin1String("CP1251")) {
            TextEncoding::applyEncoding(i);
            return;
        }
    }
}

QByteArray shown(const QByteArray& bytes)
{
    return TextEncoding::fromDevice(bytes).toLocal8Bit();
}

// What an operation sends, and what it prints of the answer (none: only the result).
struct Operation
{
    Ops::Request request;
    bool receiptCheck = true;
    std::function<int(DeviceSession&, const DeviceIdentity&, int result)> answer;
};

int runOperation(const Options& options, const Operation& operation)
{
    const QString missing = applyPortOptions(options);
    if (!missing.isEmpty())
        return usageError(missing);
    AppSettings& settings = AppSettings::instance();
    useDeviceCodePage();

    ControlHost host;
    DeviceSession session(host, settings);
    const OperatorQuestion::Choice choice =
        options.voidReceipt ? OperatorQuestion::VoidReceipt : OperatorQuestion::Cancel;
    session.setOperatorQuestion([choice](OperatorQuestion::Question) { return choice; });

    if (!host.openDeviceLink()) {
        const QString error = host.deviceLink().openError();
        const qint64 owner = InstanceLock::runningOwner(settings.InstanceArg);
        if (owner != 0)
            std::fprintf(stderr,
                         "tillorctl: %s is held by the running Tillor of this instance "
                         "(process %lld); stop it first, or give the service the operation as "
                         "a command file.\n",
                         qPrintable(settings.PortName), static_cast<long long>(owner));
        std::fprintf(stderr, "tillorctl: %s\n", qPrintable(error));
        return 2;
    }
    if (settings.ExecDelay > 0)
        QThread::msleep(settings.ExecDelay);

    DeviceIdentity identity;
    int result = DeviceIdentification(session, identity).identifyDevice();
    if (result == Result::Ok && operation.receiptCheck) {
        Result::Code recovered = NoPreviousResult;
        recoverReceipt(session, recovered);
        const QByteArray status = session.lastStatus();
        const bool open = recovered == Result::UserBreak ||
                          StatusBit::isSet(status, StatusBit::FiscalReceiptOpen) ||
                          StatusBit::isSet(status, StatusBit::NonFiscalReceiptOpen);
        if (open) {
            std::fprintf(stderr, "tillorctl: a receipt is open on the device; nothing was sent "
                                 "(--void-open-receipt voids a fiscal one)\n");
            host.closeDeviceLink();
            return 1;
        }
    }
    if (result == Result::Ok && operation.request.command != 0)
        result = session.send(operation.request);
    if (operation.answer)
        result = operation.answer(session, identity, result);

    std::printf("result: %d%s\n", result,
                qPrintable(resultText(quint16(result), session.lastStatus())));
    std::fflush(stdout);
    host.closeDeviceLink();
    return result == Result::Ok ? 0 : 1;
}

} // namespace

int runReport(const QStringList& args)
{
    Options o;
    if (const int status = parseOrExit(args, &o); status >= 0)
        return status;
    if (o.words.size() != 1)
        return usageError(QStringLiteral("report needs one kind"));
    const QString kind = o.words.at(0);
    Operation op;
    if (kind == QLatin1String("z")) {
        op.request = Ops::report(Ops::Report::Z);
    } else if (kind == QLatin1String("x")) {
        op.request = Ops::report(Ops::Report::X);
    } else if (kind == QLatin1String("plu")) {
        op.request = Ops::report(Ops::Report::Plu);
    } else if (kind == QLatin1String("periodical")) {
        op.request = Ops::report(Ops::Report::Periodical);
    } else if (kind == QLatin1String("operators")) {
        op.request = Ops::operatorsReport(o.password);
    } else if (kind == QLatin1String("fm")) {
        const bool byDate = !o.from.isEmpty() || !o.to.isEmpty();
        const bool byNumber = !o.first.isEmpty() || !o.last.isEmpty();
        if (byDate == byNumber)
            return usageError(QStringLiteral("report fm needs --from and --to, or --first and "
                                             "--last"));
        if (byDate) {
            const QDate from = parseDate(o.from);
            const QDate to = parseDate(o.to);
            if (!from.isValid() || !to.isValid())
                return usageError(QStringLiteral("--from and --to need a date"));
            op.request = Ops::fmReportByDate(from, to, o.shortReport);
        } else {
            if (!isRecordNumber(o.first) || !isRecordNumber(o.last))
                return usageError(QStringLiteral("--first and --last need 1 to 4 digits"));
            op.request = Ops::fmReportByNumber(o.first, o.last, o.shortReport);
        }
    } else {
        return usageError(QStringLiteral("unknown report %1").arg(kind));
    }
    return runOperation(o, op);
}

int runClock(const QStringList& args)
{
    Options o;
    if (const int status = parseOrExit(args, &o); status >= 0)
        return status;
    if (o.words.isEmpty() || o.words.at(0) != QLatin1String("set") || o.words.size() > 2)
        return usageError(QStringLiteral("clock set [now|\"dd-MM-yy hh:mm:ss\"]"));
    QDateTime time = QDateTime::currentDateTime();
    if (o.words.size() == 2 && o.words.at(1) != QLatin1String("now")) {
        time = QDateTime::fromString(o.words.at(1), QStringLiteral("dd-MM-yy HH:mm:ss"));
        if (!time.isValid())
            return usageError(
                QStringLiteral("\"%1\" is no \"dd-MM-yy hh:mm:ss\"").arg(o.words.at(1)));
        time = time.addYears(100); // two-digit years are this century's
    }
    Operation op;
    op.request = Ops::setClock(time);
    op.receiptCheck = false;
    return runOperation(o, op);
}

int runCash(const QStringList& args)
{
    Options o;
    if (const int status = parseOrExit(args, &o); status >= 0)
        return status;
    static const QRegularExpression decimal(QStringLiteral("^\\d{1,9}([.]\\d{1,2})?$"));
    if (o.words.size() != 2 ||
        (o.words.at(0) != QLatin1String("in") && o.words.at(0) != QLatin1String("out")))
        return usageError(QStringLiteral("cash in|out AMOUNT"));
    if (!decimal.match(o.words.at(1)).hasMatch())
        return usageError(QStringLiteral("\"%1\" is no amount").arg(o.words.at(1)));
    Operation op;
    op.request = Ops::amount(o.words.at(1), o.words.at(0) == QLatin1String("out"));
    op.answer = [](DeviceSession& session, const DeviceIdentity&, int result) {
        if (result != Result::Ok)
            return result;
        QByteArray cash, entered, derived;
        if (!Ops::parseAmountAnswer(session.lastAnswer(), &cash, &entered, &derived))
            result = Result::NotPassed;
        std::printf("cash: %s\nentered: %s\nderived: %s\n", cash.constData(), entered.constData(),
                    derived.constData());
        return result;
    };
    return runOperation(o, op);
}

int runInfo(const QStringList& args)
{
    Options o;
    if (const int status = parseOrExit(args, &o); status >= 0)
        return status;
    if (!o.words.isEmpty())
        return usageError(QStringLiteral("info takes no words"));
    Operation op;
    op.receiptCheck = false;
    op.answer = [](DeviceSession&, const DeviceIdentity& id, int result) {
        if (result != Result::Ok)
            return result;
        std::printf("serial: %s\nfiscal memory: %s\nvat: %s\n", shown(id.serialNumber).constData(),
                    shown(id.fmNumber).constData(), shown(id.vatNumber).constData());
        return result;
    };
    return runOperation(o, op);
}
