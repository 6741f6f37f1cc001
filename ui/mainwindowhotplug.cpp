#include "ui/mainwindow.h"

#include "device/hotplugwatcher.h"
#include "device/portdiscovery.h"
#include "service/hotplughandler.h"
#include "service/outputthread.h"
#include "ui_mainwindow.h"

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
    m_hotplug =
        new HotplugHandler(*m_hotplugWatcher, *m_link, hooks, QStringLiteral("mainwindow"), this);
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
