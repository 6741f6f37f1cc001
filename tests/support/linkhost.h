#pragma once

#include "device/wserial.h"
#include "service/servicehost.h"

#include <QStringList>

// The smallest owner of an output thread: it owns the link, keeps an open link open
// from one file to the next, and collects the thread's tray messages.
class LinkHost : public ServiceHost
{
public:
    WSerial& deviceLink() override { return link; }
    bool openDeviceLink() override { return link.isOpen() || link.openPort(); }
    void closeDeviceLink() override
    {
        if (link.isOpen())
            link.closePort(false);
    }
    void showTrayMessage(const QString& text, TrayIcon, int) override { messages.append(text); }
    bool takeCall() override { return false; }

    WSerial link;
    QStringList messages;
};
