#include "ui/mainwindow.h"

#include "device/hotplugwatcher.h"
#include "device/operatoradvice.h"
#include "device/portdiscovery.h"
#include "device/portprobe.h"
#include "device/serial.h"
#include "device/wserial.h"
#include "protocol/resultcode.h"
#include "service/hotplughandler.h"
#include "service/outputthread.h"
#include "settings/countries.h"
#include "settings/logfile.h"
#include "settings/settingssource.h"
#include "settings/settingsstore.h"
#include "ui/autostart.h"
#include "ui/devstatusdialog.h"
#include "ui/languages.h"
#include "ui/messageboxes.h"
#include "ui/openfiscdialog.h"
#include "ui/reportstab.h"
#include "ui/settingstab.h"
#include "ui/windowfit.h"
#include "ui_mainwindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <iterator>

namespace {

const QString registerImage = QStringLiteral(":/images/register-32.png");

constexpr int settingsMessageSeconds = 10;
constexpr int settleAfterOperationMs = 100;
// A window waits for each rate of each port only this long.
constexpr int detectTimeoutMs = 300;

QString banner(const char* word, int width)
{
    return QLatin1String(word) + u' ' + QString(width, u'=');
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::MainWindow>())
{
    ui->setupUi(this);
    // Enter in a field must not press Start (or any other button) by accident.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    ui->tabReports->setHost(this);
    nameFieldsByLabels();
    ui->statusTexts->installEventFilter(this);

    resize(scaleX(870), scaleY(560));
    m_designMinimum = QSize(scaleX(870), scaleY(540));
    setMinimumSize(m_designMinimum);
    setWindowIcon(QIcon(registerImage));

    AppSettings& settings = AppSettings::instance();
    if (!settings.InstanceArg.isEmpty())
        m_keyPrefix = settings.InstanceArg + u'/';
    const QList<SettingsNote> settingsNotes = loadSettings(m_keyPrefix);
    busy = false;

    deleteOldLogFiles();
    writeToLogFile(banner("Starting", 62));
    for (const SettingsNote& note : settingsNotes)
        writeToLogFile(note.text);

    m_translator = new QTranslator(this);
    switchLanguage();

    m_linkMessages.window = this;
    m_link = new WSerial(this, &m_linkMessages);
    showSettings();

    m_tray = new WindowTray(this, [this]() { return serviceStateText(); });
    connect(m_tray, &WindowTray::minimizeRequested, this, &QWidget::hide);
    connect(m_tray, &WindowTray::restoreRequested, this, &MainWindow::restore);
    // The application closes its visible windows before it quits: the window must let
    // itself be closed then, instead of going into the tray (first connection, first run).
    connect(m_tray->quitAction(), &QAction::triggered, this, [this]() { m_quitting = true; });
    connect(m_tray->quitAction(), &QAction::triggered, qApp, &QCoreApplication::quit);
    // Without a tray the hidden window could not be reached any more: show it again
    // (minimised), leaving the service as it is.
    connect(m_tray, &WindowTray::trayGone, this, [this]() {
        if (isHidden())
            showMinimized();
    });
    setTrayIcon(TrayState::Paused);

    SettingsSource::instance().publish(AppSettings::instance());
    m_thread = new OutputThread(*this, SettingsSource::instance(), this);
    connect(m_thread, &OutputThread::operatorQuestionAsked, this, &MainWindow::answerWorkerQuestion);
    connect(this, &MainWindow::receiptQuestionAnswered, m_thread, &OutputThread::answerOperatorQuestion);
    connect(m_thread, &OutputThread::changeTrayIcon, this, &MainWindow::showWorkerTrayState);
    connect(m_thread, &OutputThread::identityChanged, ui->tabReports, &ReportsTab::showIdentity);
    connect(m_thread, &OutputThread::answerFileMessage, this, &MainWindow::showAnswerFileMessage);
    connect(m_thread, &OutputThread::commandFileDone, this, &MainWindow::showCommandFileDone);
    connect(m_thread, &OutputThread::commandFileStarted, this, &MainWindow::showCommandFileStarted);
    connect(m_thread, &OutputThread::paperWaitChanged, this, &MainWindow::showPaperWait);
    connect(m_thread, &OutputThread::fiscalReceiptSeen, this, &MainWindow::showReceiptSeen);

    connect(m_link, &WSerial::synCount, this, &MainWindow::showSynCount);
    connect(m_tray->icon(), &QSystemTrayIcon::activated, this, &MainWindow::iconActivated);
    connect(ui->tabSettings, &SettingsTab::settingsEdited, this, &MainWindow::takeSettingsEdit);
    connect(ui->tabSettings, &SettingsTab::languageChosen, this, &MainWindow::takeChosenLanguage);
    connect(ui->tabSettings, &SettingsTab::alwaysOpenPortChanged, this,
            &MainWindow::setAlwaysOpenPort);
    connect(ui->tabSettings, &SettingsTab::detectRequested, this, &MainWindow::detectDevice);
    connect(this, &MainWindow::changeTrayIcon, this, &MainWindow::setTrayIcon);

    startHotplug(nullptr);
    m_thread->start();
    m_tray->start();

    // Said once, when the tray can show it.
    for (const SettingsNote& note : settingsNotes) {
        if (note.tellOperator)
            QTimer::singleShot(0, this, [this, text = note.translatedText()]() {
                showTrayMessage(text, TrayIcon::Warning, settingsMessageSeconds);
            });
    }
}

SettingsTab* MainWindow::settingsTab() const
{
    return ui->tabSettings;
}

ReportsTab* MainWindow::reportsTab() const
{
    return ui->tabReports;
}

PathPicker& MainWindow::pathPicker()
{
    return ui->tabSettings->pathPicker();
}

MainWindow::~MainWindow()
{
    stopHotplug();
    if (m_thread) {
        m_thread->requestStop();
        m_thread->wait();
    }
    if (m_link && m_link->isOpen()) {
        emit deviceConnectionChanged(false);
        m_link->close(false);
        emit changeTrayIcon(TrayState::Idle);
    }
    delete m_link;
    m_link = nullptr;
    delete m_thread;
    m_thread = nullptr;
    m_tray->stop();
}

void MainWindow::nameFieldsByLabels()
{
    // A field's label stands left of it or above it in its grid; as its buddy, a screen reader
    // announces the field by it instead of by the group around it.
    for (QGridLayout* grid : findChildren<QGridLayout*>()) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
            if (!label || label->buddy() || label->text().isEmpty())
                continue;
            // Right of it, or else the line below it.
            for (QLayoutItem* next : {grid->itemAtPosition(row, column + columns),
                                      grid->itemAtPosition(row + rows, column)}) {
                QWidget* field = next ? next->widget() : nullptr;
                if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field) ||
                    qobject_cast<QAbstractSpinBox*>(field)) {
                    label->setBuddy(field);
                    break;
                }
            }
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A label of the strip took a new text: its layout asks again for room.
    if (watched == ui->statusTexts && event->type() == QEvent::LayoutRequest &&
        !m_stripFitPending) {
        m_stripFitPending = true;
        QTimer::singleShot(0, this, &MainWindow::fitHeightToStrip);
    }
    return QDialog::eventFilter(watched, event);
}

void MainWindow::fitHeightToStrip()
{
    m_stripFitPending = false;
    QLayout* top = layout();
    if (!top->hasHeightForWidth())
        return;
    // Wrapped texts need their height at the least width the window may be given.
    const int height =
        std::max(m_designMinimum.height(), top->totalMinimumHeightForWidth(minimumWidth()));
    if (height != minimumHeight())
        setMinimumHeight(height);
}

bool MainWindow::onGuiThread() const
{
    return QThread::currentThread() == thread();
}

// ---- Tray icon ----

void MainWindow::setTrayIcon(int state)
{
    m_tray->setState(state, deviceTrouble());
}

// ---- The service's state ----

bool MainWindow::servicePaused() const
{
    // The thread is created paused.
    return busy ? savedPaused : !m_thread || m_thread->isPaused();
}

void MainWindow::setServicePaused(bool paused)
{
    if (busy)
        savedPaused = paused;
    else
        m_thread->setPaused(paused);
    refreshServiceState();
}

QString MainWindow::serviceStateText() const
{
    if (m_paperWait)
        return tr("Out of paper: load paper to continue");
    const bool paused = servicePaused();
    if (!m_runningFile.isEmpty())
        return paused ? tr("Tillor finishes %1, then it pauses").arg(m_runningFile)
                      : tr("Tillor is printing %1").arg(m_runningFile);
    QString text =
        paused ? tr("Tillor is PAUSED while making changes to settings") : tr("Tillor is running");
    if (m_deviceMissing)
        text += u'\n' + tr("The device does not answer: check its cable and its power.");
    else if (m_receiptOpen)
        text += u'\n' + openReceiptText();
    return text;
}

QString MainWindow::openReceiptText() const
{
    const QString& instance = AppSettings::instance().InstanceArg;
    const QString command =
        instance.isEmpty() ? QStringLiteral("tillorctl receipt void")
                           : QStringLiteral("tillorctl receipt void --instance %1").arg(instance);
    return tr("A fiscal receipt is open on the device: no sale can be registered until it is "
              "voided. Void it with \"Void receipt\" when a report of this window asks, or "
              "with \"%1\".")
        .arg(command);
}

void MainWindow::refreshServiceState()
{
    ui->label_MainStatus->setText(serviceStateText());
    ui->btnOK->setText(servicePaused() ? tr("&Start service") : tr("&Pause service"));
    // The icon again for the same request: trouble shows, or gives way when it is over.
    if (m_tray && m_tray->state() >= 0)
        setTrayIcon(m_tray->state() == TrayState::Trouble ? TrayState::Idle : m_tray->state());
}

void MainWindow::showWorkerTrayState(int state)
{
    // The worker's heartbeat asks for the running image; the blink is its sign of life,
    // but a paused service or a port held open must keep showing what they are.
    if (state == TrayState::Idle) {
        if (m_link && m_link->isOpen())
            state = TrayState::LinkOpen;
        else if (m_thread && m_thread->isPaused() && m_runningFile.isEmpty())
            state = TrayState::Paused;
    }
    setTrayIcon(state);
}

void MainWindow::LinkMessages::showTrayMessage(const QString& text, TrayIcon icon, int seconds)
{
    // An open failure is told once, by openDeviceLink, with the port and the cause.
    if (window->m_link && text == window->m_link->openError())
        return;
    window->showTrayMessage(text, icon, seconds);
}

void MainWindow::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger)
        restore();
}

void MainWindow::showTrayMessage(const QString& text, TrayIcon icon, int seconds)
{
    if (m_tray)
        m_tray->showMessage(text, icon, seconds);
}

// ---- Start, restore and the device link ----

void MainWindow::on_btnOK_clicked()
{
    // Shown while the service runs (the tray went away): the button pauses it.
    if (!servicePaused() && isVisible()) {
        setServicePaused(true);
        emit changeTrayIcon(TrayState::Paused);
        return;
    }
    saveSettings();
    setWindowTitleFromSettings();
    // Errors of an earlier run no longer hold once the operator starts again.
    m_tray->clearLastError();
    m_fileMessage.clear();
    hide();
    if (busy) {
        // The operation holds the device: the service runs once it has ended.
        ui->label_RepResult->setText(tr("The service starts when this operation ends."));
        setServicePaused(false);
        return;
    }
    ui->label_RepResult->clear();
    emit changeTrayIcon(TrayState::Idle);
    setServicePaused(false);
}

void MainWindow::restore()
{
    setServicePaused(true);
    emit changeTrayIcon(m_runningFile.isEmpty() ? TrayState::Paused : TrayState::Idle);
    showNormal();
    raise();
    activateWindow();
}

DeviceLink& MainWindow::deviceLink()
{
    return *m_link;
}

bool MainWindow::openDeviceLink()
{
    // The worker calls it too: the settings as published, not the window's own record.
    const SettingsSource::Snapshot published = SettingsSource::instance().snapshot();
    const AppSettings& settings = *published;
    if (settings.AlwaysOpenPort && m_link->isOpen())
        return true;
    if (m_link->open(settings.PortName, Serial::baudForIndex(settings.BaudIndex))) {
        emit changeTrayIcon(TrayState::LinkOpen);
        return true;
    }
    m_deviceMissing = true;
    const QString title = tr("Failed to open device %1.").arg(settings.PortName);
    const QString error = m_link->openError();
    if (!m_thread || !m_thread->isPaused()) {
        const QString advice = operatorAdvice(Result::PortOpenFailed);
        showTrayMessage(title + u'\n' + advice + (error.isEmpty() ? QString() : u'\n' + error),
                        TrayIcon::Critical, 10);
        return false;
    }
    if (error.isEmpty())
        return false;
    if (onGuiThread())
        showOpenFailureBox(title, error);
    else
        QMetaObject::invokeMethod(this, "showOpenFailureBox", Qt::QueuedConnection,
                                  Q_ARG(QString, title), Q_ARG(QString, error));
    return false;
}

void MainWindow::showOpenFailureBox(const QString& title, const QString& text)
{
    MessageBoxes::show(this, QMessageBox::Warning, title, text);
}

void MainWindow::closeDeviceLink()
{
    if (m_link && m_link->isOpen()) {
        emit deviceConnectionChanged(false);
        m_link->close(false);
    }
    emit changeTrayIcon(TrayState::Idle);
}

bool MainWindow::takeCall()
{
    return m_takeCall ? m_takeCall() : false;
}

void MainWindow::waitUntilWorkerIdle()
{
    while (m_thread && m_thread->isPaused() && !m_thread->isPausedAndIdle()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

void MainWindow::sleepMs(int ms)
{
    QMutexLocker lock(&m_sleepLock);
    m_sleepCondition.wait(&m_sleepLock, QDeadlineTimer(ms));
}

void MainWindow::writeToLogFile(const QString& message)
{
    ::writeToLogFile(message);
}

// ---- Settings ----

void MainWindow::showSettings()
{
    m_editedSettings = AppSettings::instance();
    ui->tabSettings->showSettings(m_editedSettings);
    ui->tabReports->showSettings(m_editedSettings);
    setWindowTitleFromSettings();
    fitToTexts();
}

void MainWindow::collectSettings()
{
    ui->tabSettings->collectSettings(m_editedSettings);
    ui->tabReports->collectSettings(m_editedSettings);
    publishSettings();
}

void MainWindow::publishSettings()
{
    AppSettings::instance() = m_editedSettings;
    // The service takes them as a whole, at its next run.
    SettingsSource::instance().publish(m_editedSettings);
}

void MainWindow::saveSettings()
{
    collectSettings();
    SettingsSaveHooks hooks;
    hooks.applyAutostart = [](bool autoStart) {
        const QString& instance = AppSettings::instance().InstanceArg;
        if (autoStart)
            Autostart::createStartupShortcut(instance);
        else
            Autostart::removeStartupShortcut(instance);
    };
    // A launch that came while the operator edited the settings must not start a run.
    hooks.discardCall = [this]() { takeCall(); };
    if (!writeSettings(m_keyPrefix, hooks))
        writeToLogFile(
            QStringLiteral("The settings could not be written to %1.").arg(settingsFilePath()));
}

void MainWindow::setWindowTitleFromSettings()
{
    const AppSettings& s = m_editedSettings;
    const int baud =
        Serial::baudTable[std::clamp(s.BaudIndex, 0, int(std::size(Serial::baudTable)) - 1)];
    setWindowTitle(tr("Tillor.exe") + QStringLiteral(" - ") + countryName(s.CountryIndex) +
                   QStringLiteral(" %1 ").arg(QLatin1String(versionText())) +
                   QStringLiteral("; %1, %2").arg(s.PortName).arg(baud));
}

void MainWindow::takeSettingsEdit()
{
    collectSettings();
    setWindowTitleFromSettings();
}

void MainWindow::on_tabMain_currentChanged(int)
{
    if (ui->tabSettings->settingsShown())
        collectSettings();
}

void MainWindow::setAlwaysOpenPort(bool alwaysOpen)
{
    collectSettings();
    // The link is the worker's until it has finished the file it may still be running.
    waitUntilWorkerIdle();
    if (!alwaysOpen) {
        closeDeviceLink();
        return;
    }
    if (!openDeviceLink())
        ui->tabSettings->clearAlwaysOpenPort();
}

void MainWindow::takeChosenLanguage(int index)
{
    if (index == AppSettings::instance().LangIndex)
        return;
    collectSettings();
    switchLanguage();
}

void MainWindow::switchLanguage()
{
    // The loader keeps the stored index inside the table.
    const int language = AppSettings::instance().LangIndex;
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    const QString file = Languages::translationFile(language);
    if (!file.isEmpty() && m_translator) {
        if (m_translator->load(file))
            QCoreApplication::installTranslator(m_translator);
        else
            writeToLogFile(QStringLiteral("Translation %1 cannot be loaded; the texts stay in "
                                          "English.")
                               .arg(file));
    }

    QFont font = QApplication::font();
    font.setPointSize(Languages::fontPointSize(language));
    QApplication::setFont(font);

    ui->retranslateUi(this);
    ui->tabSettings->retranslate(AppSettings::instance());
    ui->tabReports->retranslate();
    if (m_thread)
        refreshServiceState();
    fitToTexts();
    // Again once the new font has reached every widget.
    // The boxes are measured once they are polished in the new font.
    QTimer::singleShot(0, this, [this]() {
        WindowFit::fitCombosToTexts(*this);
        fitToTexts();
    });
}

void MainWindow::fitToTexts()
{
    setMinimumSize(WindowFit::leastSize(*this, *ui->tabMain, m_designMinimum));
}

// ---- The Reports tab's operations ----

bool MainWindow::beginOperation()
{
    if (busy)
        return false;
    busy = true;
    m_paperWaitedInOperation = false;
    savedPaused = m_thread->isPaused();
    m_thread->setPaused(true);
    ui->label_RepResult->clear();
    lockOperationWidgets(true);
    // A file the worker has begun is finished first: the link is then free.
    if (!m_runningFile.isEmpty())
        ui->label_RepResult->setText(
            tr("Waiting until Tillor has finished %1...").arg(m_runningFile));
    waitUntilWorkerIdle();
    // The thread is the window's now: its exchanges use the settings applied last.
    m_thread->takeSettings();
    ui->label_RepResult->clear();
    return true;
}

void MainWindow::endOperation()
{
    emit changeTrayIcon(savedPaused ? TrayState::Paused : TrayState::Idle);
    sleepMs(settleAfterOperationMs);
    m_thread->setPaused(savedPaused);
    busy = false;
    lockOperationWidgets(false);
    refreshServiceState();
}

void MainWindow::lockOperationWidgets(bool locked)
{
    ui->tabSettings->lockForOperation(locked);
    ui->tabReports->lockForOperation(locked);
}

void MainWindow::showResultText(const QString& text)
{
    ui->label_RepResult->setText(text);
}

void MainWindow::deviceAnswered()
{
    m_deviceMissing = false;
    m_tray->clearLastError();
}

// ---- Hot-plug and Detect ----
// The window's side of hot-plug: the watcher lives on the GUI thread; a reopen is
// handed to the output thread, which alone uses the link while the service runs.

void MainWindow::startHotplug(std::unique_ptr<HotplugWatcher> watcher)
{
    m_hotplugWatcher = watcher ? std::move(watcher) : HotplugWatcher::createSystemWatcher();
    HotplugHandler::Hooks hooks;
    hooks.log = [this](const QString& text) { writeToLogFile(text); };
    hooks.serviceRunning = [this]() { return m_thread && !m_thread->isPaused(); };
    hooks.refreshPortList = [this]() { refreshPortList(); };
    hooks.reopenPort = [this]() {
        if (m_thread)
            m_thread->requestReopen();
    };
    m_hotplug = new HotplugHandler(*m_hotplugWatcher, *m_link, SettingsSource::instance(), hooks,
                                   QStringLiteral("mainwindow"), this);
}

void MainWindow::stopHotplug()
{
    delete m_hotplug;
    m_hotplug = nullptr;
    m_hotplugWatcher.reset();
}

void MainWindow::setHotplugWatcher(std::unique_ptr<HotplugWatcher> watcher)
{
    stopHotplug();
    startHotplug(std::move(watcher));
}

void MainWindow::refreshPortList()
{
    ui->tabSettings->refreshPortList();
}

void MainWindow::showHttpInterface(const QString& address, const QString& error)
{
    ui->tabSettings->showHttpInterface(address, error);
}

void MainWindow::detectDevice()
{
    const bool wasPaused = m_thread->isPaused();
    m_thread->setPaused(true);
    waitUntilWorkerIdle();
    // The probe needs the port to itself, the service's kept-open one too.
    const bool wasOpen = m_link->isOpen();
    if (wasOpen)
        closeDeviceLink();
    ui->tabSettings->setDetectEnabled(false);

    // The enumeration misses ports it has no driver record of (a pseudo-terminal, a
    // port behind a stable name): the configured port and the names seen are tried too.
    const QList<PortRecord> ports =
        detectCandidates(ui->tabSettings->portText().trimmed(),
                         m_detectPorts ? m_detectPorts() : filterPorts(systemPorts(), false),
                         stableDeviceNames(QStringLiteral("/dev/serial/by-id")),
                         m_hotplug ? m_hotplug->seenPorts() : QStringList());
    QStringList tried;
    const PortProbe probe(detectTimeoutMs);
    PortProbe::Found device;
    bool found = false;
    for (const PortRecord& port : ports) {
        ui->label_RepResult->setText(
            tr("Looking for the device on %1 ...")
                .arg(port.friendlyName.isEmpty() ? port.devicePath : port.friendlyName));
        QCoreApplication::processEvents();
        tried.append(port.friendlyName.isEmpty() ? port.devicePath : port.friendlyName);
        if (probe.probePort(port.devicePath, PortProbe::defaultRates(), &device)) {
            if (!port.friendlyName.isEmpty())
                device.port = port.friendlyName;
            found = true;
            break;
        }
    }
    ui->tabSettings->setDetectEnabled(true);

    if (found) {
        ui->tabSettings->showFoundDevice(device.port, device.baudIndex);
        if (ui->tabSettings->settingsShown())
            collectSettings();
        const QString text = tr("Found %1 at %2 baud: %3")
                                 .arg(device.port)
                                 .arg(Serial::baudForIndex(device.baudIndex))
                                 .arg(QString::fromLatin1(device.identity));
        ui->label_RepResult->setText(text);
        QMessageBox::information(this, tr("Detect"), text);
    } else {
        const QString text = tried.isEmpty()
                                 ? tr("No port to try: connect the device and check its cable.")
                                 : tr("No device answered on the ports tried: %1.")
                                       .arg(tried.join(QStringLiteral(", ")));
        ui->label_RepResult->setText(text);
        QMessageBox::information(this, tr("Detect"), text);
    }
    if (wasOpen && AppSettings::instance().AlwaysOpenPort)
        openDeviceLink();
    m_thread->setPaused(wasPaused);
}

// ---- What the output thread reports ----

void MainWindow::answerWorkerQuestion(int question)
{
    if (question != OperatorQuestion::OpenFiscalReceipt)
        return;
    OpenFiscDialog dialog(this);
    dialog.exec();
    emit receiptQuestionAnswered(dialog.choice());
}

void MainWindow::showSynCount(int count)
{
    // While it waits for paper the device keeps sending SYN; the paper is what matters.
    if (m_paperWait)
        return;
    ui->label_RepResult->setText(tr("SYN Count") + QStringLiteral(": %1").arg(count));
}

void MainWindow::showAnswerFileMessage(const QString& text)
{
    m_fileMessage = text;
    ui->label_RepResult->setText(text);
}

void MainWindow::showCommandFileStarted(const QString& fileName)
{
    m_runningFile = fileName;
    refreshServiceState();
}

void MainWindow::showPaperWait(bool waiting)
{
    m_paperWait = waiting;
    const QString text = tr("Out of paper: load paper to continue");
    if (waiting) {
        if (busy)
            m_paperWaitedInOperation = true;
        // The balloon comes from the service, which says it for every paper wait (and how
        // long it waits); the icon, the tooltip and the strip keep saying it until paper is in.
        ui->label_RepResult->setText(text);
    }
    refreshServiceState();
}

void MainWindow::showReceiptSeen(bool open)
{
    // While a file runs its own receipt is open: the strip says so once the run has ended.
    m_receiptOpen = open;
    refreshServiceState();
}

void MainWindow::showCommandFileDone(const QString& fileName, int lines, int result)
{
    m_runningFile.clear();
    if (result == Result::Ok) {
        m_deviceMissing = false;
        m_tray->clearLastError();
    } else if (result == Result::CommError || result == Result::PortOpenFailed ||
               result == Result::PortRemoved) {
        m_deviceMissing = true;
    }
    refreshServiceState();
    // What the last file did replaces whatever an earlier run left in the strip.
    QString text = tr("Last file %1: %2 lines, ").arg(fileName).arg(lines);
    text += result == 0 ? tr("OK") : tr("failed:") + u' ' + failureText(quint16(result));
    if (!m_fileMessage.isEmpty())
        text += QStringLiteral("; ") + m_fileMessage;
    m_fileMessage.clear();
    ui->label_RepResult->setText(text);
}

// ---- Status strip ----

bool MainWindow::parseStatusBytes(const QString& text, QByteArray* statusBytes)
{
    if (text == QLatin1String("OK"))
        return false;
    const int open = text.indexOf(u'[');
    const int close = text.indexOf(u']');
    if (open < 0 || close < open)
        return false;
    QString digits = text.mid(open + 1, close - open - 1);
    digits.remove(u' ');
    digits.remove(u'\t');
    if (digits.size() != 12)
        return false;
    for (const QChar c : digits) {
        if (!isxdigit(c.toLatin1()))
            return false;
    }
    if (statusBytes)
        *statusBytes = QByteArray::fromHex(digits.toLatin1());
    return true;
}

void MainWindow::on_getLastError_clicked()
{
    QByteArray status;
    if (!parseStatusBytes(ui->label_RepResult->text(), &status))
        return;
    m_parsedStatus = status;
    DevStatusDialog dialog(status, this);
    dialog.exec();
}

void MainWindow::on_btnHelp_clicked()
{
    MessageBoxes::about(this, tr("About ") + tr("Tillor.exe"),
                        tr("Version : ") + QLatin1String(versionText()) + QStringLiteral("<br>") +
                            tr("Build at : ") + QStringLiteral(__DATE__ " " __TIME__));
}

// ---- Closing and quitting ----

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    if (m_tray->lost()) {
        // Hidden, the window could not be brought back without a tray.
        showMinimized();
        event->ignore();
        return;
    }
    if (m_tray->icon()->isVisible()) {
        // Hidden while paused, the service does nothing: command files would wait unseen.
        // During an operation the thread is paused only for its duration.
        const bool paused = busy ? savedPaused : m_thread && m_thread->isPaused();
        const QString text =
            paused ? tr("Tillor is paused: command files wait until it runs again.\nTo resume, "
                        "choose Restore in the context menu of the system tray entry\nand press "
                        "Start service.")
                   : tr("The program will keep running in the system tray.\nTo terminate the "
                        "program, choose Exit\nin the context menu of the system tray entry.");
        showTrayMessage(text, TrayIcon::Information, 5);
        hide();
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::reject()
{
    // Escape behaves as the title-bar button: into the tray, never a bare hide.
    close();
}

void MainWindow::on_btnCancel_clicked()
{
    if (MessageBoxes::show(this, QMessageBox::Question, tr("Tillor.exe"), tr("Quit application?"),
                           QMessageBox::Ok | QMessageBox::Cancel,
                           QMessageBox::Ok) != QMessageBox::Ok)
        return;
    saveSettings();
    writeToLogFile(banner("Closing", 63));
    m_tray->quitAction()->trigger();
}
