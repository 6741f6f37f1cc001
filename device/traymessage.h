#pragma once

#include <QString>

// Icons of a tray balloon; the values are those of QSystemTrayIcon::MessageIcon so the
// window can pass them on unchanged.
enum class TrayIcon : int { NoIcon = 0, Information = 1, Warning = 2, Critical = 3 };

// What the tray icon shows: the value of the changeTrayIcon signals of the output thread
// and the window. Every request for Idle flips the blink image. Trouble is the window's
// own: it shows instead of Idle or LinkOpen while the device is missing or out of paper.
namespace TrayState {
enum State : int { Paused = 0, Idle = 1, LinkOpen = 2, Trouble = 3 };
} // namespace TrayState

// Where the link and the service send the messages that the window shows as tray
// balloons. The window is one sink; the headless service and the tests are others.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void showTrayMessage(const QString& text, TrayIcon icon, int seconds) = 0;
};
