// Checks of the Windows hot-plug watcher, run under Wine by tests/windows:
//   hotplugcheck register   the window is made and registered for USB device changes
//   hotplugcheck messages   the window decodes the device-change messages built here:
//                           ports, the device interfaces of the shared table, devices of
//                           other kinds and malformed structures
// Wine announces no devices of its own for a pseudo-terminal: the messages are sent to
// the window as the system would send them.
#include "check.h"
#include "device/hotplugwatcheros.h"
#include "device/usbidentity.h"
#include "support/layercases.h"

#include "codecs/widetext_win.h"

#include <windows.h>

#include <dbt.h>
#include <vector>

using HotplugWatcherOs::DeviceChange;

namespace {

// A structure of `header` followed by `name` and its zero, as the system lays it out.
std::vector<char> broadcast(DWORD type, size_t nameOffset, const std::string& name)
{
    const std::wstring wide = WideText::fromUtf8(name);
    std::vector<char> bytes(nameOffset + (wide.size() + 1) * sizeof(wchar_t), 0);
    auto* header = reinterpret_cast<DEV_BROADCAST_HDR*>(bytes.data());
    header->dbch_size = DWORD(bytes.size());
    header->dbch_devicetype = type;
    std::memcpy(bytes.data() + nameOffset, wide.c_str(), wide.size() * sizeof(wchar_t));
    return bytes;
}

std::vector<char> port(const std::string& name)
{
    return broadcast(DBT_DEVTYP_PORT, offsetof(DEV_BROADCAST_PORT_W, dbcp_name), name);
}

std::vector<char> deviceInterface(const std::string& path)
{
    return broadcast(DBT_DEVTYP_DEVICEINTERFACE,
                     offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name), path);
}

struct Window
{
    std::vector<DeviceChange> changes;
    HotplugWatcherOs::Registration registration{
        [this](const DeviceChange& change) { changes.push_back(change); }};

    // Sends one message through the window, as the system does; what it reported.
    std::vector<DeviceChange> send(WPARAM event, std::vector<char>* data)
    {
        changes.clear();
        const LRESULT result = SendMessageW(HWND(registration.window()), WM_DEVICECHANGE, event,
                                            LPARAM(data ? data->data() : nullptr));
        if (data)
            CHECK(result == TRUE, "a device change with a structure was not consumed");
        return changes;
    }
};

int registerWindow()
{
    Window window;
    CHECK(window.registration.isActive(), "%s", window.registration.lastError().c_str());
    CHECK(window.registration.window() != nullptr, "no window");
    say(window.registration.receivesBroadcasts() ? "registered, top-level window"
                                                 : "registered, message-only window");
    return 0;
}

void checkPort(Window& window, WPARAM event, DeviceChange::Action action)
{
    std::vector<char> data = port("COM201");
    const std::vector<DeviceChange> changes = window.send(event, &data);
    CHECK(changes.size() == 1, "%zu changes", changes.size());
    CHECK(changes[0].action == action && changes[0].kind == DeviceChange::Port, "kind");
    CHECK(changes[0].name == "COM201", "name %s", changes[0].name.c_str());
    CHECK(!changes[0].hasUsbIds, "a port with ids");
}

void checkInterfaces(Window& window)
{
    for (const LayerCases::UsbDeviceCase& c : LayerCases::usbDeviceCases) {
        for (const WPARAM event : {WPARAM(DBT_DEVICEARRIVAL), WPARAM(DBT_DEVICEREMOVECOMPLETE)}) {
            std::vector<char> data = deviceInterface(c.devicePath);
            const std::vector<DeviceChange> changes = window.send(event, &data);
            CHECK(changes.size() == 1, "%s: %zu changes", c.name, changes.size());
            const DeviceChange& change = changes[0];
            CHECK(change.action ==
                      (event == DBT_DEVICEARRIVAL ? DeviceChange::Arrival : DeviceChange::Removal),
                  "%s: action", c.name);
            CHECK(change.kind == DeviceChange::DeviceInterface, "%s: kind", c.name);
            CHECK(change.name == c.devicePath, "%s: name %s", c.name, change.name.c_str());
            CHECK(change.hasUsbIds == c.hasIds, "%s: ids", c.name);
            CHECK(change.vendorId == c.vendorId && change.productId == c.productId,
                  "%s: ids %04x:%04x", c.name, change.vendorId, change.productId);
            CHECK(UsbIdentity::isKnown(change.name) == c.known, "%s: known", c.name);
        }
        say(std::string("interface ") + c.name);
    }
}

void checkOthers(Window& window)
{
    // Another kind of device, another event, no structure: nothing is reported.
    std::vector<char> volume(sizeof(DEV_BROADCAST_VOLUME), 0);
    auto* header = reinterpret_cast<DEV_BROADCAST_HDR*>(volume.data());
    header->dbch_size = DWORD(volume.size());
    header->dbch_devicetype = DBT_DEVTYP_VOLUME;
    CHECK(window.send(DBT_DEVICEARRIVAL, &volume).empty(), "a volume was reported");
    std::vector<char> data = port("COM201");
    CHECK(window.send(DBT_DEVICEQUERYREMOVE, &data).empty(), "a query was reported");
    CHECK(window.send(DBT_DEVNODES_CHANGED, nullptr).empty(), "a bare change was reported");
    HotplugWatcherOs::Registration& r = window.registration;
    CHECK(!r.handle(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0), "consumed without a structure");
    CHECK(!r.handle(WM_DEVICECHANGE, 0, LPARAM(data.data())), "consumed without an event");
    CHECK(!r.handle(WM_QUIT, 0, 0), "a quit message was consumed");

    // A structure whose size leaves no room for its name, and a name the size cuts off
    // before its zero: never read past the size given.
    header = reinterpret_cast<DEV_BROADCAST_HDR*>(data.data());
    header->dbch_size = offsetof(DEV_BROADCAST_PORT_W, dbcp_name);
    CHECK(window.send(DBT_DEVICEARRIVAL, &data).empty(), "a port without a name");
    header->dbch_size = DWORD(offsetof(DEV_BROADCAST_PORT_W, dbcp_name) + 4 * sizeof(wchar_t));
    const std::vector<DeviceChange> cut = window.send(DBT_DEVICEARRIVAL, &data);
    CHECK(cut.size() == 1 && cut[0].name == "COM2", "the name was read past its size");
    say("others");
}

int messages()
{
    Window window;
    CHECK(window.registration.window() != nullptr, "%s", window.registration.lastError().c_str());
    checkPort(window, DBT_DEVICEARRIVAL, DeviceChange::Arrival);
    checkPort(window, DBT_DEVICEREMOVECOMPLETE, DeviceChange::Removal);
    say("port COM201");
    checkInterfaces(window);
    checkOthers(window);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string check = argc > 1 ? argv[1] : "";
    if (check == "register")
        return registerWindow();
    if (check == "messages")
        return messages();
    std::fprintf(stderr, "usage: hotplugcheck register|messages\n");
    return 2;
}
