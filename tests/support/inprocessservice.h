#pragma once

#include "http/httpinterface.h"
#include "service/outputthread.h"
#include "service/servicehost.h"
#include "settings/appsettings.h"
#include "settings/settingssource.h"
#include "support/freeport.h"

#include <QString>
#include <functional>
#include <memory>

// The service in this process: an output thread for `host` over the settings and, unless
// made ThreadOnly, the HTTP interface over that thread on a loopback port of its own and
// without a token. Both read the settings as they stand when the service is made, published
// to its own source, so a test sets its own first (or publishes to `source` later).
// Stopped, and the address cleared, when it goes.
class InProcessService
{
public:
    enum Mode { WithHttp, ThreadOnly };

    explicit InProcessService(ServiceHost& host, Mode mode = WithHttp,
                              AppSettings& settings = AppSettings::instance())
        : settings(settings), mode(mode), port(mode == WithHttp ? listenOnFreePort(settings) : 0),
          source(settings), thread(host, source)
    {
    }
    ~InProcessService() { stop(); }
    InProcessService(const InProcessService&) = delete;
    InProcessService& operator=(const InProcessService&) = delete;

    // Starts the interface; `held` tells it whether the window holds the device. False,
    // with the reason in `error`, when it does not listen.
    bool listen(QString* error, std::function<bool()> held = {})
    {
        if (port == 0) {
            *error = mode == ThreadOnly ? QStringLiteral("made without the HTTP interface")
                                        : QStringLiteral("no free loopback port");
            return false;
        }
        http = std::make_unique<HttpInterface>(thread, source);
        if (held)
            http->setDeviceHeld(std::move(held));
        return http->start(error);
    }

    // The thread takes command files and requests from now on.
    void run()
    {
        thread.setPaused(false);
        thread.start();
    }

    // The interface closed and the thread ended; the service's address is cleared again.
    void stop()
    {
        http.reset();
        if (thread.isRunning()) {
            thread.requestStop();
            thread.wait();
        }
        if (mode == WithHttp)
            settings.HttpListen.clear();
    }

    AppSettings& settings;
    const Mode mode;
    const quint16 port; // 0 when ThreadOnly
    SettingsSource source;
    OutputThread thread;
    std::unique_ptr<HttpInterface> http;

private:
    static quint16 listenOnFreePort(AppSettings& settings)
    {
        const quint16 port = freePort();
        settings.HttpListen = QStringLiteral("127.0.0.1:%1").arg(port);
        settings.HttpToken.clear();
        return port;
    }
};
