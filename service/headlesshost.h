#pragma once

#include "service/runchannel.h"
#include "service/servicehost.h"

#include <QMutex>
#include <QObject>
#include <functional>
#include <memory>

class HotplugHandler;
class HotplugWatcher;
class OutputThread;
class SettingsSource;
class WSerial;

// Owner of the output thread when the service runs without a window: owns the device
// link, writes what would be tray balloons to the log and to standard error, and
// answers the operator question with a fixed choice.
class HeadlessHost : public QObject, public ServiceHost
{
    Q_OBJECT
public:
    using LogWriter = std::function<void(const QString&)>;
    using CallTaker = std::function<bool()>;

    // `settings` publishes the values the service runs with (it outlives the host);
    // `log` writes one line to the daily log; `takeCall` takes the single-instance call
    // flag (none: there is no block, so no call ever arrives).
    HeadlessHost(const SettingsSource& settings, LogWriter log, CallTaker takeCall,
                 QObject* parent = nullptr);
    ~HeadlessHost() override;

    // The choice given to the open-receipt question: 1 "Void receipt" or 3 "Cancel".
    void setOpenReceiptChoice(OperatorQuestion::Choice choice) { m_openReceiptChoice = choice; }

    // Connects the thread's notifications to this host.
    void attach(OutputThread& thread);
    // Follows the serial devices that come and go (after attach): a removal aborts the
    // link's exchange, a known device that comes back has its port reopened when the
    // port is kept open.
    void watchHotplug(HotplugWatcher& watcher);

    DeviceLink& deviceLink() override;
    bool openDeviceLink() override;
    void closeDeviceLink() override;
    void showTrayMessage(const QString& text, TrayIcon icon, int seconds) override;
    bool takeCall() override;
    bool logsTrayMessages() const override { return true; }

    // Writes to the log (serialised: the worker and the main thread both log).
    void log(const QString& text);

    // Standard error goes to the journal, which takes every log line already: the tray
    // messages are not printed a second time.
    void setStderrIsJournal(bool journal) { m_stderrIsJournal = journal; }
    // Called on the worker thread while the device answers with SYN (it is busy, the
    // link is alive).
    void setDeviceBusyHook(std::function<void()> hook);

    // The label of a tray icon kind as it appears in the log ("warning", ...).
    static QString iconKind(TrayIcon icon);
    // What the log and standard error say when "Cancel" leaves a receipt open on the
    // device: that it is open and how to void it.
    static QString openReceiptHint(const QString& instance);

Q_SIGNALS:
    // Each opening of the device's port: whether it opened, and the port's name (any
    // thread).
    void deviceLinkOpened(bool opened, const QString& port);

private Q_SLOTS:
    void answerStop(int code);
    void reportIdentity(const QByteArray& serialNumber, const QByteArray& fmNumber,
                        const QByteArray& vatNumber);

private:
    const SettingsSource& m_settings;
    LogWriter m_log;
    CallTaker m_takeCall;
    QMutex m_logLock;
    std::unique_ptr<WSerial> m_link;
    OutputThread* m_thread = nullptr;
    HotplugHandler* m_hotplug = nullptr;
    OperatorQuestion::Choice m_openReceiptChoice = OperatorQuestion::Cancel;
    bool m_stderrIsJournal = false;
};
