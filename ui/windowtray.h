#pragma once

#include "device/traymessage.h"

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWidget;

// The window's tray icon: its menu, the image of the service's state with a tooltip,
// the balloons and the last error they told, and a watch on the tray host.
class WindowTray : public QObject
{
    Q_OBJECT
public:
    struct Message
    {
        QString text;
        TrayIcon icon = TrayIcon::NoIcon;
        int seconds = 0;
        int count = 0; // balloons shown so far
    };

    // `stateText` is the service's state in one sentence, for the tooltip.
    WindowTray(QWidget* window, std::function<QString()> stateText);

    // Shows the icon and starts watching the tray host; stop hides it.
    void start();
    void stop();

    QSystemTrayIcon* icon() const { return m_icon; }
    QAction* quitAction() const { return m_quitAction; }
    int state() const { return m_state; }
    QString image() const { return m_image; }

    // The image of `state` (a TrayState), Trouble in place of Idle or LinkOpen while
    // `trouble`; every Idle flips the blink image.
    void setState(int state, bool trouble);
    void refreshToolTip();

    // A balloon; from any thread. Warnings and critical ones become the last error.
    void showMessage(const QString& text, TrayIcon icon, int seconds);
    Message lastMessage() const;
    // The last warning or critical message since it was cleared (empty when none).
    QString lastError() const;
    void clearLastError();

    // The tray host went away while the program ran.
    bool lost() const { return m_lost; }

Q_SIGNALS:
    void minimizeRequested();
    void restoreRequested();
    // The tray host went away: a hidden window could not be reached any more.
    void trayGone();

private:
    void watch();
    QString toolTip() const;

    QWidget* m_window;
    std::function<QString()> m_stateText;
    QAction* m_minimizeAction = nullptr;
    QAction* m_restoreAction = nullptr;
    QAction* m_quitAction = nullptr;
    QMenu* m_menu = nullptr;
    QSystemTrayIcon* m_icon = nullptr;
    QTimer* m_watch = nullptr;
    bool m_available = false;
    bool m_lost = false;
    bool m_blinkPhase = false;
    int m_state = -1;
    QString m_image;
    mutable QMutex m_messageLock;
    Message m_lastMessage;
    QString m_lastError;
    QDateTime m_lastErrorTime;
};
