#include "device/hotplugwatcheros.h"

#include "codecs/widetext_win.h"
#include "device/usbidentity.h"

#include <windows.h>

#include <cstddef>
#include <dbt.h>

namespace HotplugWatcherOs {

namespace {

// The device interface class of USB devices.
constexpr GUID usbDeviceClass = {
    0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};
const wchar_t windowClass[] = L"TillorDeviceChanges";

// The name that ends a structure of `size` bytes at `offset`: never read past the size
// the structure gives, nor past its terminating zero.
std::string nameOf(const void* structure, DWORD size, size_t offset)
{
    if (size <= offset)
        return std::string();
    const auto* name =
        reinterpret_cast<const wchar_t*>(static_cast<const char*>(structure) + offset);
    const size_t room = (size - offset) / sizeof(wchar_t);
    size_t length = 0;
    while (length < room && name[length] != L'\0')
        ++length;
    return WideText::toUtf8(name, int(length));
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(create->lpCreateParams));
    }
    auto* registration = reinterpret_cast<Registration*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (registration && registration->handle(message, wParam, lParam))
        return TRUE;
    return DefWindowProcW(window, message, wParam, lParam);
}

std::string errorText(const char* what)
{
    return std::string(what) + " failed with error " + std::to_string(GetLastError());
}

} // namespace

bool decode(uintptr_t event, intptr_t data, DeviceChange* change)
{
    if ((event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) || data == 0)
        return false;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
    DeviceChange decoded;
    decoded.action = event == DBT_DEVICEARRIVAL ? DeviceChange::Arrival : DeviceChange::Removal;
    if (header->dbch_devicetype == DBT_DEVTYP_PORT) {
        decoded.kind = DeviceChange::Port;
        decoded.name = nameOf(header, header->dbch_size, offsetof(DEV_BROADCAST_PORT_W, dbcp_name));
    } else if (header->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE) {
        decoded.kind = DeviceChange::DeviceInterface;
        decoded.name =
            nameOf(header, header->dbch_size, offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name));
        decoded.hasUsbIds =
            UsbIdentity::parseIds(decoded.name, &decoded.vendorId, &decoded.productId);
    } else {
        return false;
    }
    if (decoded.name.empty())
        return false;
    *change = decoded;
    return true;
}

Registration::Registration(Callback callback) : m_callback(std::move(callback))
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = windowProcedure;
    type.hInstance = instance;
    type.lpszClassName = windowClass;
    if (!RegisterClassExW(&type) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        m_error = errorText("RegisterClassEx");
        return;
    }
    // A top-level window, never shown: ports are announced only by broadcasts, which a
    // message-only window does not receive. Where no top-level window can be made (no
    // desktop), a message-only one still gets the USB device interfaces.
    HWND window = CreateWindowExW(0, windowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  instance, this);
    m_receivesBroadcasts = window != nullptr;
    if (!window)
        window = CreateWindowExW(0, windowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 instance, this);
    if (!window) {
        m_error = errorText("CreateWindowEx");
        return;
    }
    m_window = window;
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = usbDeviceClass;
    m_notification = RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    if (!m_notification)
        m_error = errorText("RegisterDeviceNotification");
}

Registration::~Registration()
{
    if (m_notification)
        UnregisterDeviceNotification(m_notification);
    if (m_window) {
        // No message of the closing window reaches a half-destroyed object.
        SetWindowLongPtrW(HWND(m_window), GWLP_USERDATA, 0);
        DestroyWindow(HWND(m_window));
    }
}

bool Registration::handle(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (message != WM_DEVICECHANGE || wParam == 0 || lParam == 0)
        return false;
    DeviceChange change;
    if (decode(wParam, lParam, &change) && m_callback)
        m_callback(change);
    return true;
}

} // namespace HotplugWatcherOs
