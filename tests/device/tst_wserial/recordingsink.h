#pragma once

#include "device/traymessage.h"

#include <QStringList>

// Keeps the tray messages the link sends.
class RecordingSink : public MessageSink
{
public:
    void showTrayMessage(const QString& text, TrayIcon icon, int seconds) override
    {
        messages.append(text);
        lastIcon = icon;
        lastSeconds = seconds;
    }
    QStringList messages;
    TrayIcon lastIcon = TrayIcon::NoIcon;
    int lastSeconds = 0;
};
