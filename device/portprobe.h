#pragma once

#include "device/portdiscovery.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The ports "Detect" tries, each device once and in this order: the configured port
// (a friendly name of a present port is taken back to its path), the present ports, the
// stable names (such as the entries of /dev/serial/by-id) and the ports seen arriving.
// A name that leads to a device already on the list is left out.
QList<PortRecord> detectCandidates(const QString& configured, const QList<PortRecord>& present,
                                   const QStringList& stableNames, const QStringList& seen);
// The entries of a folder of stable device names, as full paths; none when it is missing.
QStringList stableDeviceNames(const QString& folder);

// Finds the fiscal device by trying ports and rates with the identity command: the
// first rate at which a port gives a well-formed answer (checksum, sequence number and
// command all right) is the device's. An echo, garbage or silence is no answer.
class PortProbe
{
public:
    struct Found
    {
        QString port;        // what Device/PortName is to hold: the friendly name or the path
        QString path;        // the device path that answered
        int baudIndex = -1;  // index of the baud table
        QByteArray identity; // the answer data of the identity command
    };

    explicit PortProbe(int answerTimeoutMs = 500) : m_timeoutMs(answerTimeoutMs) {}

    // The rates of the baud table as indices, most common first.
    static QList<int> defaultRates();
    // "9600,115200" to table indices in that order; false for a rate outside the table.
    static bool parseRates(const QString& list, QList<int>* indices);

    // Tries `path` at each rate in turn. False when nothing answered; `why` then says
    // whether the port was held by another process or could not be opened at all.
    bool probePort(const QString& path, const QList<int>& rates, Found* found,
                   QString* why = nullptr) const;

    // Tries each port; `report` (when given) hears of each port before it is tried.
    QList<Found> probePorts(const QList<PortRecord>& ports, const QList<int>& rates,
                            const std::function<void(const QString&)>& report = {}) const;

private:
    int m_timeoutMs;
};
