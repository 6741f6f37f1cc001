#pragma once

#include "device/portdiscovery.h"
#include "service/servicehost.h"
#include "settings/appidentity.h"
#include "ui/dpiscaler.h"
#include "ui/pathpicker.h"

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
class QComboBox;
class QLabel;
class QMenu;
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
class MainWindow : public QDialog, public ServiceHost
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

    // ---- Settings tab ----
    void showSettings();
    void collectSettings();
    void saveSettings();
    void switchLanguage();
    QString pickPath(const QString& startDir, bool folderMode);
    // comboBox_Language activated: another language is taken and switched to at once.
    void on_CloseupLanguage(int index);
    // Rows of the country table and the items of comboCountry that show them.
    static int countryIndexOfComboText(const QComboBox& combo, int comboIndex);
    static int comboIndexOfCountry(const QComboBox& combo, int countryIndex);

    void writeToLogFile(const QString& message);
    // Blocks the GUI thread for `ms` milliseconds without processing events.
    void sleepMs(int ms);
    int scaleX(int n) { return m_scaler.scaleX(n); }
    int scaleY(int n) { return m_scaler.scaleY(n); }

    // Six status bytes from a result text: the twelve hexadecimal digits between the
    // first "[" and the first "]", blanks ignored. False when there is no such group
    // (and for the text "OK").
    static bool parseStatusBytes(const QString& text, QByteArray* statusBytes);

    // ---- Hot-plug ----
    // Fills comboPort again with the present ports, keeping the text in it.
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
    // Whether an operator's operation holds the device (the worker is paused for it).
    bool operationInProgress() const { return busy; }
    // The HTTP interface's line of the Settings tab: the address it answers on (empty:
    // off), or why it did not start.
    void showHttpInterface(const QString& address, const QString& error = QString());
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    int trayState() const { return m_trayState; }
    QString trayImage() const { return m_trayImage; }
    PathPicker& pathPicker() { return m_picker; }
    QByteArray parsedStatus() const { return m_parsedStatus; }
    struct TrayMessage
    {
        QString text;
        TrayIcon icon = TrayIcon::NoIcon;
        int seconds = 0;
        int count = 0; // balloons shown so far
    };
    TrayMessage lastTrayMessage() const;
    QAction* quitAction() const { return m_quitAction; }
    QString keyPrefix() const { return m_keyPrefix; }
    bool operationBusy() const { return busy; }
    // The last warning or critical message since Start (empty when none).
    QString lastError() const;

    static const char* versionText() { return AppIdentity::Version; }

Q_SIGNALS:
    void othr_resume(int value);
    void devconnect(bool connected);
    void changeTrayIcon(int state);

public Q_SLOTS:
    void on_getLastError_clicked();
    void on_btnOK_clicked();
    void setTrayIcon(int state);
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void enableExecOptsDir();
    void setLabelText_36();
    void on_btnCancel_clicked();
    void on_btnHelp_clicked();
    void on_cbAnswerFileTmp_stateChanged(int state);
    void on_btnExecFileName_clicked();
    void on_btnAnswFileName_clicked();
    void on_btnExecMoveDir_clicked();
    void on_btnReadInfo_clicked();
    void on_btnRepZ_clicked();
    void on_btnRepX_clicked();
    void on_btnRepA_clicked();
    void on_btnRepO_clicked();
    void on_btnRepP_clicked();
    void on_btnFrDate_clicked();
    void on_btnFrNum_clicked();
    void on_btnSetDateTime_clicked();
    void on_btnEnteredOrDerived_clicked();
    void restore();
    void othr_stopped(int code);
    void syn_received(int count);
    void on_tabMain_currentChanged(int index);
    void on_checkAlwaysOpenPort_stateChanged(int state);
    void on_checkBoxFolderName_clicked();
    void on_checkBoxFileName_clicked();
    void on_comboEncoding_currentIndexChanged(int index);
    void on_comboDevice_currentIndexChanged(int index);
    void on_comboCountry_currentIndexChanged(int index);
    void on_comboPort_currentIndexChanged(int index);
    void on_comboBaudRate_currentIndexChanged(int index);
    // "Detect": the service pauses while every port is tried at every rate; the first
    // device that answers fills the port and rate boxes.
    void on_btnDetect_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private Q_SLOTS:
    void showIdentity(const QByteArray& serialNumber, const QByteArray& fmNumber,
                      const QByteArray& vatNumber);
    void showAnswerFileMessage(const QString& text);
    void showOpenFailureBox(const QString& title, const QString& text);
    void showWorkerTrayState(int state);
    void showCommandFileDone(const QString& fileName, int lines, int result);
    void showCommandFileStarted(const QString& fileName);
    void showPaperWait(bool waiting);
    void showReceiptSeen(bool open);
    void watchTray();

private:
    void createTrayIcon();
    QString trayToolTip() const;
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
    void noteLastError(const QString& text);
    void clearLastError();
    void setWindowTitleFromSettings();
    void fillOptionCombos();
    // A language whose texts need more room than the design gives makes the window
    // larger instead of cutting them.
    void fitToTexts();
    void fitCombosToTexts();
    // The strip's texts change all the time: the window grows for a long one instead of
    // squeezing the tabs above it.
    void fitHeightToStrip();
    void refreshSettingsTitle();
    // Texts of the form that differ by platform or that the form cannot hold.
    void applyPlatformTexts();
    bool onGuiThread() const;
    void nameFieldsByLabels();
    // While paused, waits (processing events) until the worker holds no file, so the
    // GUI thread may use the link.
    void waitUntilWorkerIdle();

    // ---- Reports tab (mainwindowreports.cpp) ----
    // When the operation's progress text appears.
    enum class ProgressAt { BeforeIdentification, AfterIdentification, AfterReceiptCheck };
    bool beginOperation();
    void endOperation();
    void lockOperationWidgets(bool locked);
    // The whole frame around one operation: `send` runs once the device is identified
    // and (with `receiptCheck`) no receipt is left open.
    void runOperation(const QString& progress, ProgressAt when, bool receiptCheck,
                      const std::function<void()>& send);
    // True when no receipt stays open after the recovery (the operator may keep one).
    bool receiptCleared();
    int requestDeviceCommand(int command, const QByteArray& data);
    // A report-like command: the "Device does not respond." box on 200, then the result.
    void sendReport(int command, const QByteArray& data);
    void showOperationResult(int code);
    void showOperationProgress(const QString& text);
    void setupReportInputs();
    // Inputs of the operation behind `button` that the device would refuse: the field is
    // marked, the strip says why, and nothing is sent (false).
    bool reportInputsValid(QObject* button);
    bool refuseInput(QWidget* field, const QString& sentence);
    static void markRefused(QWidget* field, bool refused);

    // The HTTP line again, in the current language.
    void refreshHttpLine();

    void startHotplug(std::unique_ptr<HotplugWatcher> watcher);
    void stopHotplug();

    std::unique_ptr<Ui::MainWindow> ui;
    DpiScaler m_scaler;
    QSize m_designMinimum;
    QMutex m_sleepLock;
    QWaitCondition m_sleepCondition;
    QString m_keyPrefix;

    // Reports-tab buffers and the identity values the thread reports.
    QByteArray m_serialNumber;
    QByteArray m_fmNumber;
    QByteArray m_vatNumber;
    QByteArray m_regNumber;
    QByteArray m_amountText;
    QByteArray m_cashSum;
    QByteArray m_enteredSum;
    QByteArray m_derivedSum;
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
    QLabel* m_httpLabel = nullptr;
    QString m_httpAddress;
    QString m_httpError;
    QTranslator* m_translator = nullptr;
    QAction* m_minimizeAction = nullptr;
    QAction* m_restoreAction = nullptr;
    QAction* m_quitAction = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
    QTimer* m_trayWatch = nullptr;
    bool m_trayAvailable = false;
    bool m_trayLost = false; // the tray host went away while the program ran
    bool m_stripFitPending = false;
    std::unique_ptr<HotplugWatcher> m_hotplugWatcher;
    HotplugHandler* m_hotplug = nullptr;
    std::function<QList<PortRecord>()> m_detectPorts;
    PathPicker m_picker;
    CallTaker m_takeCall;

    bool busy = false;
    bool savedPaused = false;
    bool settingsShown = false;
    bool m_quitting = false; // Exit was chosen: a close ends the window
    bool blinkPhase = false;
    int m_trayState = -1;
    QString m_trayImage;
    mutable QMutex m_messageLock;
    TrayMessage m_lastMessage;
    QString m_lastError;
    QDateTime m_lastErrorTime;
    QString m_runningFile; // the command file the worker runs now
    bool m_paperWait = false;
    bool m_paperWaitedInOperation = false;
    // The device's last answer showed a fiscal receipt open.
    bool m_receiptOpen = false;
    // The port could not be opened or the device was silent; the worker sets it too.
    std::atomic<bool> m_deviceMissing{false};
    QString m_fileMessage; // an answer-file message of the file under way
};
