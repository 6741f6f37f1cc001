#include "ui/windowtray.h"

#include "settings/appidentity.h"
#include "settings/logfile.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMutexLocker>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {

// How often the window looks whether the tray host is still there.
constexpr int trayWatchMs = 2000;

} // namespace

WindowTray::WindowTray(QWidget* window, std::function<QString()> stateText)
    : QObject(window), m_window(window), m_stateText(std::move(stateText))
{
    m_minimizeAction =
        new QAction(QIcon(QStringLiteral(":/images/minimize-32.png")), tr("Mi&nimize"), this);
    connect(m_minimizeAction, &QAction::triggered, this, &WindowTray::minimizeRequested);
    m_restoreAction =
        new QAction(QIcon(QStringLiteral(":/images/restore-32.png")), tr("&Restore"), this);
    connect(m_restoreAction, &QAction::triggered, this, &WindowTray::restoreRequested);
    m_quitAction = new QAction(QIcon(QStringLiteral(":/images/quit-32.png")), tr("&Exit"), this);

    m_menu = new QMenu(window);
    m_menu->addAction(m_minimizeAction);
    m_menu->addAction(m_restoreAction);
    m_menu->addSeparator();
    m_menu->addAction(m_quitAction);

    m_icon = new QSystemTrayIcon(this);
    m_icon->setContextMenu(m_menu);

    m_watch = new QTimer(this);
    m_watch->setInterval(trayWatchMs);
    connect(m_watch, &QTimer::timeout, this, &WindowTray::watch);
}

void WindowTray::setState(int state, bool trouble)
{
    // A running service whose device is missing or out of paper must not look well.
    if ((state == TrayState::Idle || state == TrayState::LinkOpen) && trouble)
        state = TrayState::Trouble;
    QString image;
    switch (state) {
    case TrayState::Paused:
        image = QStringLiteral(":/images/register-bw-32.png");
        break;
    case TrayState::Idle:
        image = m_blinkPhase ? QStringLiteral(":/images/register-32_alt.png")
                             : QStringLiteral(":/images/register-32.png");
        m_blinkPhase = !m_blinkPhase;
        break;
    case TrayState::LinkOpen:
        image = QStringLiteral(":/images/register-on-32.png");
        break;
    case TrayState::Trouble:
        image = QStringLiteral(":/images/error.png");
        break;
    default:
        return;
    }
    m_state = state;
    m_image = image;
    m_icon->setIcon(QIcon(image));
    refreshToolTip();
}

void WindowTray::refreshToolTip()
{
    m_icon->setToolTip(toolTip());
}

QString WindowTray::toolTip() const
{
    QString text = tr("Tillor.exe") + QStringLiteral(" - v ") + QLatin1String(AppIdentity::Version);
    text += u'\n' + m_stateText();
    if (m_state == TrayState::LinkOpen)
        text += u'\n' + tr("Device port open");
    QMutexLocker lock(&m_messageLock);
    if (!m_lastError.isEmpty())
        text += u'\n' + tr("Last error at %1: %2")
                            .arg(m_lastErrorTime.toString(QStringLiteral("HH:mm:ss")), m_lastError);
    return text;
}

QString WindowTray::lastError() const
{
    QMutexLocker lock(&m_messageLock);
    return m_lastError;
}

void WindowTray::clearLastError()
{
    QMutexLocker lock(&m_messageLock);
    m_lastError.clear();
}

void WindowTray::showMessage(const QString& text, TrayIcon icon, int seconds)
{
    {
        QMutexLocker lock(&m_messageLock);
        m_lastMessage.text = text;
        m_lastMessage.icon = icon;
        m_lastMessage.seconds = seconds;
        ++m_lastMessage.count;
        if (icon == TrayIcon::Warning || icon == TrayIcon::Critical) {
            m_lastError = text;
            m_lastErrorTime = QDateTime::currentDateTime();
        }
    }
    auto show = [this, text, icon, seconds]() {
        // Nobody can see a balloon while the tray is gone: keep its text in the log.
        if (m_lost)
            writeToLogFile(QStringLiteral("Tray message: ") + text);
        if (!QSystemTrayIcon::supportsMessages())
            return;
        m_icon->showMessage(tr("Tillor.exe"), text, static_cast<QSystemTrayIcon::MessageIcon>(icon),
                            seconds * 1000);
        refreshToolTip();
    };
    if (QThread::currentThread() == thread()) {
        show();
        QCoreApplication::processEvents();
    } else {
        QMetaObject::invokeMethod(this, show, Qt::QueuedConnection);
    }
    QThread::msleep(2);
}

WindowTray::Message WindowTray::lastMessage() const
{
    QMutexLocker lock(&m_messageLock);
    return m_lastMessage;
}

void WindowTray::start()
{
    m_icon->show();
    m_available = QSystemTrayIcon::isSystemTrayAvailable();
    m_watch->start();
}

void WindowTray::stop()
{
    m_watch->stop();
    m_icon->hide();
}

void WindowTray::watch()
{
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    if (available == m_available)
        return;
    m_available = available;
    m_lost = !available;
    if (available) {
        writeToLogFile(QStringLiteral("The system tray is available again."));
        return;
    }
    writeToLogFile(QStringLiteral("The system tray has gone away; the window stays on the "
                                  "desktop until it comes back."));
    emit trayGone();
}
