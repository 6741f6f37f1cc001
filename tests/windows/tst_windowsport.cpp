// test-labels: windows wine
// The serial port layer, cross-built with mingw-w64, run under Wine: the check program
// (windows/serialcheck.cpp) talks to the emulator on a pseudo-terminal mapped to a COM
// port of the prefix, and the emulator's transcript is the evidence of what went over
// the line.
#include "support/emulatorprocess.h"
#include "wineprefix.h"
#include "winetest.h"

#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using WineTest::waitForLine;

namespace {

// Wine's device manager points COM1 and up at the machine's own serial ports (ttyS*,
// ttyUSB*, ttyACM*) each time it starts, and would take such a mapping back: the tests
// use a number far above any machine's count.
constexpr int comNumber = 201;
const QString comName = QStringLiteral("COM201");

// The identity command as the check program sends it: SEQ 0x20, CMD 0x5A, no data.
const QByteArray identityFrame("\x01\x24\x20\x5A\x05\x30\x30\x3A\x33\x03", 10);

struct Rate
{
    int baud;
    speed_t speed;
};

constexpr Rate rates[] = {
    {300, B300},   {600, B600},     {1200, B1200},   {2400, B2400},   {4800, B4800},
    {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
};

// The line speed the host side of the terminal is set to.
int terminalBaud(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    termios tio{};
    const bool ok = ::tcgetattr(fd, &tio) == 0;
    ::close(fd);
    if (!ok)
        return -1;
    for (const Rate& rate : rates) {
        if (cfgetospeed(&tio) == rate.speed)
            return rate.baud;
    }
    return 0;
}

bool setTerminalBaud(const QString& path, speed_t speed)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    termios tio{};
    const bool ok = ::tcgetattr(fd, &tio) == 0 && ::cfsetspeed(&tio, speed) == 0 &&
                    ::tcsetattr(fd, TCSANOW, &tio) == 0;
    ::close(fd);
    return ok;
}

} // namespace

class TestWindowsPort : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identityExchange_data();
    void identityExchange();
    void readTimeOutOnASilentDevice();
    void everyTableRate();
    void secondOpenRefused();
    void deviceGoneIsRemoval();
    void namesThatReachNoPort();
    void closedPortDoesNothing();

private:
    bool startDevice(EmulatorProcess& device);

    WinePrefix m_prefix;
};

void TestWindowsPort::initTestCase()
{
    QVERIFY2(WineTest::createPrefix(m_prefix), qPrintable(m_prefix.errorText()));
}

bool TestWindowsPort::startDevice(EmulatorProcess& device)
{
    return device.start() && m_prefix.mapPort(comNumber, device.portPath());
}

void TestWindowsPort::identityExchange_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("COM name beyond COM9") << comName;
    QTest::newRow("friendly name") << QStringLiteral("Emulated printer (%1)").arg(comName);
    QTest::newRow("device path") << QStringLiteral("\\\\.\\%1").arg(comName);
}

void TestWindowsPort::identityExchange()
{
    QFETCH(QString, name);
    EmulatorProcess device;
    QVERIFY2(startDevice(device), device.errorOutput().constData());
    QByteArray output;
    const int exitCode =
        m_prefix.run(QStringLiteral("serialcheck"), {QStringLiteral("identity"), name}, &output);
    QVERIFY2(exitCode == 0, output.constData());
    // The second was asked only to be drained away.
    const QList<EmulatorProcess::Command> commands = device.received();
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands.first().raw, identityFrame);
    const QList<QByteArray> answers = device.sent();
    QCOMPARE(answers.size(), 2);
    QVERIFY2(output.contains("answer " + answers.first().toHex().toUpper()), output.constData());
}

void TestWindowsPort::readTimeOutOnASilentDevice()
{
    EmulatorProcess device;
    QVERIFY2(startDevice(device), device.errorOutput().constData());
    QByteArray output;
    QCOMPARE(
        m_prefix.run(QStringLiteral("serialcheck"), {QStringLiteral("timeouts"), comName}, &output),
        0);
    qInfo("%s", output.replace('\r', "").constData());
    QVERIFY(device.transcript().isEmpty());
}

void TestWindowsPort::everyTableRate()
{
    EmulatorProcess device;
    QVERIFY2(startDevice(device), device.errorOutput().constData());
    // The rate the port had before; an orderly close puts it back.
    QVERIFY(setTerminalBaud(device.portPath(), B4800));
    QProcess check;
    m_prefix.prepare(check, QStringLiteral("serialcheck"), {QStringLiteral("bauds"), comName});
    check.start();
    QVERIFY(check.waitForStarted());
    for (const Rate& rate : rates) {
        QByteArray line;
        QVERIFY2(waitForLine(check, &line, 30000), check.readAllStandardError().constData());
        QCOMPARE(line, "rate " + QByteArray::number(rate.baud));
        QCOMPARE(terminalBaud(device.portPath()), rate.baud);
        check.write("\n");
    }
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.exitCode(), 0);
    QCOMPARE(terminalBaud(device.portPath()), 4800);
}

void TestWindowsPort::secondOpenRefused()
{
    EmulatorProcess device;
    QVERIFY2(startDevice(device), device.errorOutput().constData());
    QByteArray output;
    const int exitCode =
        m_prefix.run(QStringLiteral("serialcheck"), {QStringLiteral("second"), comName}, &output);
    // The check program ends with 4 when the second open got through.
    QEXPECT_FAIL("", "Wine lets a second CreateFile without sharing open the same COM port", Abort);
    QVERIFY2(exitCode == 0, output.constData());
}

void TestWindowsPort::deviceGoneIsRemoval()
{
    EmulatorProcess device;
    QVERIFY2(startDevice(device), device.errorOutput().constData());
    QProcess check;
    m_prefix.prepare(check, QStringLiteral("serialcheck"), {QStringLiteral("removal"), comName});
    check.start();
    QVERIFY(check.waitForStarted());
    QByteArray line;
    QVERIFY2(waitForLine(check, &line, 30000), check.readAllStandardError().constData());
    QCOMPARE(line, "open");
    // Ended while the program waits in a read.
    QTest::qWait(300);
    device.stop();
    QVERIFY(check.waitForFinished(20000));
    const QByteArray output = check.readAllStandardOutput();
    QVERIFY2(check.exitCode() == 0, (output + check.readAllStandardError()).constData());
    QVERIFY2(output.startsWith("removed"), output.constData());
    qInfo("%s", output.trimmed().constData());
}

void TestWindowsPort::namesThatReachNoPort()
{
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("serialcheck"), {QStringLiteral("names")}, &output) == 0,
             output.constData());
}

void TestWindowsPort::closedPortDoesNothing()
{
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("serialcheck"), {QStringLiteral("closed")}, &output) == 0,
             output.constData());
}

QTEST_GUILESS_MAIN(TestWindowsPort)
#include "tst_windowsport.moc"
