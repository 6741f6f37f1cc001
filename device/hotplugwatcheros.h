#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The operating system's part of the hot-plug watcher on Windows (hotplugwatcher_win.cpp):
// a hidden window registered for the device changes of USB devices, whose device-change
// messages are decoded into plain records, free of the toolkit. The toolkit's event loop
// of the thread that made it runs the window; winhotplugwatcher_win.cpp forwards the
// records as hot-plug events.
namespace HotplugWatcherOs {

struct DeviceChange
{
    enum Action { Arrival, Removal };
    enum Kind { Port, DeviceInterface };

    Action action = Arrival;
    Kind kind = Port;
    std::string name; // "COM5" for a port, the device path for an interface (UTF-8)
    bool hasUsbIds = false;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

// A device-change message's event code and structure: true for the arrival or the
// completed removal of a port or a device interface, which `change` then describes.
bool decode(uintptr_t event, intptr_t data, DeviceChange* change);

class Registration
{
public:
    using Callback = std::function<void(const DeviceChange&)>;

    explicit Registration(Callback callback);
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    // The window exists and is registered; otherwise lastError() says what failed.
    bool isActive() const { return m_notification != nullptr; }
    const std::string& lastError() const { return m_error; }
    // A top-level window, which the arrivals and removals of ports reach too; false for
    // the message-only window made where there is no desktop.
    bool receivesBroadcasts() const { return m_receivesBroadcasts; }
    // The window's handle (an HWND), for the checks that send it messages.
    void* window() const { return m_window; }

    // The window's handling of one message: true when it was a device change and
    // consumed (result 1).
    bool handle(unsigned message, uintptr_t wParam, intptr_t lParam);

private:
    Callback m_callback;
    void* m_window = nullptr;
    void* m_notification = nullptr;
    bool m_receivesBroadcasts = false;
    std::string m_error;
};

} // namespace HotplugWatcherOs
