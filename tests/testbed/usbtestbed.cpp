#include <umockdev.h>

#include "usbtestbed.h"

#include <QByteArray>
#include <QHash>
#include <vector>

struct UsbTestbed::Private
{
    UMockdevTestbed* testbed = nullptr;
    int count = 0;
    QHash<QString, QString> parents; // tty path -> USB device path
};

namespace {

// A NULL-terminated list of alternating names and values for the umockdev calls.
class PairList
{
public:
    void add(const char* name, const QString& value)
    {
        if (value.isEmpty())
            return;
        m_text.push_back(name);
        m_text.push_back(value.toUtf8());
    }
    gchar** data()
    {
        m_pointers.clear();
        for (QByteArray& t : m_text)
            m_pointers.push_back(t.data());
        m_pointers.push_back(nullptr);
        return m_pointers.data();
    }

private:
    std::vector<QByteArray> m_text;
    std::vector<gchar*> m_pointers;
};

QString take(gchar* text)
{
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

} // namespace

UsbTestbed::UsbTestbed() : d(new Private)
{
    d->testbed = umockdev_testbed_new();
}

UsbTestbed::~UsbTestbed()
{
    g_object_unref(d->testbed);
    delete d;
}

bool UsbTestbed::isMocked() const
{
    return umockdev_in_mock_environment();
}

QString UsbTestbed::plug(const Device& device)
{
    const QByteArray usbName = "usb" + QByteArray::number(++d->count);
    PairList usbAttributes;
    usbAttributes.add("idVendor", device.vendorId);
    usbAttributes.add("idProduct", device.productId);
    usbAttributes.add("serial", device.serial);
    usbAttributes.add("product", device.model);
    PairList usbProperties;
    usbProperties.add("DEVTYPE", QStringLiteral("usb_device"));
    const QString usb =
        take(umockdev_testbed_add_devicev(d->testbed, "usb", usbName.constData(), nullptr,
                                          usbAttributes.data(), usbProperties.data()));

    PairList ttyAttributes;
    PairList ttyProperties;
    ttyProperties.add("DEVNAME", device.node);
    ttyProperties.add("DEVLINKS", device.symlinks.join(QLatin1Char(' ')));
    ttyProperties.add("ID_VENDOR_ID", device.vendorId);
    ttyProperties.add("ID_MODEL_ID", device.productId);
    ttyProperties.add("ID_SERIAL_SHORT", device.serial);
    ttyProperties.add("ID_MODEL",
                      QString(device.model).replace(QLatin1Char(' '), QLatin1Char('_')));
    const QByteArray usbPath = usb.toUtf8();
    const QString tty = take(umockdev_testbed_add_devicev(
        d->testbed, "tty", device.name.toUtf8().constData(), usbPath.constData(),
        ttyAttributes.data(), ttyProperties.data()));
    d->parents.insert(tty, usb);
    // Adding a device announces it.
    return tty;
}

void UsbTestbed::unplug(const QString& ttyPath)
{
    const QByteArray tty = ttyPath.toUtf8();
    umockdev_testbed_uevent(d->testbed, tty.constData(), "remove");
    const QString usb = d->parents.take(ttyPath);
    umockdev_testbed_remove_device(d->testbed,
                                   usb.isEmpty() ? tty.constData() : usb.toUtf8().constData());
}
