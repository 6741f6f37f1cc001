#pragma once

#include <QString>

// Icons of a tray balloon; the values are those of QSystemTrayIcon::MessageIcon so the
// window can pass them on unchanged.
enum class TrayIcon : int { NoIcon = 0, Information = 1, Warning = 2, Critical = 3 };

// Where the link and the service send the messages that the window shows as tray
// balloons. The window is one sink; the headless service and the tests are others.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void showTrayMessage(const QString& text, TrayIcon icon, int seconds) = 0;
};
