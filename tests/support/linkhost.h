#pragma once

#include "device/wserial.h"
#include "scriptedlink.h"
#include "service/servicehost.h"
#include "settings/appsettings.h"

#include <QStringList>

// Opens `link` on the port and rate of the process-wide settings, as the hosts do.
inline bool openOnSettingsPort(DeviceLink& link)
{
    const AppSettings& settings = AppSettings::instance();
    return link.open(settings.PortName, Serial::baudForIndex(settings.BaudIndex));
}

// The smallest owner of an output thread: it owns the link, opens it on the port and rate
// of the settings, keeps an open link open from one file to the next, and collects the
// thread's tray messages.
template <typename Link> class BasicLinkHost : public ServiceHost
{
public:
    DeviceLink& deviceLink() override { return link; }
    bool openDeviceLink() override { return link.isOpen() || openOnSettingsPort(link); }
    void closeDeviceLink() override
    {
        if (link.isOpen())
            link.close(false);
    }
    void showTrayMessage(const QString& text, TrayIcon, int) override { messages.append(text); }
    bool takeCall() override { return false; }

    Link link;
    QStringList messages;
};

// Over the serial line (the emulator's pseudo-terminal).
using LinkHost = BasicLinkHost<WSerial>;
// Over a scripted link, for tests that never reach the line.
using ScriptedHost = BasicLinkHost<ScriptedLink>;
