#pragma once

#include <memory>
#include <string>

// The raw serial port under the link: one implementation per operating system
// (serial_posix.cpp, serial_win.cpp) behind these operations. Time-outs are in
// milliseconds. Every operation on a closed port does nothing and reports failure.
// The object has no thread affinity: it may be opened on one thread and used on another,
// one thread at a time. It uses no toolkit types, so that each system's file builds on
// its own; paths and texts are UTF-8.
class Serial
{
public:
    Serial();
    virtual ~Serial();
    Serial(const Serial&) = delete;
    Serial& operator=(const Serial&) = delete;

    // Opens `path` for exclusive use, saves its settings and puts it into raw mode at
    // 19200 8N1 with DTR and RTS on and no flow control.
    bool openDevice(const std::string& path);
    // parity: 0 none, 1 odd, 2 even. A rate outside the baud table becomes 19200.
    bool configure(int baud, int dataBits, int stopBits, int parity);
    // Waits up to `timeoutMs` for the first byte, then returns what is there (up to
    // `count`); 0 on time-out. A hang-up or I/O error marks the port as removed.
    int readBytes(char* buffer, int count, int timeoutMs);
    bool writeBytes(const char* buffer, int count);
    // Lets what was written go out, then discards whatever is still queued.
    bool purge();
    // `restore`: put back the settings the port had before openDevice.
    void closeDevice(bool restore);
    // Reads and discards pending input until the line is quiet.
    bool drainInput();

    bool isDeviceOpen() const;
    // The last read saw the device go away (hang-up, I/O error).
    bool deviceRemoved() const;
    // OS error of the last failing call, and its system text.
    int lastError() const;
    static std::string errorText(int error);
    // An open error of a Bluetooth serial link that is still being set up: worth one more
    // try after a pause.
    static bool isBluetoothTransient(int error);
    // The open error of a USB device that is attached but not working.
    static bool isUsbNotFunctioning(int error);

    // The baud table: index of Device/BaudIndex -> rate.
    static constexpr int baudTable[] = {300,  600,   1200,  2400,  4800,
                                        9600, 19200, 38400, 57600, 115200};
    static constexpr int defaultBaud = 19200;
    // The rate for a table index; 19200 for an index outside the table.
    static int baudForIndex(int index);
    static bool isTableRate(int baud);

    // Set before openDevice when the port name named a Bluetooth port: such a port is
    // timed differently on some systems.
    void setBluetoothMode(bool on) { m_bluetoothMode = on; }
    bool bluetoothMode() const { return m_bluetoothMode; }

private:
    struct Port;
    std::unique_ptr<Port> d;
    bool m_bluetoothMode = false;
};
