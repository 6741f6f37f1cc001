#include "device/serial.h"

#include "codecs/widetext_win.h"

#include <windows.h>

#include <string>

namespace {

// Queues of the driver in each direction; an answer is at most about 1000 bytes.
constexpr DWORD queueBytes = 1040;
constexpr DWORD bluetoothWriteMultiplier = 80;
constexpr DWORD bluetoothWriteConstant = 1000;
constexpr BYTE xonChar = 0x17;
constexpr BYTE xoffChar = 0x19;
constexpr WORD xonXoffLimit = 100;

// Longest time drainInput keeps reading a device that never stops sending.
constexpr ULONGLONG drainLimitMs = 500;

// ERROR_UNEXP_NET_ERR and ERROR_NOT_FOUND: a Bluetooth serial link that is still being
// set up.
constexpr DWORD bluetoothTransientErrors[] = {59, 1168};
// ERROR_GEN_FAILURE: "A device attached to the system is not functioning."
constexpr DWORD usbNotFunctioningError = 31;

// What the calls on an open port give once its device has gone away: a USB adapter
// pulled out, its driver stopped.
constexpr DWORD removalErrors[] = {
    ERROR_ACCESS_DENIED,     ERROR_INVALID_HANDLE,       ERROR_BAD_COMMAND,    ERROR_GEN_FAILURE,
    ERROR_OPERATION_ABORTED, ERROR_DEVICE_NOT_CONNECTED, ERROR_DEVICE_REMOVED, ERROR_NOT_READY,
    ERROR_DEV_NOT_EXIST,     ERROR_BROKEN_PIPE,          ERROR_IO_DEVICE,
};

template <typename List> bool listed(const List& list, DWORD value)
{
    for (DWORD e : list) {
        if (e == value)
            return true;
    }
    return false;
}

} // namespace

struct Serial::Port
{
    HANDLE handle = INVALID_HANDLE_VALUE;
    DCB savedState{};
    COMMTIMEOUTS savedTimeouts{};
    COMMTIMEOUTS working{};
    bool removed = false;
    int error = 0;

    bool fail()
    {
        error = int(GetLastError());
        if (listed(removalErrors, DWORD(error)))
            removed = true;
        return false;
    }

    // The bytes waiting in the input queue. A port whose device went away may still give
    // empty reads, but asking for its state fails.
    bool queuedBytes(DWORD* queued)
    {
        DWORD errors = 0;
        COMSTAT status{};
        if (!ClearCommError(handle, &errors, &status))
            return fail();
        *queued = status.cbInQue;
        return true;
    }

    // One read that waits up to `waitMs` for its first byte (none: returns at once with
    // what is queued).
    bool read(char* buffer, DWORD count, DWORD waitMs, int* done)
    {
        COMMTIMEOUTS timeouts = working;
        timeouts.ReadIntervalTimeout = MAXDWORD;
        timeouts.ReadTotalTimeoutMultiplier = waitMs > 0 ? MAXDWORD : 0;
        timeouts.ReadTotalTimeoutConstant = waitMs;
        if (!SetCommTimeouts(handle, &timeouts))
            return fail();
        DWORD got = 0;
        if (!ReadFile(handle, buffer, count, &got, nullptr))
            return fail();
        *done = int(got);
        return true;
    }

    // An open that fails after CreateFile (a file or NUL is no serial port) gives the
    // handle back; it says nothing of a removal.
    bool failOpen()
    {
        error = int(GetLastError());
        closeHandle();
        return false;
    }

    void closeHandle()
    {
        CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
    }
};

Serial::Serial() : d(std::make_unique<Port>()) {}

Serial::~Serial()
{
    // The owner closes the port; a link destroyed while open still must not keep it.
    closeDevice(false);
}

bool Serial::isDeviceOpen() const
{
    return d->handle != INVALID_HANDLE_VALUE;
}

bool Serial::deviceRemoved() const
{
    return d->removed;
}

int Serial::lastError() const
{
    return d->error;
}

std::string Serial::errorText(int error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, DWORD(error), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || !buffer)
        return std::to_string(error);
    DWORD end = length;
    while (end > 0 &&
           (buffer[end - 1] == L'\r' || buffer[end - 1] == L'\n' || buffer[end - 1] == L' '))
        --end;
    std::string text = WideText::toUtf8(buffer, int(end));
    LocalFree(buffer);
    return text.empty() ? std::to_string(error) : text;
}

bool Serial::isBluetoothTransient(int error)
{
    return listed(bluetoothTransientErrors, DWORD(error));
}

bool Serial::isUsbNotFunctioning(int error)
{
    return DWORD(error) == usbNotFunctioningError;
}

bool Serial::openDevice(const std::string& path)
{
    if (isDeviceOpen())
        closeDevice(true);
    d->removed = false;
    // No sharing: a second opener, in this process or another, is refused.
    const HANDLE handle =
        CreateFileW(WideText::fromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                    OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        d->error = int(GetLastError());
        return false;
    }
    d->handle = handle;
    DCB state{};
    state.DCBlength = sizeof state;
    d->savedState.DCBlength = sizeof d->savedState;
    if (!GetCommState(handle, &d->savedState) || !GetCommTimeouts(handle, &d->savedTimeouts))
        return d->failOpen();
    state.BaudRate = DWORD(defaultBaud);
    state.fBinary = TRUE;
    state.fDtrControl = DTR_CONTROL_ENABLE;
    state.fRtsControl = RTS_CONTROL_ENABLE;
    state.XonLim = xonXoffLimit;
    state.XoffLim = xonXoffLimit;
    state.ByteSize = 8;
    state.Parity = NOPARITY;
    state.StopBits = ONESTOPBIT;
    state.XonChar = char(xonChar);
    state.XoffChar = char(xoffChar);
    COMMTIMEOUTS working{};
    working.ReadIntervalTimeout = MAXDWORD;
    working.ReadTotalTimeoutConstant = 1;
    if (m_bluetoothMode) {
        working.WriteTotalTimeoutMultiplier = bluetoothWriteMultiplier;
        working.WriteTotalTimeoutConstant = bluetoothWriteConstant;
    }
    if (!SetCommState(handle, &state) || !SetCommTimeouts(handle, &working))
        return d->failOpen();
    d->working = working;
    SetCommMask(handle, EV_RXCHAR);
    SetupComm(handle, queueBytes, queueBytes);
    d->error = 0;
    return true;
}

bool Serial::configure(int baud, int dataBits, int stopBits, int parity)
{
    if (!isDeviceOpen()) {
        d->error = ERROR_INVALID_HANDLE;
        return false;
    }
    DCB state{};
    state.DCBlength = sizeof state;
    if (!GetCommState(d->handle, &state))
        return d->fail();
    state.BaudRate = DWORD(isTableRate(baud) ? baud : defaultBaud);
    state.ByteSize = dataBits == 7 ? 7 : 8;
    state.Parity = parity == 1 ? ODDPARITY : parity == 2 ? EVENPARITY : NOPARITY;
    state.StopBits = stopBits == 2 ? TWOSTOPBITS : ONESTOPBIT;
    if (!SetCommState(d->handle, &state))
        return d->fail();
    return true;
}

int Serial::readBytes(char* buffer, int count, int timeoutMs)
{
    if (!isDeviceOpen() || count <= 0)
        return 0;
    DWORD queued = 0;
    if (!d->queuedBytes(&queued))
        return 0;
    int done = 0;
    if (queued == 0) {
        // Nothing there yet: wait up to the time-out for the first byte alone, which a
        // read returns as soon as it came.
        if (timeoutMs <= 0 || !d->read(buffer, 1, DWORD(timeoutMs), &done) || done == 0)
            return 0;
        if (count == 1 || !d->queuedBytes(&queued))
            return done;
    }
    // Then what is there, without waiting: asking for more than is queued would wait out
    // the time-out on some drivers.
    int more = 0;
    const DWORD wanted = queued < DWORD(count - done) ? queued : DWORD(count - done);
    if (wanted > 0 && d->read(buffer + done, wanted, 0, &more))
        done += more;
    return done;
}

bool Serial::writeBytes(const char* buffer, int count)
{
    if (!isDeviceOpen())
        return false;
    int sent = 0;
    while (sent < count) {
        DWORD done = 0;
        if (!WriteFile(d->handle, buffer + sent, DWORD(count - sent), &done, nullptr))
            return d->fail();
        if (done == 0) {
            // The write time-out of a Bluetooth link ran out.
            d->error = ERROR_TIMEOUT;
            return false;
        }
        sent += int(done);
    }
    return true;
}

bool Serial::purge()
{
    if (!isDeviceOpen())
        return false;
    // What was written goes out first, so a frame still on its way is not cut off.
    FlushFileBuffers(d->handle);
    DWORD errors = 0;
    ClearCommError(d->handle, &errors, nullptr);
    if (!PurgeComm(d->handle, PURGE_RXCLEAR | PURGE_RXABORT) ||
        !PurgeComm(d->handle, PURGE_TXCLEAR | PURGE_TXABORT))
        return d->fail();
    return true;
}

void Serial::closeDevice(bool restore)
{
    if (!isDeviceOpen())
        return;
    if (restore) {
        SetCommTimeouts(d->handle, &d->savedTimeouts);
        SetCommState(d->handle, &d->savedState);
    }
    d->closeHandle();
}

bool Serial::drainInput()
{
    if (!isDeviceOpen())
        return false;
    char scratch[512];
    const ULONGLONG start = GetTickCount64();
    while (readBytes(scratch, int(sizeof scratch), 1) > 0) {
        if (GetTickCount64() - start > drainLimitMs)
            break;
    }
    return true;
}
