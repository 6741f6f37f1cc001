#include "device/portprobe.h"

#include "device/answerparser.h"
#include "device/frame.h"
#include "device/serial.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <iterator>

namespace {

// Baud table indices in the order devices are usually set to them.
constexpr int commonRates[] = {5, 6, 9, 8, 7, 4, 3, 2, 1, 0};
static_assert(std::size(commonRates) == std::size(Serial::baudTable),
              "every rate of the baud table is tried");

constexpr quint8 probeSequence = 0x2A;
constexpr int answerLimit = 1000;

} // namespace

QList<int> PortProbe::defaultRates()
{
    return QList<int>(std::begin(commonRates), std::end(commonRates));
}

bool PortProbe::parseRates(const QString& list, QList<int>* indices)
{
    QList<int> result;
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int rate = item.trimmed().toInt(&ok);
        int index = -1;
        for (int i = 0; ok && i < int(std::size(Serial::baudTable)); ++i) {
            if (Serial::baudTable[i] == rate)
                index = i;
        }
        if (index < 0)
            return false;
        if (!result.contains(index))
            result.append(index);
    }
    if (result.isEmpty())
        return false;
    *indices = result;
    return true;
}

bool PortProbe::probePort(const QString& path, const QList<int>& rates, Found* found,
                          QString* why) const
{
    Serial port;
    if (!port.openDevice(path.toStdString())) {
        if (why)
            *why = port.lastError() == EBUSY
                       ? QStringLiteral("in use by another program")
                       : QString::fromStdString(Serial::errorText(port.lastError()));
        return false;
    }
    const QByteArray frame =
        Frame::buildCommand(probeSequence, DeviceCommand::Identity, QByteArray());
    const AnswerCheck check{false, false, quint8(DeviceCommand::Identity), probeSequence};
    for (int index : rates) {
        if (!port.configure(Serial::baudForIndex(index), 8, 1, 0))
            continue;
        port.drainInput();
        port.purge();
        port.writeBytes(frame.constData(), int(frame.size()));
        QByteArray received;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < m_timeoutMs && received.size() < answerLimit) {
            char byte = 0;
            if (port.readBytes(&byte, 1, int(m_timeoutMs - timer.elapsed())) != 1)
                break;
            if (byte == Frame::Syn)
                continue;
            received.append(byte);
            if (byte != Frame::End)
                continue;
            QByteArray data;
            QByteArray status;
            // The answer ends at its first zero byte, as the link reads it.
            if (parseAnswer(QByteArray(received.constData()), check, data, status) == Result::Ok) {
                found->path = path;
                found->port = path;
                found->baudIndex = index;
                found->identity = data;
                port.closeDevice(true);
                return true;
            }
            // Not an answer (an echo of the command, say): look for one after it.
            received.clear();
        }
    }
    port.closeDevice(true);
    if (why)
        *why = QStringLiteral("no answer");
    return false;
}

QList<PortProbe::Found>
PortProbe::probePorts(const QList<PortRecord>& ports, const QList<int>& rates,
                      const std::function<void(const QString&)>& report) const
{
    QList<Found> all;
    for (const PortRecord& record : ports) {
        if (report)
            report(record.friendlyName.isEmpty() ? record.devicePath : record.friendlyName);
        Found found;
        if (!probePort(record.devicePath, rates, &found))
            continue;
        if (!record.friendlyName.isEmpty())
            found.port = record.friendlyName;
        all.append(found);
    }
    return all;
}

namespace {

// Two names of one device lead to the same file.
QString deviceKey(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

} // namespace

QList<PortRecord> detectCandidates(const QString& configured, const QList<PortRecord>& present,
                                   const QStringList& stableNames, const QStringList& seen)
{
    QList<PortRecord> candidates;
    QSet<QString> keys;
    const auto add = [&](const PortRecord& port) {
        if (port.devicePath.isEmpty() || keys.contains(deviceKey(port.devicePath)))
            return;
        keys.insert(deviceKey(port.devicePath));
        candidates.append(port);
    };
    if (!configured.isEmpty()) {
        // A listed port, named by its friendly name or its path, keeps its record.
        PortRecord port;
        port.devicePath = configured;
        for (const PortRecord& listed : present) {
            if (listed.friendlyName == configured ||
                deviceKey(listed.devicePath) == deviceKey(configured))
                port = listed;
        }
        add(port);
    }
    for (const PortRecord& port : present)
        add(port);
    for (const QStringList& names : {stableNames, seen}) {
        for (const QString& name : names) {
            PortRecord port;
            port.devicePath = name;
            add(port);
        }
    }
    return candidates;
}

QStringList stableDeviceNames(const QString& folder)
{
    QStringList names;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::System | QDir::Files, QDir::Name))
        names.append(dir.filePath(entry));
    return names;
}
