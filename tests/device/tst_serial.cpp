#include "device/serial.h"
#include "support/layercases.h"

#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// A pseudo-terminal pair: the test plays the device on the master side.
struct PtyPair
{
    int master = -1;
    int slave = -1;
    std::string path;

    bool open()
    {
        char name[128] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return false;
        path = name;
        return true;
    }
    void closeMaster()
    {
        if (master >= 0)
            ::close(master);
        master = -1;
    }
    ~PtyPair()
    {
        closeMaster();
        if (slave >= 0)
            ::close(slave);
    }
    termios slaveSettings() const
    {
        termios t{};
        ::tcgetattr(slave, &t);
        return t;
    }
};

} // namespace

class TestSerial : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rawModeAtOpen();
    void configure_data();
    void configure();
    void restoresSettingsOnOrderlyClose_data();
    void restoresSettingsOnOrderlyClose();
    void secondOpenRefused();
    void exclusiveUseEndsWithTheOwner_data();
    void exclusiveUseEndsWithTheOwner();
    void openFailures_data();
    void openFailures();
    void readsWritesAndTimesOut();
    void readTimeOut_data();
    void readTimeOut();
    void hangUpIsRemoval();
    void closedPortDoesNothing();
    void baudIndex_data();
    void baudIndex();
};

void TestSerial::rawModeAtOpen()
{
    PtyPair pty;
    QVERIFY(pty.open());
    Serial port;
    QVERIFY2(port.openDevice(pty.path), Serial::errorText(port.lastError()).c_str());
    const termios t = pty.slaveSettings();
    QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    QCOMPARE(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
    QCOMPARE(t.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
    QCOMPARE(t.c_iflag & (IXON | IXOFF | ICRNL), tcflag_t(0));
    QCOMPARE(t.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(cfgetospeed(&t), speed_t(B19200));
    port.closeDevice(true);
}

void TestSerial::configure_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("cflags");
    QTest::newRow("9600 8N1") << 9600 << 8 << 1 << 0 << int(B9600) << int(CS8);
    QTest::newRow("115200 8N1") << 115200 << 8 << 1 << 0 << int(B115200) << int(CS8);
    // A pseudo-terminal keeps neither parity nor 7 data bits: only stop bits can be seen.
    QTest::newRow("300 8N2") << 300 << 8 << 2 << 0 << int(B300) << int(CS8 | CSTOPB);
    QTest::newRow("rate outside the table") << 14400 << 8 << 1 << 0 << int(B19200) << int(CS8);
}

void TestSerial::configure()
{
    QFETCH(int, baud);
    QFETCH(int, dataBits);
    QFETCH(int, stopBits);
    QFETCH(int, parity);
    QFETCH(int, speed);
    QFETCH(int, cflags);
    PtyPair pty;
    QVERIFY(pty.open());
    Serial port;
    QVERIFY(port.openDevice(pty.path));
    QVERIFY(port.configure(baud, dataBits, stopBits, parity));
    const termios t = pty.slaveSettings();
    QCOMPARE(int(cfgetispeed(&t)), speed);
    QCOMPARE(int(t.c_cflag & (CSIZE | PARENB | PARODD | CSTOPB)), cflags);
    port.closeDevice(true);
}

void TestSerial::restoresSettingsOnOrderlyClose_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("orderly close") << true;
    QTest::newRow("close after removal") << false;
}

void TestSerial::restoresSettingsOnOrderlyClose()
{
    QFETCH(bool, restore);
    PtyPair pty;
    QVERIFY(pty.open());
    termios before = pty.slaveSettings();
    before.c_lflag |= ICANON | ECHO;
    cfsetspeed(&before, B4800);
    QCOMPARE(::tcsetattr(pty.slave, TCSANOW, &before), 0);

    Serial port;
    QVERIFY(port.openDevice(pty.path));
    QVERIFY(port.configure(9600, 8, 1, 0));
    port.closeDevice(restore);
    QVERIFY(!port.isDeviceOpen());
    const termios after = pty.slaveSettings();
    if (restore) {
        QCOMPARE(cfgetospeed(&after), speed_t(B4800));
        QCOMPARE(after.c_lflag & (ICANON | ECHO), tcflag_t(ICANON | ECHO));
    } else {
        QCOMPARE(cfgetospeed(&after), speed_t(B9600));
        QCOMPARE(after.c_lflag & ICANON, tcflag_t(0));
    }
}

void TestSerial::secondOpenRefused()
{
    PtyPair pty;
    QVERIFY(pty.open());
    Serial first;
    QVERIFY(first.openDevice(pty.path));
    Serial second;
    QVERIFY(!second.openDevice(pty.path));
    QCOMPARE(second.lastError(), EBUSY);
    QVERIFY(!Serial::errorText(second.lastError()).empty());
    QVERIFY(!second.isDeviceOpen());
    // The first owner keeps a working port.
    QVERIFY(first.writeBytes("x", 1));
    first.closeDevice(true);
    QVERIFY2(second.openDevice(pty.path), "free again after the owner closed it");
    second.closeDevice(true);
}

void TestSerial::exclusiveUseEndsWithTheOwner_data()
{
    QTest::addColumn<int>("ending");
    QTest::newRow("orderly close") << 0;
    QTest::newRow("close after removal") << 1;
    QTest::newRow("destroyed while open") << 2;
}

void TestSerial::exclusiveUseEndsWithTheOwner()
{
    QFETCH(int, ending);
    PtyPair pty;
    QVERIFY(pty.open());
    int exclusive = 0;
    {
        Serial port;
        QVERIFY(port.openDevice(pty.path));
        QCOMPARE(::ioctl(pty.slave, TIOCGEXCL, &exclusive), 0);
        QCOMPARE(exclusive, 1);
        if (ending < 2)
            port.closeDevice(ending == 0);
    }
    // A terminal left exclusive refuses every later open by an ordinary user.
    QCOMPARE(::ioctl(pty.slave, TIOCGEXCL, &exclusive), 0);
    QCOMPARE(exclusive, 0);
}

void TestSerial::openFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    QTest::newRow("missing") << QStringLiteral("/dev/tillor-no-such-port") << int(ENOENT);
    QTest::newRow("not a terminal") << QStringLiteral("/dev/null") << int(ENOTTY);
    QTest::newRow("a folder") << QStringLiteral("/dev") << int(EISDIR);
}

void TestSerial::openFailures()
{
    QFETCH(QString, path);
    QFETCH(int, error);
    Serial port;
    QVERIFY(!port.openDevice(path.toStdString()));
    QCOMPARE(port.lastError(), error);
    QVERIFY(!port.isDeviceOpen());
}

void TestSerial::readsWritesAndTimesOut()
{
    PtyPair pty;
    QVERIFY(pty.open());
    Serial port;
    QVERIFY(port.openDevice(pty.path));
    char buffer[16] = {};
    QCOMPARE(port.readBytes(buffer, 1, 50), 0);
    QVERIFY(!port.deviceRemoved());

    QCOMPARE(::write(pty.master, "\x16\x01xy", 4), ssize_t(4));
    QCOMPARE(port.readBytes(buffer, 1, 1000), 1);
    QCOMPARE(buffer[0], '\x16');
    QCOMPARE(port.readBytes(buffer, 8, 1000), 3);
    QCOMPARE(QByteArray(buffer, 3), QByteArray("\x01xy"));

    // Bytes arriving while another thread waits: the port belongs to no thread.
    std::thread writer([&] {
        ::usleep(50 * 1000);
        (void)::write(pty.master, "z", 1);
    });
    int got = 0;
    std::thread reader([&] { got = port.readBytes(buffer, 1, 2000); });
    reader.join();
    writer.join();
    QCOMPARE(got, 1);
    QCOMPARE(buffer[0], 'z');

    QVERIFY(port.writeBytes("\x01\x24\x20\x5A\x05", 5));
    char seen[8] = {};
    QCOMPARE(::read(pty.master, seen, sizeof seen), ssize_t(5));
    QCOMPARE(QByteArray(seen, 5), QByteArray("\x01\x24\x20\x5A\x05"));

    QCOMPARE(::write(pty.master, "abc", 3), ssize_t(3));
    QTest::qWait(20);
    QVERIFY(port.drainInput());
    QCOMPARE(port.readBytes(buffer, 1, 20), 0);
    port.closeDevice(true);
}

void TestSerial::readTimeOut_data()
{
    QTest::addColumn<int>("timeoutMs");
    for (const LayerCases::ReadTimeoutCase& c : LayerCases::readTimeoutCases)
        QTest::newRow(c.name) << c.timeoutMs;
}

void TestSerial::readTimeOut()
{
    QFETCH(int, timeoutMs);
    PtyPair pty;
    QVERIFY(pty.open());
    Serial port;
    QVERIFY(port.openDevice(pty.path));
    char byte = 0;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(port.readBytes(&byte, 1, timeoutMs), 0);
    const qint64 took = timer.elapsed();
    QVERIFY2(took >= timeoutMs - LayerCases::readTimeoutEarlyMs, QByteArray::number(took));
    QVERIFY2(took <= timeoutMs + LayerCases::readTimeoutLateMs, QByteArray::number(took));
    QVERIFY(!port.deviceRemoved());
}

void TestSerial::hangUpIsRemoval()
{
    PtyPair pty;
    QVERIFY(pty.open());
    Serial port;
    QVERIFY(port.openDevice(pty.path));
    ::close(pty.slave);
    pty.slave = -1;
    pty.closeMaster();
    char byte = 0;
    QCOMPARE(port.readBytes(&byte, 1, 1000), 0);
    QVERIFY(port.deviceRemoved());
    port.closeDevice(false);
    QVERIFY(!port.isDeviceOpen());
}

void TestSerial::closedPortDoesNothing()
{
    Serial port;
    char byte = 0;
    QVERIFY(!port.isDeviceOpen());
    QCOMPARE(port.readBytes(&byte, 1, 10), 0);
    QVERIFY(!port.writeBytes("x", 1));
    QVERIFY(!port.purge());
    QVERIFY(!port.drainInput());
    QVERIFY(!port.configure(9600, 8, 1, 0));
    port.closeDevice(true);
}

void TestSerial::baudIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("baud");
    for (const LayerCases::BaudIndexCase& c : LayerCases::baudIndexCases)
        QTest::newRow(c.name) << c.index << c.baud;
}

void TestSerial::baudIndex()
{
    QFETCH(int, index);
    QFETCH(int, baud);
    QCOMPARE(Serial::baudForIndex(index), baud);
}

QTEST_GUILESS_MAIN(TestSerial)
#include "tst_serial.moc"
