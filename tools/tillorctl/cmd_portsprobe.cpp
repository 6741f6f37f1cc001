#include "tools/tillorctl/commands.h"
#include "tools/tillorctl/jsontext.h"

#include "device/portprobe.h"
#include "device/serial.h"
#include "settings/settingsstore.h"

#include <cstdio>

namespace {

const char usageText[] =
    "usage: tillorctl ports --probe [--port PATH]... [--rates LIST] [--timeout MS] [--json]\n"
    "                       [--save [--instance X]]\n"
    "\n"
    "Looks for the fiscal device: sends the identity command (90) to each serial port at\n"
    "each rate of the baud table, most common first, and prints what answered: port, rate\n"
    "and the device's identity line. A port that another program holds is skipped.\n"
    "  --port PATH    try this port (may be repeated) instead of every listed one\n"
    "  --rates LIST   the rates to try, in this order, e.g. 9600,115200\n"
    "  --timeout MS   how long to wait for an answer at each rate (default 500)\n"
    "  --json         one JSON line per device found\n"
    "  --save         store the first device found as Device/PortName and\n"
    "                 Device/BaudIndex (of instance X with --instance)\n"
    "Exit status: 0 a device answered, 1 none did, 2 usage or settings error.\n";

int usageError(const QString& why)
{
    std::fprintf(stderr, "tillorctl ports: %s\n", qPrintable(why));
    std::fputs(usageText, stderr);
    return 2;
}

// The identity line as text, control bytes shown as '.'.
QString printable(const QByteArray& data)
{
    QString text = QString::fromLatin1(data);
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('.');
    }
    return text;
}

} // namespace

int runPortsProbe(const QStringList& args)
{
    QStringList paths;
    QList<int> rates = PortProbe::defaultRates();
    int timeoutMs = 500;
    bool json = false;
    bool save = false;
    bool instanceGiven = false;
    QString instance;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--probe")) {
            continue;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(usageText, stdout);
            return 0;
        } else if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--save")) {
            save = true;
        } else if (a == QLatin1String("--port") && hasValue) {
            paths << args.at(++i);
        } else if (a == QLatin1String("--rates") && hasValue) {
            if (!PortProbe::parseRates(args.at(++i), &rates))
                return usageError(QStringLiteral("--rates needs rates of the baud table"));
        } else if (a == QLatin1String("--timeout") && hasValue) {
            bool ok = false;
            timeoutMs = args.at(++i).toInt(&ok);
            if (!ok || timeoutMs < 1)
                return usageError(QStringLiteral("--timeout needs milliseconds"));
        } else if (a == QLatin1String("--instance") && hasValue) {
            instance = args.at(++i).trimmed();
            instanceGiven = true;
        } else {
            return usageError(QStringLiteral("unknown argument %1").arg(a));
        }
    }
    if (instanceGiven && !save)
        return usageError(QStringLiteral("--instance goes with --save"));

    QList<PortRecord> ports;
    if (paths.isEmpty()) {
        ports = filterPorts(systemPorts(), false);
    } else {
        for (const QString& path : paths) {
            PortRecord port;
            port.devicePath = path;
            ports << port;
        }
    }

    const PortProbe probe(timeoutMs);
    QList<PortProbe::Found> found;
    for (const PortRecord& record : ports) {
        PortProbe::Found device;
        QString why;
        if (!probe.probePort(record.devicePath, rates, &device, &why)) {
            std::fprintf(stderr, "tillorctl ports: %s: %s\n", qPrintable(record.devicePath),
                         qPrintable(why));
            continue;
        }
        if (!record.friendlyName.isEmpty())
            device.port = record.friendlyName;
        found << device;
        const int baud = Serial::baudForIndex(device.baudIndex);
        if (json) {
            std::printf("{\"port\": %s, \"path\": %s, \"rate\": %d, \"baudIndex\": %d, "
                        "\"identity\": %s}\n",
                        jsonString(device.port).constData(), jsonString(device.path).constData(),
                        baud, device.baudIndex, jsonString(printable(device.identity)).constData());
        } else {
            std::printf("%s\t%d\t%s\n", qPrintable(device.port), baud,
                        qPrintable(printable(device.identity)));
        }
        std::fflush(stdout);
    }
    if (found.isEmpty()) {
        std::fprintf(stderr, "tillorctl ports: no device answered\n");
        return 1;
    }
    if (save) {
        const QString prefix = settingsKeyPrefix(instance);
        if (!writeSettingsKey(prefix, QStringLiteral("Device/PortName"), found.first().port) ||
            !writeSettingsKey(prefix, QStringLiteral("Device/BaudIndex"),
                              QString::number(found.first().baudIndex))) {
            std::fprintf(stderr, "tillorctl ports: cannot write the settings\n");
            return 2;
        }
    }
    return 0;
}
