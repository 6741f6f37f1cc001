#include "tools/tillorctl/commands.h"

#include "settings/appidentity.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

struct Subcommand
{
    const char* name;
    int (*run)(const QStringList& args);
    const char* summary;
};

constexpr Subcommand subcommands[] = {
    {"send", runSend, "send one command to the device and print the result"},
    {"ports", runPorts, "list the serial ports"},
    {"parse", runParse, "parse a command file as the service would, without a device"},
    {"config", runConfig, "read or write a settings key"},
    {"receipt", runReceipt, "tell whether a receipt is open on the device, or void it"},
    {"report", runReport, "print a daily, PLU, operators', periodical or fiscal-memory report"},
    {"clock", runClock, "set the device's clock"},
    {"cash", runCash, "register cash put in or taken out"},
    {"info", runInfo, "read the device's serial, fiscal-memory and VAT numbers"},
    {"service", runService, "install, remove or show the systemd unit of the service"},
};

int usage()
{
    std::fprintf(stderr, "usage: tillorctl COMMAND [OPTIONS]\n\ncommands:\n");
    for (const Subcommand& s : subcommands)
        std::fprintf(stderr, "  %-8s %s\n", s.name, s.summary);
    std::fprintf(stderr, "\n'tillorctl COMMAND --help' explains one command.\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    AppIdentity::nameApplication();
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.isEmpty())
        return usage();
    const QString name = args.takeFirst();
    for (const Subcommand& s : subcommands) {
        if (name == QLatin1String(s.name))
            return s.run(args);
    }
    return usage();
}
