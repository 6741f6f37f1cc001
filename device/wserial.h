#pragma once

#include "device/commandclass.h"
#include "device/portdiscovery.h"
#include "device/resulttext.h"
#include "device/serial.h"
#include "device/traymessage.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>

// The link to the fiscal device: opens the port named in the settings, frames one
// command at a time, waits out SYN, checks the answer and turns the status bytes into
// a result code. One thread at a time may use it; it holds no lock.
//
// Public interface used by the service, the window and the tools. (The raw port and
// the private state belong to the implementation.)
class WSerial : public QObject, private Serial
{
    Q_OBJECT
public:
    // `sink` receives the open-failure and busy-device messages (critical icon, 20 s);
    // none are shown without one.
    explicit WSerial(QObject* parent = nullptr, MessageSink* sink = nullptr);
    ~WSerial() override;

    // Opens AppSettings::PortName at the rate of AppSettings::BaudIndex.
    bool openPort();
    void closePort(bool portRemoved = false);
    // False once the removal of its device was signalled, even before a wait closed it.
    bool isOpen() const;

    quint16 execute(int command, const QByteArray& data = QByteArray());
    quint16 waitAnswer(bool expectPassed, bool checkPaper, quint16* synCounter);

    // `withStatus`: with the status bytes of the last answer.
    QString resultText(quint16 code, bool withStatus) const
    {
        return ::resultText(code, withStatus ? statusBytes : QByteArray());
    }

    QString devicePath() const;
    QString openError() const;
    int lastCommand() const;

    void sleepWithEvents(int milliseconds);

    // SYN bytes the device sent during the last (or current) `execute`, over all its tries.
    int exchangeSynCount() const;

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
    bool hasBeenOpened() const { return m_hasBeenOpened.load(); }

    QByteArray answerData;  // DATA of the last answer
    QByteArray statusBytes; // S0..S5 of the last answer

Q_SIGNALS:
    void synCount(int count);

public Q_SLOTS:
    void cancel();

private:
    void sendFrame(int command, const QByteArray& data);
    void createEvents();
    void destroyEvents();
    bool abortSignalled() const;
    bool removalSignalled() const;
    void rememberUsbDevice(const QList<PortRecord>& ports, const QString& path);
    void showMessage(const QString& text);
    bool openFailed(const QString& text);

    MessageSink* m_sink = nullptr;
    quint8 m_sequence = 0;
    int m_lastCommand = 0;
    QByteArray m_lastData;
    bool m_expectPassed = false;
    bool m_checkPaper = true;
    QString m_devicePath;
    // The USB device a friendly name led to, so that it is found again under another
    // port name.
    QString m_usbHardwareId;
    QString m_usbSerialNumber;
    QString m_openError;
    bool m_isOpen = false;
    std::atomic<bool> m_hasBeenOpened{false};
    std::atomic<bool> m_userBreak{false};
    // The link's abort and removal events (bits of one word); they exist while it is open.
    std::atomic<int> m_events{0};
    quint16 m_synCount = 0;
    QMutex m_sleepMutex;
    QWaitCondition m_sleepCondition;
};
