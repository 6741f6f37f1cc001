#pragma once

#include "device/portdiscovery.h"
#include "service/servicehost.h"
#include "settings/appidentity.h"
#include "settings/appsettings.h"
#include "ui/dpiscaler.h"
#include "ui/operationhost.h"
#include "ui/pathpicker.h"
#include "ui/windowtray.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QMutex>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>

class HotplugHandler;
class HotplugWatcher;
class OutputThread;
class QAction;
class QMenu;
class ReportsTab;
class SettingsTab;
class QTimer;
class QTranslator;
class WSerial;

namespace Ui {
class MainWindow;
}

// The program's only window and the owner of everything that runs: the device link,
// the output thread, the translator and the tray icon. While the window is shown the
// file service is paused; Start saves the settings, hides the window into the tray and
// releases the thread.
//
// It is the output thread's host: the thread calls openDeviceLink, closeDeviceLink and
// showTrayMessage from its own thread; whatever they do to GUI objects is carried out
// on the GUI thread.
//
// Its parts are the Settings tab, the Reports tab (whose operations it hosts) and the
// status strip below them. The settings are edited in a copy of the shared record; each
// collect publishes the copy, a save stores it.
class MainWindow : public QDialog, public ServiceHost, private OperationHost
{
    Q_OBJECT
public:
    using CallTaker = std::function<bool()>;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The single-instance call flag; set by the program entry. Without it no call
    // ever arrives.
    void setCallTaker(CallTaker takeCall) { m_takeCall = std::move(takeCall); }

    // ---- ServiceHost ----
    DeviceLink& deviceLink() override;
    bool openDeviceLink() override;
    void closeDeviceLink() override;
    void showTrayMessage(const QString& text, TrayIcon icon, int seconds) override;
    bool takeCall() override;

    // ---- Settings ----
    // The tabs show a fresh copy of the shared record.
    void showSettings();
    // The tabs' widgets into the copy, which is then published as the shared record.
    void collectSettings();
    // Collects and stores the copy.
    void saveSettings();
    void switchLanguage();

    void writeToLogFile(const QString& message);
    // Blocks the GUI thread for `ms` milliseconds without processing events.
    void sleepMs(int ms) override;
    int scaleX(int n) { return m_scaler.scaleX(n); }
    int scaleY(int n) { return m_scaler.scaleY(n); }

    // Six status bytes from a result text: the twelve hexadecimal digits between the
    // first "[" and the first "]", blanks ignored. False when there is no such group
    // (and for the text "OK").
    static bool parseStatusBytes(const QString& text, QByteArray* statusBytes);

    // ---- Hot-plug ----
    // Fills the port box again with the present ports, keeping the text in it.
    void refreshPortList();
    // The ports "Detect" tries; the system's serial ports unless set (tests).
    void setDetectPorts(std::function<QList<PortRecord>()> ports)
    {
        m_detectPorts = std::move(ports);
    }
    // Replaces the system's hot-plug watcher (tests drive a fake one).
    void setHotplugWatcher(std::unique_ptr<HotplugWatcher> watcher);

    // What the tests and the entry look at.
    OutputThread* outputThread() const { return m_thread; }
    SettingsTab* settingsTab() const;
    ReportsTab* reportsTab() const;
    // Whether an operator's operation holds the device (the worker is paused for it).
    bool operationInProgress() const { return busy; }
    // The HTTP interface's line of the Settings tab: the address it answers on (empty:
    // off), or why it did not start.
    void showHttpInterface(const QString& address, const QString& error = QString());
    QSystemTrayIcon* trayIcon() const { return m_tray->icon(); }
    int trayState() const { return m_tray->state(); }
    QString trayImage() const { return m_tray->image(); }
    PathPicker& pathPicker();
    QByteArray parsedStatus() const { return m_parsedStatus; }
    using TrayMessage = WindowTray::Message;
    TrayMessage lastTrayMessage() const { return m_tray->lastMessage(); }
    QAction* quitAction() const { return m_tray->quitAction(); }
    QString keyPrefix() const { return m_keyPrefix; }
    bool operationBusy() const override { return busy; }
    // The last warning or critical message since Start (empty when none).
    QString lastError() const { return m_tray->lastError(); }

    static const char* versionText() { return AppIdentity::Version; }

Q_SIGNALS:
    // The operator's answer to the worker's question (an OperatorQuestion::Choice).
    void receiptQuestionAnswered(int choice);
    void deviceConnectionChanged(bool connected);
    void changeTrayIcon(int state);

public Q_SLOTS:
    void on_getLastError_clicked();
    void on_btnOK_clicked();
    void setTrayIcon(int state);
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void on_btnCancel_clicked();
    void on_btnHelp_clicked();
    void restore();
    // The worker stopped for a question (an OperatorQuestion): the operator answers it.
    void answerWorkerQuestion(int question);
    void showSynCount(int count);
    void on_tabMain_currentChanged(int index);
    // "Detect": the service pauses while every port is tried at every rate; the first
    // device that answers fills the port and rate boxes.
    void detectDevice();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private Q_SLOTS:
    void showAnswerFileMessage(const QString& text);
    void showOpenFailureBox(const QString& title, const QString& text);
    void showWorkerTrayState(int state);
    void showCommandFileDone(const QString& fileName, int lines, int result);
    void showCommandFileStarted(const QString& fileName);
    void showPaperWait(bool waiting);
    void showReceiptSeen(bool open);
    // A change of the Settings tab is taken at once and shown in the title.
    void takeSettingsEdit();
    // Another language is taken and switched to at once.
    void takeChosenLanguage(int index);
    void setAlwaysOpenPort(bool alwaysOpen);

private:
    // ---- The service's state, one source for the strip, the tray and the tooltip ----
    // What the service does now, in one sentence.
    QString serviceStateText() const;
    // The strip, the tooltip and the tray icon again, after the state changed.
    void refreshServiceState();
    // Pausing or releasing the service; during an operation it takes effect when the
    // operation ends.
    void setServicePaused(bool paused);
    bool servicePaused() const;
    // The device is missing, waits for paper or holds a receipt that blocks every sale.
    // (A file's own receipt is open while it runs.)
    bool deviceTrouble() const
    {
        return m_deviceMissing || m_paperWait || (m_receiptOpen && m_runningFile.isEmpty());
    }
    // What the operator does about a fiscal receipt left open.
    QString openReceiptText() const;
    // The edited copy becomes the window's record and is published to the service, which
    // takes it whole as its next run starts.
    void publishSettings();
    void setWindowTitleFromSettings();
    // A language whose texts need more room than the design gives makes the window
    // larger instead of cutting them.
    void fitToTexts();
    // The strip's texts change all the time: the window grows for a long one instead of
    // squeezing the tabs above it.
    void fitHeightToStrip();
    bool onGuiThread() const;
    void nameFieldsByLabels();
    // While paused, waits (processing events) until the worker holds no file, so the
    // GUI thread may use the link.
    void waitUntilWorkerIdle();

    // ---- OperationHost: the Reports tab's operations ----
    bool beginOperation() override;
    void endOperation() override;
    OutputThread& worker() override { return *m_thread; }
    void showResultText(const QString& text) override;
    void deviceAnswered() override;
    bool paperWaitedInOperation() const override { return m_paperWaitedInOperation; }
    void lockOperationWidgets(bool locked);

    void startHotplug(std::unique_ptr<HotplugWatcher> watcher);
    void stopHotplug();

    std::unique_ptr<Ui::MainWindow> ui;
    DpiScaler m_scaler;
    QSize m_designMinimum;
    QMutex m_sleepLock;
    QWaitCondition m_sleepCondition;
    QString m_keyPrefix;
    // The settings the operator edits; published at each collect.
    AppSettings m_editedSettings;
    QByteArray m_parsedStatus;

    // The link's own messages pass through here, so that an open failure is not told
    // twice.
    struct LinkMessages : MessageSink
    {
        void showTrayMessage(const QString& text, TrayIcon icon, int seconds) override;
        MainWindow* window = nullptr;
    };
    LinkMessages m_linkMessages;
    WSerial* m_link = nullptr;
    OutputThread* m_thread = nullptr;
    QTranslator* m_translator = nullptr;
    WindowTray* m_tray = nullptr;
    bool m_stripFitPending = false;
    std::unique_ptr<HotplugWatcher> m_hotplugWatcher;
    HotplugHandler* m_hotplug = nullptr;
    std::function<QList<PortRecord>()> m_detectPorts;
    CallTaker m_takeCall;

    bool busy = false;
    bool savedPaused = false;
    bool m_quitting = false; // Exit was chosen: a close ends the window
    QString m_runningFile;   // the command file the worker runs now
    bool m_paperWait = false;
    bool m_paperWaitedInOperation = false;
    // The device's last answer showed a fiscal receipt open.
    bool m_receiptOpen = false;
    // The port could not be opened or the device was silent; the worker sets it too.
    std::atomic<bool> m_deviceMissing{false};
    QString m_fileMessage; // an answer-file message of the file under way
};
