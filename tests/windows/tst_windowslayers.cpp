// test-labels: windows wine
// The Windows layers, cross-built with mingw-w64, run under Wine: each check program
// (windows/*check.cpp) exercises one layer; this test starts them, plays the device with
// the emulator on a pseudo-terminal mapped to a COM port of the prefix, and takes the
// emulator's transcript as the evidence of what went over the line.
#include "support/confinedplant.h"
#include "support/emulatorprocess.h"
#include "support/layercases.h"
#include "support/x11session.h"
#include "wineprefix.h"

#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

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

bool waitForLine(QProcess& process, QByteArray* line, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!process.canReadLine()) {
        if (process.state() != QProcess::Running || timer.elapsed() > timeoutMs)
            return false;
        process.waitForReadyRead(100);
    }
    *line = process.readLine().trimmed();
    return true;
}

// What Wine's console of a terminal wrote, as text: it moves the cursor over blanks and
// hides it around each character.
QByteArray consoleText(const QByteArray& output)
{
    QString text = QString::fromUtf8(output);
    text.replace(QStringLiteral("\x1b[1C"), QStringLiteral(" "));
    text.replace(QRegularExpression(QStringLiteral("\x1b\\[[0-9;?]*[A-Za-z]")), QString());
    text.remove(QLatin1Char('\r'));
    return text.toUtf8();
}

} // namespace

class TestWindowsLayers : public QObject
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
    void releaseCheck_data();
    void releaseCheck();
    void priorityRaised();
    void secondInstanceRefused();
    void startupShortcut();
    void startupFolderNotWritable();
    void stopOnInterrupt();
    void stopSentThroughTheConsole_data();
    void stopSentThroughTheConsole();
    void hotplugRegistration_data();
    void hotplugRegistration();
    void hotplugMessages();
    void confinedOpen_data();
    void confinedOpen();
    void confinedWindowsNames_data();
    void confinedWindowsNames();
    void disposal_data();
    void disposal();
    void folderTakesChanges_data();
    void folderTakesChanges();
    void otherUsersFile();
    void nameCase();
    void listedNames();

private:
    bool startDevice(EmulatorProcess& device);
    bool otherUserReady();
    // The file at a path of the prefix's drive C made afresh (with `text`), or removed.
    bool freshFile(const QString& windowsPath, bool exists, const QByteArray& text);

    WinePrefix m_prefix;
    // For what only a user without root's rights shows.
    WinePrefix m_otherUser{QStringLiteral("nobody")};
    bool m_otherUserReady = false;
};

void TestWindowsLayers::initTestCase()
{
    QElapsedTimer timer;
    timer.start();
    QVERIFY2(m_prefix.create(), qPrintable(m_prefix.errorText()));
    qInfo("Wine prefix ready after %lld ms", timer.elapsed());
}

bool TestWindowsLayers::startDevice(EmulatorProcess& device)
{
    return device.start() && m_prefix.mapPort(comNumber, device.portPath());
}

void TestWindowsLayers::identityExchange_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("COM name beyond COM9") << comName;
    QTest::newRow("friendly name") << QStringLiteral("Emulated printer (%1)").arg(comName);
    QTest::newRow("device path") << QStringLiteral("\\\\.\\%1").arg(comName);
}

void TestWindowsLayers::identityExchange()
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

void TestWindowsLayers::readTimeOutOnASilentDevice()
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

void TestWindowsLayers::everyTableRate()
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

void TestWindowsLayers::secondOpenRefused()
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

void TestWindowsLayers::deviceGoneIsRemoval()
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

void TestWindowsLayers::namesThatReachNoPort()
{
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("serialcheck"), {QStringLiteral("names")}, &output) == 0,
             output.constData());
}

void TestWindowsLayers::closedPortDoesNothing()
{
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("serialcheck"), {QStringLiteral("closed")}, &output) == 0,
             output.constData());
}

void TestWindowsLayers::releaseCheck_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("whileHeld");
    QTest::newRow("nobody else") << QString() << true << QByteArray("released alone");
    QTest::newRow("a writer") << QStringLiteral("write") << true << QByteArray("held elsewhere");
    QTest::newRow("a reader") << QStringLiteral("read") << true << QByteArray("held alone");
    QTest::newRow("missing file") << QString() << false << QByteArray("unknown alone");
}

void TestWindowsLayers::releaseCheck()
{
    QFETCH(QString, holder);
    QFETCH(bool, exists);
    QFETCH(QByteArray, whileHeld);
    const QString path = QStringLiteral("C:\\commands\\%1.txt").arg(QTest::currentDataTag());
    QVERIFY(freshFile(path, exists, "S,1,______,_,__;\r\n"));
    QProcess other;
    if (!holder.isEmpty()) {
        m_prefix.prepare(other, QStringLiteral("releasecheck"),
                         {QStringLiteral("hold"), path, holder});
        other.start();
        QVERIFY(other.waitForStarted());
        QByteArray line;
        QVERIFY2(waitForLine(other, &line, 30000), other.readAllStandardError().constData());
        QCOMPARE(line, "holding");
    }
    QByteArray output;
    QCOMPARE(m_prefix.run(QStringLiteral("releasecheck"), {QStringLiteral("state"), path}, &output),
             0);
    QCOMPARE(output.trimmed(), whileHeld);
    if (holder.isEmpty())
        return;
    other.write("\n");
    QVERIFY(other.waitForFinished(30000));
    QCOMPARE(other.exitCode(), 0);
    QCOMPARE(m_prefix.run(QStringLiteral("releasecheck"), {QStringLiteral("state"), path}, &output),
             0);
    QCOMPARE(output.trimmed(), QByteArray("released alone"));
}

void TestWindowsLayers::priorityRaised()
{
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("prioritycheck"), {}, &output) == 0, output.constData());
}

// A further launch of the same key is refused and raises the call flag while the first
// runs; once the first is killed, its key is free, even while another process keeps the
// shared block (and the call flag the dead owner never took) alive.
void TestWindowsLayers::secondInstanceRefused()
{
    const QString key = QStringLiteral("{BEEFDEAD-0497-11d3-A180-00105A27FF05}");
    const QString otherKey = QStringLiteral("{BEEFDEAD-0497-11d3-A180-00105A27FF06}");
    const QString program = QStringLiteral("instancecheck");
    const QString launch = QStringLiteral("launch");
    QByteArray output;
    QByteArray line;
    auto start = [&](QProcess& process, const QString& mode, const QByteArray& says) {
        m_prefix.prepare(process, program, {mode, key});
        process.start();
        return process.waitForStarted() && waitForLine(process, &line, 30000) && line == says;
    };
    auto take = [&](QProcess& owner) {
        owner.write("take\n");
        return waitForLine(owner, &line, 30000) ? line : QByteArray();
    };

    QProcess first;
    QVERIFY2(start(first, QStringLiteral("hold"), "claimed"), line.constData());
    QCOMPARE(take(first), QByteArray("nocall"));
    QProcess keeper;
    QVERIFY2(start(keeper, QStringLiteral("attach"), "attached"), line.constData());

    QCOMPARE(m_prefix.run(program, {launch, key}, &output), 1);
    QCOMPARE(output.trimmed(), QByteArray("running"));
    QCOMPARE(m_prefix.run(program, {launch, otherKey}, &output), 0);
    QCOMPARE(take(first), QByteArray("call"));
    QCOMPARE(take(first), QByteArray("nocall"));
    QCOMPARE(m_prefix.run(program, {launch, key}, &output), 1);

    // Killed with the call flag raised: its mutex is left abandoned.
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QProcess next;
    QVERIFY2(start(next, QStringLiteral("hold"), "claimed"), line.constData());
    QCOMPARE(take(next), QByteArray("nocall"));
    QCOMPARE(m_prefix.run(program, {launch, key}, &output), 1);
    QCOMPARE(output.trimmed(), QByteArray("running"));
    next.kill();
    next.waitForFinished(10000);
    keeper.write("\n");
    QVERIFY(keeper.waitForFinished(10000));
}

void TestWindowsLayers::startupShortcut()
{
    QByteArray output;
    const int exitCode =
        m_prefix.run(QStringLiteral("autostartcheck"), {QStringLiteral("entries")}, &output);
    QVERIFY2(exitCode == 0, output.constData());
    // The shortcut it left is a shell link file: its header starts with its own size.
    const QList<QByteArray> lines = output.trimmed().split('\n');
    const QString left = QString::fromUtf8(lines.last().trimmed());
    QVERIFY2(left.endsWith(QLatin1String("\\Tillor3.lnk")), qPrintable(left));
    QFile link(m_prefix.unixPath(left));
    QVERIFY2(link.open(QIODevice::ReadOnly), qPrintable(link.fileName()));
    QCOMPARE(link.read(4), QByteArray("\x4C\0\0\0", 4));
}

void TestWindowsLayers::startupFolderNotWritable()
{
    QByteArray output;
    const int exitCode =
        m_prefix.run(QStringLiteral("autostartcheck"), {QStringLiteral("unwritable")}, &output);
    QVERIFY2(exitCode == 0, output.constData());
}

// Wine hands a SIGINT of the process to its console handlers as Ctrl+C, on a thread of
// their own, as Windows does: the stop is reported once, and a second changes nothing.
void TestWindowsLayers::stopOnInterrupt()
{
    QProcess check;
    m_prefix.prepare(check, QStringLiteral("stopcheck"), {QStringLiteral("wait")});
    check.start();
    QVERIFY(check.waitForStarted());
    QByteArray line;
    QVERIFY2(waitForLine(check, &line, 30000), check.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("watching"));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(::kill(pid_t(check.processId()), SIGINT), 0);
        QTest::qWait(100);
    }
    QVERIFY(check.waitForFinished(30000));
    QByteArray output = check.readAllStandardOutput();
    QVERIFY2(check.exitCode() == 0, (output + check.readAllStandardError()).constData());
    QCOMPARE(output.replace('\r', "").split('\n'),
             QList<QByteArray>({"stop Ctrl+C", "stopped", ""}));
}

void TestWindowsLayers::stopSentThroughTheConsole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QByteArray>("wineFault");
    QTest::addColumn<QByteArray>("faultOutput");
    // On a terminal Wine gives the programs a console of its own; without one the
    // console it makes cannot carry the requests.
    const QByteArray noTerminal("Wine's console of a program without a terminal refuses "
                                "GenerateConsoleCtrlEvent (error 12)");
    const QByteArray noBreak("Wine's GenerateConsoleCtrlEvent sends no Ctrl+Break (error 6)");
    const QByteArray notSent("not sent: error ");
    QTest::newRow("Ctrl+C on a terminal")
        << QStringLiteral("c") << true << QByteArray() << QByteArray();
    QTest::newRow("Ctrl+C without a terminal")
        << QStringLiteral("c") << false << noTerminal << notSent + "12";
    QTest::newRow("Ctrl+Break to its group")
        << QStringLiteral("break") << true << noBreak << notSent + "6";
    QTest::newRow("Ctrl+Break to the console")
        << QStringLiteral("break-console") << true << noBreak << notSent + "6";
    QTest::newRow("Ctrl+Break without a terminal")
        << QStringLiteral("break") << false << noTerminal << notSent + "12";
}

// Another Windows process sends the request with GenerateConsoleCtrlEvent; the check
// program tells whether the stop came once.
void TestWindowsLayers::stopSentThroughTheConsole()
{
    QFETCH(QString, kind);
    QFETCH(bool, terminal);
    QFETCH(QByteArray, wineFault);
    QFETCH(QByteArray, faultOutput);
    QProcess check;
    m_prefix.prepare(check, QStringLiteral("stopcheck"), {QStringLiteral("send"), kind});
    if (terminal) {
        // script(1) runs it on a pseudo-terminal and passes its exit code on.
        QStringList words{check.program()};
        words += check.arguments();
        for (QString& word : words)
            word = QLatin1Char('\'') + word + QLatin1Char('\'');
        check.setArguments(
            {QStringLiteral("-qec"), words.join(QLatin1Char(' ')), QStringLiteral("/dev/null")});
        check.setProgram(QStringLiteral("script"));
    }
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start();
    QVERIFY(check.waitForStarted());
    QVERIFY(check.waitForFinished(60000));
    const QByteArray output = consoleText(check.readAll());
    qInfo("%s", output.trimmed().constData());
    if (!wineFault.isEmpty()) {
        // Failed for the known reason, not another; the console wraps long lines.
        QVERIFY2(QByteArray(output).replace('\n', "").contains(faultOutput), output.constData());
        QEXPECT_FAIL("", wineFault.constData(), Abort);
    }
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             output.constData());
}

void TestWindowsLayers::hotplugRegistration_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QByteArray>("window");
    // Ports are announced only to top-level windows; without a display Wine makes none,
    // and the watcher does with a message-only window.
    QTest::newRow("a display") << true << QByteArray("registered, top-level window");
    QTest::newRow("no display") << false << QByteArray("registered, message-only window");
}

void TestWindowsLayers::hotplugRegistration()
{
    QFETCH(bool, display);
    QFETCH(QByteArray, window);
    // The desktop of a prefix is made by its first program, with or without a display:
    // the display gets a prefix of its own, made on it.
    X11Session session;
    WinePrefix onDisplay;
    const WinePrefix* prefix = &m_prefix;
    if (display) {
        QString error;
        QVERIFY2(session.start(false, &error), qPrintable(error));
        onDisplay.setDisplay(session.display());
        QVERIFY2(onDisplay.create(), qPrintable(onDisplay.errorText()));
        prefix = &onDisplay;
    }
    QByteArray output;
    const int exitCode =
        prefix->run(QStringLiteral("hotplugcheck"), {QStringLiteral("register")}, &output);
    QVERIFY2(exitCode == 0, output.constData());
    QCOMPARE(output.trimmed(), window);
}

void TestWindowsLayers::hotplugMessages()
{
    QByteArray output;
    const int exitCode =
        m_prefix.run(QStringLiteral("hotplugcheck"), {QStringLiteral("messages")}, &output);
    QVERIFY2(exitCode == 0, output.constData());
    QVERIFY2(output.trimmed().endsWith("others"), output.constData());
}

bool TestWindowsLayers::freshFile(const QString& windowsPath, bool exists, const QByteArray& text)
{
    const QString unixPath = m_prefix.unixPath(windowsPath);
    if (!QDir().mkpath(QFileInfo(unixPath).absolutePath()))
        return false;
    QFile::remove(unixPath);
    QFile file(unixPath);
    return !exists || (file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
}

bool TestWindowsLayers::otherUserReady()
{
    if (!m_otherUserReady)
        m_otherUserReady = m_otherUser.create();
    return m_otherUserReady;
}

void TestWindowsLayers::confinedOpen_data()
{
    QTest::addColumn<int>("index");
    int index = 0;
    for (const LayerCases::ConfinedOpenCase& c : LayerCases::confinedOpenCases)
        QTest::newRow(c.name) << index++;
}

// What is planted comes from the Unix side of the prefix's drive; the output names the
// reason of each refusal, which shows how Wine met it.
void TestWindowsLayers::confinedOpen()
{
    QFETCH(int, index);
    const LayerCases::ConfinedOpenCase& c = LayerCases::confinedOpenCases[index];
    const QString folder = QStringLiteral("C:\\confined\\export");
    const QString unixFolder = m_prefix.unixPath(folder);
    const QString outside = m_prefix.unixPath(QStringLiteral("C:\\confined\\outside"));
    QVERIFY(ConfinedPlant::plant(c, unixFolder, outside));
    QByteArray output;
    const int exitCode =
        m_prefix.run(QStringLiteral("confinedcheck"),
                     {QStringLiteral("open"), folder, QString::fromLatin1(c.fileName),
                      c.forWriting ? QStringLiteral("write") : QStringLiteral("read")},
                     &output);
    QVERIFY2(exitCode == 0, output.constData());
    output = output.trimmed();
    const bool opened = output.startsWith("opened ");
    QVERIFY2(opened || output.startsWith("refused: "), output.constData());
    qInfo("%s", output.constData());
    if (opened && !c.forWriting)
        QCOMPARE(output.mid(7), QByteArray(ConfinedPlant::plantedText));
    const QString wrong = ConfinedPlant::wrongAfter(c, unixFolder, outside, opened);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral(": ") + output));
}

void TestWindowsLayers::confinedWindowsNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("device name") << QStringLiteral("NUL");
    QTest::newRow("a stream of a file") << QStringLiteral("ejt.txt:hidden");
    QTest::newRow("up and out") << QStringLiteral("..\\outside\\target");
    QTest::newRow("up and out, forward") << QStringLiteral("../outside/target");
    QTest::newRow("a sub-folder") << QStringLiteral("sub\\ejt.txt");
    QTest::newRow("a whole path") << QStringLiteral("C:\\confined\\outside\\target");
}

// Names that are more than one name on Windows: refused, nothing made or changed.
void TestWindowsLayers::confinedWindowsNames()
{
    QFETCH(QString, name);
    const LayerCases::ConfinedOpenCase nothing = {"", "ejt.txt", LayerCases::Planted::Nothing, true,
                                                  false};
    const QString folder = QStringLiteral("C:\\confined\\export");
    const QString unixFolder = m_prefix.unixPath(folder);
    const QString outside = m_prefix.unixPath(QStringLiteral("C:\\confined\\outside"));
    QVERIFY(ConfinedPlant::plant(nothing, unixFolder, outside));
    QVERIFY(QDir().mkpath(unixFolder + QStringLiteral("/sub")));
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("confinedcheck"),
                          {QStringLiteral("open"), folder, name, QStringLiteral("write")},
                          &output) == 0,
             output.constData());
    QVERIFY2(output.startsWith("refused: "), output.constData());
    qInfo("%s", output.trimmed().constData());
    QCOMPARE(QDir(unixFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("sub")});
    QCOMPARE(QDir(unixFolder + QStringLiteral("/sub")).entryList(QDir::NoDotAndDotDot),
             QStringList());
    const QString wrong = ConfinedPlant::wrongAfter(nothing, unixFolder, outside, false);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestWindowsLayers::disposal_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("outcome");
    QTest::newRow("a file") << true << 0644 << QString() << QByteArray("possible deleted");
    QTest::newRow("read-only attribute")
        << true << 0644 << QStringLiteral("readonly") << QByteArray("read-only kept");
    // Wine shows a file without write bits as read-only.
    QTest::newRow("no write bits") << true << 0444 << QString() << QByteArray("read-only kept");
    QTest::newRow("missing file") << false << 0644 << QString()
                                  << QByteArray("unexaminable absent");
}

// The verdict on a command file, then the deletion it foretells.
void TestWindowsLayers::disposal()
{
    QFETCH(bool, exists);
    QFETCH(int, mode);
    QFETCH(QString, option);
    QFETCH(QByteArray, outcome);
    const QString path = QStringLiteral("C:\\disposal\\%1.txt").arg(QTest::currentDataTag());
    const QString unixPath = m_prefix.unixPath(path);
    QVERIFY(freshFile(path, exists, QByteArray()));
    if (exists)
        QCOMPARE(::chmod(QFile::encodeName(unixPath).constData(), mode_t(mode)), 0);
    QStringList arguments{QStringLiteral("remove"), path};
    if (!option.isEmpty())
        arguments << option;
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("disposalcheck"), arguments, &output) == 0,
             output.constData());
    QCOMPARE(output.trimmed(), outcome);
    QCOMPARE(QFile::exists(unixPath), exists && !outcome.endsWith("deleted"));
}

void TestWindowsLayers::folderTakesChanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("takes");
    for (const LayerCases::FolderChangeCase& c : LayerCases::folderChangeCases)
        QTest::newRow(c.name) << int(c.kind) << c.takesChanges;
}

// Root passes every check of Unix rights, so the folder without write access is looked at
// by another user in a prefix of that user's own.
void TestWindowsLayers::folderTakesChanges()
{
    QFETCH(int, kind);
    QFETCH(bool, takes);
    const bool otherUser =
        LayerCases::FolderKind(kind) == LayerCases::FolderKind::WithoutWriteAccess;
    if (otherUser)
        QVERIFY2(otherUserReady(), qPrintable(m_otherUser.errorText()));
    const WinePrefix& prefix = otherUser ? m_otherUser : m_prefix;
    const QString folder = QStringLiteral("C:\\folders\\kind%1").arg(kind);
    const QString unixFolder = prefix.unixPath(folder);
    QVERIFY(QDir(unixFolder).removeRecursively());
    QFile::remove(unixFolder);
    QVERIFY(QDir().mkpath(QFileInfo(unixFolder).absolutePath()));
    switch (LayerCases::FolderKind(kind)) {
    case LayerCases::FolderKind::Writable:
        QVERIFY(QDir().mkpath(unixFolder));
        break;
    case LayerCases::FolderKind::Missing:
        break;
    case LayerCases::FolderKind::AFile: {
        QFile file(unixFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    case LayerCases::FolderKind::WithoutWriteAccess:
        // Made by root, who keeps the right to write in it.
        QVERIFY(QDir().mkpath(unixFolder));
        QCOMPARE(::chmod(QFile::encodeName(unixFolder).constData(), 0755), 0);
        break;
    }
    QByteArray output;
    QVERIFY2(prefix.run(QStringLiteral("disposalcheck"), {QStringLiteral("folder"), folder},
                        &output) == 0,
             output.constData());
    QCOMPARE(output.trimmed(), takes ? QByteArray("takes") : QByteArray("refuses"));
}

// Another user's file in that user's folder, looked at by a user who may not delete there.
void TestWindowsLayers::otherUsersFile()
{
    QVERIFY2(otherUserReady(), qPrintable(m_otherUser.errorText()));
    const QString own = QStringLiteral("C:\\users-files\\own.txt");
    const QString root = QStringLiteral("C:\\roots-files\\root.txt");
    for (const QString& path : {own, root}) {
        const QString unixPath = m_otherUser.unixPath(path);
        QVERIFY(QDir().mkpath(QFileInfo(unixPath).absolutePath()));
        QFile file(unixPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const passwd* entry = ::getpwnam("nobody");
    QVERIFY(entry);
    const QByteArray ownUnix = QFile::encodeName(m_otherUser.unixPath(own));
    QCOMPARE(::chown(QFileInfo(QString::fromLocal8Bit(ownUnix)).absolutePath().toLocal8Bit(),
                     entry->pw_uid, entry->pw_gid),
             0);
    QCOMPARE(::chown(ownUnix.constData(), entry->pw_uid, entry->pw_gid), 0);
    QByteArray output;
    QVERIFY2(m_otherUser.run(QStringLiteral("disposalcheck"), {QStringLiteral("remove"), own},
                             &output) == 0,
             output.constData());
    QCOMPARE(output.trimmed(), QByteArray("possible deleted"));
    QVERIFY2(m_otherUser.run(QStringLiteral("disposalcheck"), {QStringLiteral("remove"), root},
                             &output) == 0,
             output.constData());
    qInfo("%s", output.trimmed().constData());
    QVERIFY(QFile::exists(m_otherUser.unixPath(root)));
    QEXPECT_FAIL("",
                 "Wine grants DELETE whatever the Unix folder allows, and its DeleteFileW "
                 "reports success while the file stays",
                 Continue);
    QCOMPARE(output.trimmed(), QByteArray("no delete right kept"));
}

void TestWindowsLayers::nameCase()
{
    QVERIFY(QDir().mkpath(m_prefix.unixPath(QStringLiteral("C:\\names"))));
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("namescheck"),
                          {QStringLiteral("case"), QStringLiteral("C:\\names")}, &output) == 0,
             output.constData());
    QCOMPARE(output.trimmed(), QByteArray("case-insensitive"));
}

// Every name the listing shows opens under that name, also one whose Unix bytes are not
// UTF-8; none is given for the byte check.
void TestWindowsLayers::listedNames()
{
    const QByteArray folder = QFile::encodeName(m_prefix.unixPath(QStringLiteral("C:\\listed")));
    QVERIFY(QDir().mkpath(QString::fromLocal8Bit(folder)));
    for (const QByteArray& name : {QByteArray("plain.txt"), QByteArray("s\xc3\xa4l\xc3\xa9.txt"),
                                   QByteArray("sale\xff.txt")}) {
        QFile file;
        QVERIFY(file.open(::fopen((folder + '/' + name).constData(), "w"), QIODevice::WriteOnly,
                          QFileDevice::AutoCloseHandle));
    }
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("namescheck"),
                          {QStringLiteral("list"), QStringLiteral("C:\\listed")}, &output) == 0,
             output.constData());
    output.replace('\r', "");
    qInfo("%s", output.trimmed().replace('\n', "; ").constData());
    const QList<QByteArray> lines = output.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    for (const QByteArray& line : lines)
        QVERIFY2(line.trimmed().endsWith(" opens"), line.constData());
    QCOMPARE(::unlink((folder + "/sale\xff.txt").constData()), 0);
}

QTEST_GUILESS_MAIN(TestWindowsLayers)
#include "tst_windowslayers.moc"
