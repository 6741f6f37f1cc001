#include "device/portdiscovery.h"
#include "device/portname.h"
#include "device/portprobe.h"
#include "support/layercases.h"

#include <QtTest>

namespace {

PortRecord record(const char* portName, const char* description, const char* hardwareId,
                  const char* path)
{
    PortRecord r;
    r.portName = QLatin1String(portName);
    r.friendlyName = friendlyPortName(QLatin1String(description), r.portName);
    r.hasHardwareId = hardwareId != nullptr;
    r.hardwareId = QLatin1String(hardwareId);
    r.devicePath = QLatin1String(path);
    return r;
}

// The kinds of port an enumeration reports, in its order.
QList<PortRecord> samplePorts()
{
    return {
        record("LPT1", "Printer Port", nullptr, "/dev/lp0"),
        record("COM3", "STM32 Virtual ComPort", "USB\\VID_0483&PID_5740&REV_0200", "/dev/ttyACM0"),
        record("ttyS0", "", "ACPI\\PNP0501", "/dev/ttyS0"),
        record("ttyUSB0", "USB-Serial Controller", "USB\\VID_067B&PID_2303", "/dev/ttyUSB0"),
        record("rfcomm0", "Bluetooth serial port", nullptr, "/dev/rfcomm0"),
        record("ttyUSB1", "Cut id", "USB\\VID_067B&PID_23", "/dev/ttyUSB1"),
    };
}

} // namespace

class TestPortDiscovery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void detectCandidates_data();
    void detectCandidates();
    void friendlyName();
    void hardwareId();
    void listPorts_data();
    void listPorts();
    void findDevicePath_data();
    void findDevicePath();
    void noPorts();
    void findUsbDevice_data();
    void findUsbDevice();
    void normalise_data();
    void normalise();
    void fallbackPath_data();
    void fallbackPath();
    void sharedPortPaths_data();
    void sharedPortPaths();
    void bluetooth_data();
    void bluetooth();
};

void TestPortDiscovery::friendlyName()
{
    QCOMPARE(friendlyPortName(QStringLiteral("STM32 Virtual ComPort"), QStringLiteral("ttyACM0")),
             QStringLiteral("STM32 Virtual ComPort (ttyACM0)"));
    QCOMPARE(friendlyPortName(QString(), QStringLiteral("ttyS0")), QStringLiteral("ttyS0 (ttyS0)"));
}

void TestPortDiscovery::hardwareId()
{
    QCOMPARE(usbHardwareId(0x0483, 0x5740), QStringLiteral("USB\\VID_0483&PID_5740"));
    QCOMPARE(usbHardwareId(0x67b, 0xabc), QStringLiteral("USB\\VID_067B&PID_0ABC"));
}

void TestPortDiscovery::listPorts_data()
{
    QTest::addColumn<bool>("usbOnly");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("all") << false
                         << QStringList{"STM32 Virtual ComPort (COM3)", "ttyS0 (ttyS0)",
                                        "USB-Serial Controller (ttyUSB0)",
                                        "Bluetooth serial port (rfcomm0)", "Cut id (ttyUSB1)"};
    // A port whose id is unknown stays in both lists.
    QTest::newRow("usb ids only") << true
                                  << QStringList{"STM32 Virtual ComPort (COM3)",
                                                 "USB-Serial Controller (ttyUSB0)",
                                                 "Bluetooth serial port (rfcomm0)"};
}

void TestPortDiscovery::listPorts()
{
    QFETCH(bool, usbOnly);
    QFETCH(QStringList, expected);
    QCOMPARE(::listPorts(samplePorts(), usbOnly), expected);
}

void TestPortDiscovery::findDevicePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    const int usb = int(DeviceKind::UsbDevices);
    const int com = int(DeviceKind::ComPorts);
    QTest::newRow("usb device") << "STM32 Virtual ComPort (COM3)" << usb << "/dev/ttyACM0";
    QTest::newRow("usb device among com ports")
        << "STM32 Virtual ComPort (COM3)" << com << "/dev/ttyACM0";
    QTest::newRow("acpi port is no usb device") << "ttyS0 (ttyS0)" << usb << "";
    QTest::newRow("acpi port") << "ttyS0 (ttyS0)" << com << "/dev/ttyS0";
    QTest::newRow("bluetooth port") << "Bluetooth serial port (rfcomm0)" << com << "/dev/rfcomm0";
    QTest::newRow("letter case differs") << "stm32 virtual comport (COM3)" << com << "";
    QTest::newRow("parallel port") << "Printer Port (LPT1)" << com << "";
    QTest::newRow("empty name") << "" << com << "";
}

void TestPortDiscovery::findDevicePath()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, path);
    QCOMPARE(::findDevicePath(samplePorts(), name, DeviceKind(kind)), path);
}

void TestPortDiscovery::noPorts()
{
    QVERIFY(::listPorts({}, false).isEmpty());
    QVERIFY(
        ::findDevicePath({}, QStringLiteral("ttyS0 (ttyS0)"), DeviceKind::UsbDevices).isEmpty());
    QVERIFY(::findDevicePath({}, QStringLiteral("ttyS0 (ttyS0)"), DeviceKind::ComPorts).isEmpty());
}

void TestPortDiscovery::findUsbDevice_data()
{
    QTest::addColumn<QString>("hardwareId");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("path");
    const QString fiscal = QStringLiteral("USB\\VID_0483&PID_5740");
    QTest::newRow("came back as ttyACM1") << fiscal << "FP0042"
                                          << "/dev/ttyACM1";
    QTest::newRow("another serial number") << fiscal << "FP0099"
                                           << "";
    QTest::newRow("same serial number, other identity") << "USB\\VID_067B&PID_2303"
                                                        << "FP0042"
                                                        << "";
    QTest::newRow("no serial number remembered") << fiscal << ""
                                                 << "";
    QTest::newRow("no identity remembered") << ""
                                            << "FP0042"
                                            << "";
}

void TestPortDiscovery::findUsbDevice()
{
    QFETCH(QString, hardwareId);
    QFETCH(QString, serial);
    QFETCH(QString, path);
    QList<PortRecord> ports = samplePorts();
    PortRecord again =
        record("ttyACM1", "STM32 Virtual ComPort", "USB\\VID_0483&PID_5740", "/dev/ttyACM1");
    again.serialNumber = QStringLiteral("FP0042");
    PortRecord sibling = again;
    sibling.devicePath = QStringLiteral("/dev/ttyACM2");
    sibling.serialNumber = QStringLiteral("FP0007");
    PortRecord serialOnly = record("ttyS1", "", nullptr, "/dev/ttyS1");
    serialOnly.serialNumber = QStringLiteral("FP0042");
    ports << sibling << serialOnly << again;
    const PortRecord* found = ::findUsbDevice(ports, hardwareId, serial);
    QCOMPARE(found ? found->devicePath : QString(), path);
}

void TestPortDiscovery::normalise_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("friendly com name") << "USB Serial Device (COM5)"
                                       << "COM5";
    QTest::newRow("two digits") << "Prolific (COM17)"
                                << "COM17";
    QTest::newRow("no number") << "Odd (COMx)"
                               << "COM0";
    QTest::newRow("lower case kept") << "Odd (com5)"
                                     << "Odd (com5)";
    QTest::newRow("plain com name") << "COM5"
                                    << "COM5";
    QTest::newRow("only the mark") << "(COM"
                                   << "(COM";
    QTest::newRow("linux friendly name") << "STM32 Virtual ComPort (ttyACM0)"
                                         << "STM32 Virtual ComPort (ttyACM0)";
}

void TestPortDiscovery::normalise()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(PortName::normalise(name), expected);
}

void TestPortDiscovery::fallbackPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("device path") << "/dev/pts/7"
                                 << "/dev/pts/7";
    QTest::newRow("COM1") << "COM1"
                          << "/dev/ttyS0";
    QTest::newRow("COM12") << "COM12"
                           << "/dev/ttyS11";
    QTest::newRow("COM0 names no port") << "COM0"
                                        << "/dev/COM0";
    QTest::newRow("bare name") << "ttyUSB0"
                               << "/dev/ttyUSB0";
    QTest::newRow("friendly name") << "STM32 Virtual ComPort (ttyACM0)"
                                   << "/dev/ttyACM0";
    QTest::newRow("friendly name with a path") << "Emulator (/tmp/tillor-pty)"
                                               << "/tmp/tillor-pty";
    QTest::newRow("bluetooth friendly name") << "Bluetooth serial port (rfcomm0)"
                                             << "/dev/rfcomm0";
}

void TestPortDiscovery::fallbackPath()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(PortName::fallbackPath(name), path);
}

// The rows the Windows port layer is checked against too.
void TestPortDiscovery::sharedPortPaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    for (const LayerCases::PortPathCase& c : LayerCases::portPathCases)
        QTest::newRow(c.name) << QString::fromUtf8(c.name) << QString::fromUtf8(c.posixPath);
}

void TestPortDiscovery::sharedPortPaths()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(PortName::fallbackPath(name), path);
}

void TestPortDiscovery::bluetooth_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bluetooth");
    QTest::newRow("upper case") << "BLUETOOTH (COM4)" << true;
    QTest::newRow("lower case") << "standard serial over bluetooth link (COM9)" << true;
    QTest::newRow("linux") << "Bluetooth serial port (rfcomm0)" << true;
    QTest::newRow("usb") << "USB Serial Device (COM5)" << false;
}

void TestPortDiscovery::bluetooth()
{
    QFETCH(QString, name);
    QFETCH(bool, bluetooth);
    QCOMPARE(PortName::isBluetooth(name), bluetooth);
}

void TestPortDiscovery::detectCandidates_data()
{
    // "@" is a folder with two device files, ttyA and ttyB, and their stable names
    // by-id/usb-A and by-id/usb-B; ttyA is the one port the enumeration lists.
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QStringList>("stable");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QStringList>("tried");
    QTest::newRow("configured path first")
        << "@/ttyB" << QStringList() << QStringList() << QStringList({"@/ttyB", "@/ttyA"});
    QTest::newRow("configured friendly name: the listed port, once")
        << "Dev A (ttyA)" << QStringList() << QStringList() << QStringList({"@/ttyA"});
    QTest::newRow("configured port that is missing is still tried")
        << "/nonexistent/ttyQ" << QStringList() << QStringList()
        << QStringList({"/nonexistent/ttyQ", "@/ttyA"});
    QTest::newRow("stable name of a listed device left out")
        << "" << QStringList({"@/by-id/usb-A", "@/by-id/usb-B"}) << QStringList()
        << QStringList({"@/ttyA", "@/by-id/usb-B"});
    QTest::newRow("seen ports last, each device once")
        << "" << QStringList() << QStringList({"@/ttyB", "@/by-id/usb-B", "@/ttyA"})
        << QStringList({"@/ttyA", "@/ttyB"});
}

void TestPortDiscovery::detectCandidates()
{
    QFETCH(QString, configured);
    QFETCH(QStringList, stable);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, tried);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("by-id"));
    for (const char* name : {"ttyA", "ttyB"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(dir.filePath("ttyA"), dir.filePath("by-id/usb-A")));
    QVERIFY(QFile::link(dir.filePath("ttyB"), dir.filePath("by-id/usb-B")));
    const auto placed = [&dir](QStringList names) {
        for (QString& name : names)
            name.replace(u'@', dir.path());
        return names;
    };
    PortRecord listed;
    listed.portName = QStringLiteral("ttyA");
    listed.friendlyName = QStringLiteral("Dev A (ttyA)");
    listed.devicePath = dir.filePath("ttyA");
    QStringList paths;
    for (const PortRecord& port :
         ::detectCandidates(placed({configured}).first(), {listed}, placed(stable), placed(seen)))
        paths << port.devicePath;
    QCOMPARE(paths, placed(tried));
    // the stable names of a folder, as full paths
    QCOMPARE(stableDeviceNames(dir.filePath("by-id")), placed({"@/by-id/usb-A", "@/by-id/usb-B"}));
    QVERIFY(stableDeviceNames(dir.filePath("none")).isEmpty());
}

QTEST_APPLESS_MAIN(TestPortDiscovery)
#include "tst_portdiscovery.moc"
