#pragma once

#include <QString>
#include <QStringList>

// A simulated device tree (umockdev) for the hot-plug tests: USB devices with one tty
// each, whose add and remove events reach every udev monitor of the process. The test
// program must run with the umockdev preload library (the "udev" test label does that).
class UsbTestbed
{
public:
    struct Device
    {
        QString name;      // the tty's kernel name, "ttyACM0"
        QString vendorId;  // "0483"; empty: the device has no USB ids
        QString productId; // "5740"
        QString node;      // the device node udev names, "/dev/ttyACM0"; may be empty
        QStringList symlinks;
        QString serial;
        QString model;
    };

    UsbTestbed();
    ~UsbTestbed();
    UsbTestbed(const UsbTestbed&) = delete;
    UsbTestbed& operator=(const UsbTestbed&) = delete;

    // The preload library redirects this process to the test bed.
    bool isMocked() const;

    // Adds the USB device and its tty and announces them; returns the tty's sysfs path.
    QString plug(const Device& device);
    // Announces the removal of the tty and removes it with its USB device.
    void unplug(const QString& ttyPath);

private:
    struct Private;
    Private* d;
};
