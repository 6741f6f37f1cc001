// test-labels: udev
#include "device/hotplugwatcher.h"
#include "device/hotplugwatcheros.h"
#include "device/usbidentity.h"
#include "support/layercases.h"
#include "testbed/usbtestbed.h"

#include <QSignalSpy>
#include <QTest>

// The system's watcher against a simulated udev: what each add and remove event of a
// tty device carries.
class TestHotplugWatcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void eventsOfDevices_data();
    void eventsOfDevices();
    void usbIdentities_data();
    void usbIdentities();
    void portChanges();
};

void TestHotplugWatcher::initTestCase()
{
    qRegisterMetaType<HotplugEvent>();
}

void TestHotplugWatcher::eventsOfDevices_data()
{
    QTest::addColumn<UsbTestbed::Device>("device");
    QTest::addColumn<bool>("hasIds");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("hardwareId");
    QTest::addColumn<bool>("known");

    const QStringList byId{QStringLiteral("/dev/serial/by-id/usb-Orvik_Virtual_ComPort_A1-if00")};
    QTest::newRow("first fiscal identity")
        << UsbTestbed::Device{"ttyACM0",
                              "0483",
                              "5740",
                              "/dev/ttyACM0",
                              byId,
                              "A1",
                              "STM32 Virtual ComPort"}
        << true << 0x0483 << 0x5740 << "USB\\VID_0483&PID_5740" << true;
    QTest::newRow("second fiscal identity, lower-case hex")
        << UsbTestbed::Device{"ttyACM1", "058f", "9720", "/dev/ttyACM1", {}, "", "USB Serial"}
        << true << 0x058F << 0x9720 << "USB\\VID_058F&PID_9720" << true;
    QTest::newRow("other USB serial device")
        << UsbTestbed::Device{"ttyUSB0", "1a86", "7523", "/dev/ttyUSB0", {}, "B2", "USB2.0-Ser!"}
        << true << 0x1A86 << 0x7523 << "USB\\VID_1A86&PID_7523" << false;
    QTest::newRow("no properties at all")
        << UsbTestbed::Device{"ttyS9", "", "", "", {}, "", ""} << false << 0 << 0 << "" << false;
    QTest::newRow("ids that are no hex numbers")
        << UsbTestbed::Device{"ttyACM7", "zz83", "5740", "/dev/ttyACM7", {}, "", ""} << false << 0
        << 0 << "" << false;
}

void TestHotplugWatcher::eventsOfDevices()
{
    QFETCH(UsbTestbed::Device, device);
    QFETCH(bool, hasIds);
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(QString, hardwareId);
    QFETCH(bool, known);

    UsbTestbed testbed;
    QVERIFY2(testbed.isMocked(), "run with the umockdev preload library");
    const std::unique_ptr<HotplugWatcher> watcher = HotplugWatcher::createSystemWatcher();
    QVERIFY2(watcher->isActive(), qPrintable(watcher->lastError()));
    QSignalSpy events(watcher.get(), &HotplugWatcher::deviceEvent);

    const QString tty = testbed.plug(device);
    QTRY_COMPARE(events.size(), 1);
    testbed.unplug(tty);
    QTRY_COMPARE(events.size(), 2);

    const QList<HotplugEvent::Action> actions{HotplugEvent::Added, HotplugEvent::Removed};
    for (int i = 0; i < 2; ++i) {
        const HotplugEvent event = events.at(i).at(0).value<HotplugEvent>();
        QCOMPARE(event.action, actions.at(i));
        QCOMPARE(event.node, device.node);
        QCOMPARE(event.symlinks, device.symlinks);
        QCOMPARE(event.hasUsbIds, hasIds);
        QCOMPARE(int(event.vendorId), vendor);
        QCOMPARE(int(event.productId), product);
        QCOMPARE(event.hardwareId(), hardwareId);
        QCOMPARE(event.isKnownDevice(), known);
        QCOMPARE(event.serialNumber, device.serial);
        QCOMPARE(event.model, device.model);
        if (!device.node.isEmpty())
            QVERIFY(event.names(device.node));
        for (const QString& link : device.symlinks)
            QVERIFY(event.names(link));
        QVERIFY(!event.names(QString()));
        QVERIFY(!event.names(QStringLiteral("/dev/ttyACM9")));
    }
}

// The table the Windows watcher's check decodes from device paths: the same ids give
// the same hardware id and the same verdict on either system.
void TestHotplugWatcher::usbIdentities_data()
{
    QTest::addColumn<int>("at");
    for (int i = 0; i < int(std::size(LayerCases::usbDeviceCases)); ++i)
        QTest::newRow(LayerCases::usbDeviceCases[i].name) << i;
}

void TestHotplugWatcher::usbIdentities()
{
    QFETCH(int, at);
    const LayerCases::UsbDeviceCase& c = LayerCases::usbDeviceCases[at];
    HotplugEvent event;
    uint16_t vendor = 0;
    uint16_t product = 0;
    QCOMPARE(UsbIdentity::parseIds(c.devicePath, &vendor, &product), c.hasIds);
    event.hasUsbIds = c.hasIds;
    if (c.hasIds) {
        QCOMPARE(int(vendor), c.vendorId);
        QCOMPARE(int(product), c.productId);
        event.vendorId = vendor;
        event.productId = product;
    }
    QCOMPARE(event.hardwareId(), QLatin1String(c.hardwareId));
    QCOMPARE(event.isKnownDevice(), c.known);
    QCOMPARE(UsbIdentity::isKnown(c.devicePath), c.known);

    // As the Windows watcher reports the device's interface.
    HotplugWatcherOs::DeviceChange change;
    change.action = HotplugWatcherOs::DeviceChange::Removal;
    change.kind = HotplugWatcherOs::DeviceChange::DeviceInterface;
    change.name = c.devicePath;
    change.hasUsbIds = c.hasIds;
    change.vendorId = vendor;
    change.productId = product;
    const HotplugEvent removal = HotplugEvent::fromDeviceChange(change);
    QCOMPARE(removal.action, HotplugEvent::Removed);
    QVERIFY(removal.node.isEmpty());
    QCOMPARE(removal.hardwareId(), QLatin1String(c.hardwareId));
    QCOMPARE(removal.isKnownDevice(), c.known);
    const QString path = QString::fromLatin1(c.devicePath);
    QVERIFY(removal.names(path));
    QVERIFY(removal.names(path.toUpper()));
}

// A port comes and goes by its COM name; the link has it open by its device path.
void TestHotplugWatcher::portChanges()
{
    HotplugWatcherOs::DeviceChange change;
    change.kind = HotplugWatcherOs::DeviceChange::Port;
    change.name = "COM201";
    const HotplugEvent arrival = HotplugEvent::fromDeviceChange(change);
    QCOMPARE(arrival.action, HotplugEvent::Added);
    change.action = HotplugWatcherOs::DeviceChange::Removal;
    const HotplugEvent removal = HotplugEvent::fromDeviceChange(change);
    QCOMPARE(removal.action, HotplugEvent::Removed);
    for (const HotplugEvent& event : {arrival, removal}) {
        QCOMPARE(event.node, QStringLiteral("\\\\.\\COM201"));
        QVERIFY(event.names(QStringLiteral("COM201")));
        QVERIFY(!event.names(QStringLiteral("\\\\.\\COM20")));
        QVERIFY(!event.hasUsbIds);
        QVERIFY(!event.isKnownDevice());
    }
}

QTEST_GUILESS_MAIN(TestHotplugWatcher)
#include "tst_hotplugwatcher.moc"
