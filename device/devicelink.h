#pragma once

#include "device/resulttext.h"
#include "protocol/resultcode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The link to the fiscal device as its users see it: a command code and data going in,
// a result code, answer data and status bytes coming out. WSerial is the link over a
// serial port; tests put a scripted one in its place. One thread at a time may use it.
class DeviceLink
{
public:
    virtual ~DeviceLink() = default;

    // Opens `port` (a path, a port name or a friendly name) at `baud`, closing first.
    virtual bool open(const QString& port, int baud) = 0;
    // `portRemoved`: the device went away, so its settings are not put back.
    virtual void close(bool portRemoved = false) = 0;
    virtual bool isOpen() const = 0;

    virtual Result::Code execute(int command, const QByteArray& data = QByteArray()) = 0;
    // Sends `command` now and leaves its answer to the `execute` of the same command and
    // data that comes next, so that the device answers while its user does other work.
    // Any other exchange, and a close, first take that answer and drop it. A link that
    // cannot does nothing here, and its `execute` sends the command then.
    virtual void sendAhead(int command, const QByteArray& data = QByteArray())
    {
        Q_UNUSED(command)
        Q_UNUSED(data)
    }
    // Waits for the answer to the last command without sending anything.
    virtual Result::Code waitAnswer(bool expectPassed, bool checkPaper, quint16* synCounter) = 0;
    // DATA and S0..S5 of the last answer.
    virtual QByteArray answerData() const = 0;
    virtual QByteArray statusBytes() const = 0;
    virtual int lastCommand() const = 0;
    // SYN bytes the device sent during the last (or current) `execute`, over all its tries.
    virtual int exchangeSynCount() const = 0;
    // How many times the last `execute` sent its frame (1 when the first answer held).
    virtual int exchangeTries() const { return 1; }

    virtual QString devicePath() const = 0;
    // Text of the last open failure; empty after a successful open.
    virtual QString openError() const = 0;
    // Whether this link has ever been opened. Safe from any thread.
    virtual bool hasBeenOpened() const = 0;

    // The device behind `nodes` (a node and its symlinks) went away: ends the exchange
    // under way (result 215) on every open link of this kind on that device, this one or
    // another. Returns how many links were signalled. Safe from any thread.
    virtual int signalDeviceRemoval(const QStringList& nodes) const = 0;

    // A pause that keeps the calling thread's events going.
    virtual void sleepWithEvents(int milliseconds) = 0;
    // Ends the exchange under way with the user-break result.
    virtual void cancel() = 0;

    // `withStatus`: with the status bytes of the last answer.
    QString resultText(quint16 code, bool withStatus) const
    {
        return ::resultText(code, withStatus ? statusBytes() : QByteArray());
    }
};
