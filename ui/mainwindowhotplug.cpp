#include "ui/mainwindow.h"

#include "device/hotplugwatcher.h"
#include "device/portdiscovery.h"
#include "device/portprobe.h"
#include "device/serial.h"
#include "device/wserial.h"
#include "service/hotplughandler.h"
#include "service/outputthread.h"
#include "settings/appsettings.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// A window waits for each rate of each port only this long.
constexpr int detectTimeoutMs = 300;

} // namespace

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
    m_hotplug = new HotplugHandler(*m_hotplugWatcher, *m_link, AppSettings::instance(), hooks,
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
    const QString text = ui->comboPort->currentText();
    ui->comboPort->clear();
    ui->comboPort->addItems(listPorts(false));
    ui->comboPort->setEditText(text);
}

void MainWindow::on_btnDetect_clicked()
{
    const bool wasPaused = m_thread->isPaused();
    m_thread->setPaused(true);
    waitUntilWorkerIdle();
    // The probe needs the port to itself, the service's kept-open one too.
    const bool wasOpen = m_link->isOpen();
    if (wasOpen)
        closeDeviceLink();
    ui->btnDetect->setEnabled(false);

    // The enumeration misses ports it has no driver record of (a pseudo-terminal, a
    // port behind a stable name): the configured port and the names seen are tried too.
    const QList<PortRecord> ports =
        detectCandidates(ui->comboPort->currentText().trimmed(),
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
    ui->btnDetect->setEnabled(true);

    if (found) {
        ui->comboPort->setEditText(device.port);
        ui->comboBaudRate->setCurrentIndex(device.baudIndex);
        if (settingsShown)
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
