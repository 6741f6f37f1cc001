#include "controlchannel.h"
#include "emulator.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char usageText[] =
    "Usage: tillor-emulator [OPTIONS]\n"
    "Plays a fiscal device on a pseudo-terminal (or a serial device) for the Tillor service.\n"
    "The first line on standard output is the path of the terminal to open.\n"
    "\n"
    "Line:\n"
    "  --link PATH          also make PATH a symbolic link to the terminal\n"
    "  --port DEVICE        serve this serial device instead of a pseudo-terminal\n"
    "  --baud RATE          line rate for --port (default 19200)\n"
    "  --pace BAUD          send no faster than BAUD would carry (10 bits a byte)\n"
    "  --unpaced            send as fast as the line takes it (the default)\n"
    "  --line-rate BAUD     hear only what the host sends while its end of the line is\n"
    "                       set to BAUD; at any other rate the device stays silent\n"
    "  --transcript FILE    one line per frame: time, rx (from the host) or tx, hex bytes\n"
    "\n"
    "Device:\n"
    "  --serial TEXT        serial number, eight characters (default TL000001)\n"
    "  --fm TEXT            fiscal-memory number (default 50000001)\n"
    "  --vat TEXT           VAT number (default 123456789)\n"
    "  --param3 N, --param15 N, --param20 N\n"
    "                       values at those positions of the parameter list (128)\n"
    "  --password TEXT      the password an opening (48, 55) must give; a wrong one is\n"
    "                       refused with error code 0x42 (default: any password is taken)\n"
    "  --articles N         entries of the article listing 107 (default 3)\n"
    "  --tape FILE          write what the device prints (the receipt tape) to FILE\n"
    "  --no-error-texts     an older device without the error texts of 174 (refused as\n"
    "                       an invalid command)\n"
    "  --receipt-record MODE\n"
    "                       what the last-receipt read (119 without data) answers: numbered\n"
    "                       (the default), or as older firmware, empty (no data), bare\n"
    "                       (\"P\" without a number) or refused (as an invalid command)\n"
    "  --control PATH       listen for control requests on a local socket (see below)\n"
    "  --request PATH TEXT  send TEXT as one control request to the emulator listening on\n"
    "                       PATH, print its reply and exit (1 on \"error: ...\")\n"
    "\n"
    "Faults:\n"
    "  --fault SPEC         add a fault (may be repeated)\n"
    "  --script FILE        add the faults of FILE, one a line, '#' starts a comment\n"
    "\n"
    "A frame with a wrong LEN or checksum is answered with NAK (0x15). A frame identical to\n"
    "the last answered one (the host's retry: same SEQ, CMD and data) gets the same answer\n"
    "again and is not carried out a second time. Unknown commands are refused as invalid\n"
    "(status byte 0 bits 1 and 5). SIGTERM or SIGINT end the emulator.\n"
    "\n"
    "The device keeps receipts, in the status bytes as byte 2 bit 3 (fiscal) and bit 5\n"
    "(non-fiscal):\n"
    "  48, 55   open a fiscal receipt: \"operator,password,UNP[TAB...]\"; the third field is\n"
    "           kept as the receipt's host number (UNP)\n"
    "  49 52 58 138  sales: \"text TAB group price[*qty]\", \"code@price[*qty]\", "
    "\"code*qty[@price]\"\n"
    "  51 subtotal, 53 total (TAB, kind letter, amount), 54 fiscal text, 57 customer lines,\n"
    "  56 close, 130 void; 38 / 42 / 39 open, print in and close a non-fiscal receipt\n"
    "  106 drawer, 70 cash in or out (\"P,cash,in,out\"), 61 clock (\"dd-MM-yy HH:mm:ss\")\n"
    "  69 daily report (\"0\" Z, which clears the day's totals, \"2\" X, \"8\" periodical),\n"
    "  111 PLU report (\"Z\"), 104 operators report (\"0,password\"), fiscal-memory reports\n"
    "           79 / 94 by date (\"ddMMyy,ddMMyy\"), 95 / 73 by number (\"N,N\")\n"
    "  119 receipt record by number, 116 its amount by number - 1 (empty: the last)\n"
    "  174 error text\n"
    "  107 articles (\"F0\", then \"N\" until an answer without P), 112 payments, 131 operators,\n"
    "  207 device data and departments (31.., 30 last)\n"
    "  177 journal piece (\"F\" first, \"N\" next, \"E\" at the end), 178 erase with the\n"
    "           SHA-1 (hex) of the pieces as read, each with CR LF\n"
    "  90 identity, 99 VAT number, 128 parameter list; other commands of the service answer\n"
    "  with empty data or \"P\"\n"
    "Openings and reports are refused while a receipt is open (status byte 1 bit 1), sales\n"
    "and closing without one. The transcript also holds notes (\"--\") such as paper changes.\n"
    "\n";

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &c, 1);
}

struct Options
{
    QString link, port, transcript, control;
    int baud = 19200;
    int pace = 0;
    int lineRate = 0;
    FiscalDevice::Config device;
    FaultPlan faults;
};

int usageError(const QString& message)
{
    std::fprintf(stderr, "tillor-emulator: %s\nTry 'tillor-emulator --help'.\n",
                 qPrintable(message));
    return 2;
}

// Returns -1 when the options are good, else the exit status.
int parseOptions(const QStringList& args, Options* o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(usageText, stdout);
            std::fputs(FaultPlan::usage(), stdout);
            std::fputs("\n", stdout);
            std::fputs(Emulator::controlUsage(), stdout);
            return 0;
        }
        if (a == QLatin1String("--unpaced")) {
            o->pace = 0;
            continue;
        }
        if (a == QLatin1String("--no-error-texts")) {
            o->device.errorTexts = false;
            continue;
        }
        if (i + 1 >= args.size())
            return usageError(QStringLiteral("%1 needs a value or is unknown").arg(a));
        const QString v = args.at(++i);
        bool ok = true;
        QString error;
        if (a == QLatin1String("--link"))
            o->link = v;
        else if (a == QLatin1String("--port"))
            o->port = v;
        else if (a == QLatin1String("--transcript"))
            o->transcript = v;
        else if (a == QLatin1String("--baud"))
            o->baud = v.toInt(&ok);
        else if (a == QLatin1String("--line-rate"))
            ok = (o->lineRate = v.toInt(&ok)) > 0 && ok;
        else if (a == QLatin1String("--pace"))
            ok = (o->pace = v.toInt(&ok)) > 0 && ok;
        else if (a == QLatin1String("--serial"))
            o->device.serialNumber = v.toLatin1();
        else if (a == QLatin1String("--fm"))
            o->device.fmNumber = v.toLatin1();
        else if (a == QLatin1String("--vat"))
            o->device.vatNumber = v.toLatin1();
        else if (a == QLatin1String("--param3"))
            o->device.parameter3 = v.toUInt(&ok);
        else if (a == QLatin1String("--param15"))
            o->device.parameter15 = v.toUInt(&ok);
        else if (a == QLatin1String("--param20"))
            o->device.parameter20 = v.toUInt(&ok);
        else if (a == QLatin1String("--password"))
            o->device.password = v.toLatin1();
        else if (a == QLatin1String("--articles"))
            ok = (o->device.articles = v.toInt(&ok)) >= 0 && ok;
        else if (a == QLatin1String("--tape"))
            o->device.tapePath = v;
        else if (a == QLatin1String("--receipt-record")) {
            using Mode = DeviceConfig::ReceiptRecord;
            const QMap<QString, Mode> modes = {{QStringLiteral("numbered"), Mode::Numbered},
                                               {QStringLiteral("empty"), Mode::Empty},
                                               {QStringLiteral("bare"), Mode::Bare},
                                               {QStringLiteral("refused"), Mode::Refused}};
            ok = modes.contains(v);
            o->device.receiptRecord = modes.value(v);
        } else if (a == QLatin1String("--control"))
            o->control = v;
        else if (a == QLatin1String("--fault")) {
            Fault fault;
            if (!FaultPlan::parse(v, &fault, &error))
                return usageError(error);
            o->faults.add(fault);
        } else if (a == QLatin1String("--script")) {
            if (!o->faults.loadScript(v, &error))
                return usageError(error);
        } else
            return usageError(QStringLiteral("unknown option %1").arg(a));
        if (!ok)
            return usageError(QStringLiteral("%1: \"%2\" is no valid value").arg(a, v));
    }
    return -1;
}

// Replaces an old symbolic link, but never a file or folder that happens to have the name.
bool makeLink(const QString& target, const QString& link, QString* error)
{
    const QByteArray path = link.toLocal8Bit();
    struct stat info
    {
    };
    if (::lstat(path.constData(), &info) == 0) {
        if (!S_ISLNK(info.st_mode)) {
            *error = QStringLiteral("%1 exists and is no symbolic link").arg(link);
            return false;
        }
        ::unlink(path.constData());
    }
    if (::symlink(target.toLocal8Bit().constData(), path.constData()) != 0) {
        *error = QStringLiteral("cannot make the link %1: %2")
                     .arg(link, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() >= 2 && args.at(1) == QLatin1String("--request")) {
        if (args.size() < 4)
            return usageError(QStringLiteral("--request needs a path and a request"));
        QByteArray reply;
        const bool ok = ControlChannel::request(
            args.at(2), args.mid(3).join(QLatin1Char(' ')).toLocal8Bit(), &reply);
        std::fputs(reply.constData(), ok ? stdout : stderr);
        if (!ok)
            std::fputs("\n", stderr);
        return ok ? 0 : 1;
    }
    Options options;
    const int status = parseOptions(args, &options);
    if (status >= 0)
        return status;

    if (::pipe2(signalPipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return 1;
    struct sigaction sa
    {
    };
    sa.sa_handler = onSignal;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    LinePort port;
    QString error;
    const bool opened = options.port.isEmpty()
                            ? port.openPseudoTerminal(&error)
                            : port.openDevice(options.port, options.baud, &error);
    if (!opened) {
        std::fprintf(stderr, "tillor-emulator: %s\n", qPrintable(error));
        return 1;
    }
    port.setPace(options.pace);
    Transcript transcript;
    if (!options.transcript.isEmpty() && !transcript.open(options.transcript)) {
        std::fprintf(stderr, "tillor-emulator: cannot write %s\n", qPrintable(options.transcript));
        return 1;
    }
    FiscalDevice device(options.device);
    if (!device.tapeReady()) {
        std::fprintf(stderr, "tillor-emulator: cannot write %s\n",
                     qPrintable(options.device.tapePath));
        return 1;
    }
    Emulator emulator(port, device, options.faults, transcript);
    ControlChannel control;
    if (!options.control.isEmpty()) {
        if (!control.listen(options.control, &error)) {
            std::fprintf(stderr, "tillor-emulator: %s\n", qPrintable(error));
            return 1;
        }
        control.setHandler(
            [&emulator](const QByteArray& line, bool* ok) { return emulator.control(line, ok); });
    }
    if (!options.link.isEmpty() && !makeLink(port.slavePath(), options.link, &error)) {
        std::fprintf(stderr, "tillor-emulator: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(port.slavePath()));
    std::fflush(stdout);

    bool running = true;
    std::vector<pollfd> fds;
    while (running) {
        const int64_t now = Emulator::nowNs();
        int64_t due = emulator.tick(now);
        const int64_t writeDue = port.flush(now);
        if (writeDue > 0)
            due = due ? qMin(due, writeDue) : writeDue;
        fds.clear();
        fds.push_back({port.fd(), short(POLLIN | (writeDue < 0 ? POLLOUT : 0)), 0});
        fds.push_back({signalPipe[0], POLLIN, 0});
        control.addPollFds(fds);
        timespec timeout{};
        timespec* wait = nullptr;
        if (due > 0) {
            const int64_t left = qMax<int64_t>(0, due - Emulator::nowNs());
            timeout.tv_sec = time_t(left / 1000000000);
            timeout.tv_nsec = long(left % 1000000000);
            wait = &timeout;
        }
        const int n = ::ppoll(fds.data(), nfds_t(fds.size()), wait, nullptr);
        if (n < 0 && errno != EINTR) {
            std::perror("tillor-emulator: poll");
            return 1;
        }
        if (fds[1].revents & POLLIN)
            running = false;
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            QByteArray bytes;
            if (!port.readAvailable(&bytes)) {
                std::fprintf(stderr, "tillor-emulator: the line is gone\n");
                return 1;
            }
            // At another rate than its own the device hears only framing errors.
            if (options.lineRate > 0 && !port.hostRateIs(options.lineRate))
                bytes.clear();
            if (!bytes.isEmpty())
                emulator.received(bytes, Emulator::nowNs());
        }
        if (n > 0)
            control.process(fds);
    }
    if (!options.link.isEmpty())
        ::unlink(options.link.toLocal8Bit().constData());
    return 0;
}
