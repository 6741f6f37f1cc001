#include "tools/tillorctl/commands.h"
#include "tools/tillorctl/jsontext.h"

#include "device/portdiscovery.h"

#include <cstdio>

namespace {

const char usageText[] = "usage: tillorctl ports [--usb-only] [--json]\n"
                         "       tillorctl ports --probe ... (see tillorctl ports --probe --help)\n"
                         "\n"
                         "Lists the serial ports: friendly name, device path, vendor:product.\n"
                         "  --usb-only   only ports with USB vendor and product ids (and those\n"
                         "               whose ids are unknown)\n"
                         "  --json       one JSON line per port\n";

// "0483:5740" from "USB\VID_0483&PID_5740"; empty for a port without USB ids.
QString vendorProduct(const PortRecord& port)
{
    const int vid = port.hardwareId.indexOf(QLatin1String("VID_"));
    const int pid = port.hardwareId.indexOf(QLatin1String("PID_"));
    if (!port.hasHardwareId || vid < 0 || pid < 0)
        return QString();
    return (port.hardwareId.mid(vid + 4, 4) + QLatin1Char(':') + port.hardwareId.mid(pid + 4, 4))
        .toLower();
}

} // namespace

int runPorts(const QStringList& args)
{
    if (args.contains(QLatin1String("--probe")))
        return runPortsProbe(args);
    bool usbOnly = false;
    bool json = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--usb-only")) {
            usbOnly = true;
        } else if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(usageText, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "tillorctl ports: unknown argument %s\n", qPrintable(a));
            std::fputs(usageText, stderr);
            return 2;
        }
    }
    const QList<PortRecord> ports = filterPorts(systemPorts(), usbOnly);
    for (const PortRecord& port : ports) {
        const QString ids = vendorProduct(port);
        if (json) {
            std::printf("{\"name\": %s, \"path\": %s, \"id\": %s}\n",
                        jsonString(port.friendlyName).constData(),
                        jsonString(port.devicePath).constData(), jsonString(ids).constData());
        } else {
            std::printf("%s\t%s\t%s\n", qPrintable(port.friendlyName), qPrintable(port.devicePath),
                        ids.isEmpty() ? "-" : qPrintable(ids));
        }
    }
    return 0;
}
