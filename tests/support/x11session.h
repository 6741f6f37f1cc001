#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <functional>
#include <memory>

// Polls `condition` (processing events in between) until it holds or `timeoutMs` passed.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);

// A private X display for a desktop test: Xvfb on a display number the server picks
// itself, optionally with the XEmbed tray host trayer, and the few window queries the
// tests need (a window of a process by title, whether its tray icon is docked, asking
// a window to close as its title-bar button would).
class X11Session
{
public:
    X11Session();
    ~X11Session();

    // Starts Xvfb and, with `withTray`, trayer; waits until the tray is there.
    bool start(bool withTray, QString* error);
    void stop();
    // Ends the tray host only, as when the panel that holds the tray goes away, and
    // starts it again.
    void stopTray();
    bool startTray(QString* error);

    QString display() const { return m_display; }

    struct Window
    {
        quint32 id = 0;
        QString title;
        bool mapped = false;
        bool topLevel = false; // a child of the root window
        int width = 0;
        int height = 0;
    };
    // The windows that process `pid` has on the display.
    QList<Window> windowsOf(qint64 pid);
    // Whether a tray host owns the tray selection of screen 0.
    bool trayPresent();
    // Whether the process has a window docked in the tray (reparented into the host).
    bool trayIconDocked(qint64 pid);
    // Sends WM_DELETE_WINDOW, as the window manager does for the close button.
    bool closeWindow(quint32 id);

    // What a window shows: 32 bits a pixel (blue, green, red, unused), row by row; empty
    // when it cannot be read.
    struct Image
    {
        int width = 0;
        int height = 0;
        QByteArray pixels;
    };
    Image grab(quint32 id);
    // Gives a window the keyboard and sends it a key press and release (X key code,
    // modifier mask).
    bool pressKey(quint32 id, quint8 keycode, quint16 modifiers);

private:
    struct Xcb;
    std::unique_ptr<Xcb> x;
    QProcess m_xvfb;
    QProcess m_trayer;
    QString m_display;
};
