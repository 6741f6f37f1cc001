#pragma once

#include "device/devicelink.h"
#include "device/portdiscovery.h"
#include "device/serial.h"
#include "device/traymessage.h"
#include "protocol/resultcode.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>

// The link to the fiscal device over a serial port: opens the port it is given, frames
// one command at a time, waits out SYN, checks the answer and turns the status bytes into
// a result code. One thread at a time may use it; it holds no lock.
class WSerial : public QObject, public DeviceLink
{
    Q_OBJECT
public:
    // `sink` receives the open-failure and busy-device messages (critical icon, 20 s);
    // none are shown without one.
    explicit WSerial(QObject* parent = nullptr, MessageSink* sink = nullptr);
    ~WSerial() override;

    bool open(const QString& port, int baud) override;
    void close(bool portRemoved = false) override;
    // False once the removal of its device was signalled, even before a wait closed it.
    bool isOpen() const override;

    Result::Code execute(int command, const QByteArray& data = QByteArray()) override;
    void sendAhead(int command, const QByteArray& data = QByteArray()) override;
    Result::Code waitAnswer(bool expectPassed, bool checkPaper, quint16* synCounter) override;
    QByteArray answerData() const override { return m_answerData; }
    QByteArray statusBytes() const override { return m_statusBytes; }
    int lastCommand() const override;
    int exchangeSynCount() const override;
    int exchangeTries() const override { return m_tries; }

    QString devicePath() const override;
    QString openError() const override;

    void sleepWithEvents(int milliseconds) override;

    // Set by the hot-plug watcher when the device behind the open port went away:
    // signals the abort and removal events of every open link. Each link owns its
    // events, so no other link's open or close can take a signal away from it.
    static void signalRemoval();
    // The same for the open links whose device is one of `nodes` (a node and its
    // symlinks); a link opened through a symlink also counts under the node it led to.
    // Returns how many links were signalled. Safe from any thread.
    static int signalRemoval(const QStringList& nodes);
    // Whether this link has ever been opened (its devicePath is set). Safe from any
    // thread.
    bool hasBeenOpened() const override { return m_hasBeenOpened.load(); }
    int signalDeviceRemoval(const QStringList& nodes) const override
    {
        return signalRemoval(nodes);
    }

Q_SIGNALS:
    void synCount(int count);

public Q_SLOTS:
    void cancel() override;

private:
    void sendFrame(int command, const QByteArray& data);
    // Takes the number, class and data of a new command (not of a try again).
    void startCommand(int command, const QByteArray& data);
    // Waits for the answer to a command sent ahead, if one is out, and drops it.
    Result::Code dropAheadAnswer();
    // The next received byte: from what the last read from the line brought, else from a
    // new read of up to one slice. False when the slice passed in silence.
    bool nextByte(char* byte);
    // Forgets what was read from the line and not yet taken, as a purge of the port does.
    void dropReceived();
    void createEvents();
    void destroyEvents();
    bool abortSignalled() const;
    bool removalSignalled() const;
    void rememberUsbDevice(const QList<PortRecord>& ports, const QString& path);
    void showMessage(const QString& text);
    bool openFailed(const QString& text);

    Serial m_port;
    MessageSink* m_sink = nullptr;
    QByteArray m_answerData;
    QByteArray m_statusBytes;
    quint8 m_sequence = 0;
    int m_lastCommand = 0;
    QByteArray m_lastData;
    bool m_expectPassed = false;
    bool m_checkPaper = true;
    // The last command went out ahead: its answer is for the next execute of it.
    bool m_sentAhead = false;
    QString m_devicePath;
    // The USB device a friendly name led to, so that it is found again under another
    // port name.
    QString m_usbHardwareId;
    QString m_usbSerialNumber;
    // The path was found among USB devices. Never reset once set: a USB device that stops
    // working may drop out of the USB list and be found again only as a plain port, and
    // its open failure should still get the advice to plug it in again.
    bool m_usbDevice = false;
    QString m_openError;
    bool m_isOpen = false;
    // The port was closed because its device went away.
    bool m_portRemoved = false;
    std::atomic<bool> m_hasBeenOpened{false};
    std::atomic<bool> m_userBreak{false};
    // The link's abort and removal events (bits of one word); they exist while it is open.
    std::atomic<int> m_events{0};
    // Bytes read from the line and not yet taken by a wait: the rest of a read that brought
    // more than one answer needed.
    char m_received[512] = {};
    int m_receivedAt = 0;
    int m_receivedEnd = 0;
    quint16 m_synCount = 0;
    int m_tries = 0;
    QMutex m_sleepMutex;
    QWaitCondition m_sleepCondition;
};
