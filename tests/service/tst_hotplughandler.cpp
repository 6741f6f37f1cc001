// test-labels: udev
#include "device/wserial.h"
#include "protocol/resultcode.h"
#include "service/headlesshost.h"
#include "service/hotplughandler.h"
#include "service/outputthread.h"
#include "settings/appsettings.h"
#include "settings/settingssource.h"
#include "support/emulatorprocess.h"
#include "support/fakehotplugwatcher.h"
#include "support/inprocessservice.h"
#include "support/keyedpost.h"
#include "support/linkhost.h"
#include "testbed/usbtestbed.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

namespace {

const QString arrivalLine = QStringLiteral("winEvent DEVICEARRIVAL: VID_0483...");
const QString removalLine = QStringLiteral("winEvent DEVICEREMOVECOMPLETE: VID_0483...");

HotplugEvent knownEvent(HotplugEvent::Action action, const QString& node)
{
    HotplugEvent event;
    event.action = action;
    event.node = node;
    event.hasUsbIds = true;
    event.vendorId = 0x0483;
    event.productId = 0x5740;
    return event;
}

// What a handler asked its owner to do.
struct Calls
{
    QStringList log;
    int refreshes = 0;
    int reopens = 0;
    int listings = 0;
    bool running = false;
    bool listed = true;

    HotplugHandler::Hooks hooks(const QString& node)
    {
        HotplugHandler::Hooks h;
        h.log = [this](const QString& text) { log << text; };
        h.serviceRunning = [this]() { return running; };
        h.refreshPortList = [this]() { ++refreshes; };
        h.reopenPort = [this]() { ++reopens; };
        h.ports = [this, node]() {
            ++listings;
            PortRecord port;
            port.devicePath = node;
            return listed ? QList<PortRecord>{port} : QList<PortRecord>{};
        };
        return h;
    }
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHotplugHandler : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void removalEndsWait_data();
    void removalEndsWait();
    void removalInsideAReceipt_data();
    void removalInsideAReceipt();
    void otherDevicesChangeNothing();
    void arrival_data();
    void arrival();
    void arrivalWaitsForItsPort();
    void stormOfEvents();
    void exceptionsAreLogged_data();
    void exceptionsAreLogged();
    void noHotplugIsLoggedOnce();
    void headlessReopensThroughStableName();

private:
    AppSettings& settings = AppSettings::instance();
};

void TestHotplugHandler::init()
{
    qRegisterMetaType<HotplugEvent>();
    settings = AppSettings();
    settings.ScanTime = 100;
    settings.BaudIndex = 6;
}

void TestHotplugHandler::removalEndsWait_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("known");
    QTest::newRow("0483:5740") << "0483"
                               << "5740" << true;
    QTest::newRow("058f:9720") << "058f"
                               << "9720" << true;
    // Any USB serial device the link has open, not only the known ones.
    QTest::newRow("1a86:7523") << "1a86"
                               << "7523" << false;
}

// The output thread waits for an answer that the device never sends; unplugging the
// device behind the terminal the link opened ends that wait with 215.
void TestHotplugHandler::removalEndsWait()
{
    QFETCH(QString, vendor);
    QFETCH(QString, product);
    QFETCH(bool, known);

    UsbTestbed testbed;
    QVERIFY2(testbed.isMocked(), "run with the umockdev preload library");
    EmulatorProcess emulator;
    QVERIFY2(emulator.start(), emulator.errorOutput().constData());
    settings.PortName = emulator.portPath();

    LinkHost host;
    const SettingsSource source(settings);
    OutputThread thread(host, source);
    thread.start();
    QTRY_VERIFY(thread.isPausedAndIdle());
    QVERIFY(openOnSettingsPort(host.link));

    const std::unique_ptr<HotplugWatcher> watcher = HotplugWatcher::createSystemWatcher();
    Calls calls;
    HotplugHandler handler(*watcher, host.link, source, calls.hooks(emulator.portPath()),
                           QStringLiteral("test"));
    const QString tty = testbed.plug({QStringLiteral("ttyACM0"),
                                      vendor,
                                      product,
                                      emulator.portPath(),
                                      {},
                                      QStringLiteral("F1"),
                                      {}});
    if (known)
        QTRY_COMPARE(calls.refreshes, 1);
    calls.log.clear();

    bool ok = false;
    emulator.control("lose cmd=90 count=3", &ok);
    QVERIFY(ok);
    thread.postRequest(90, QByteArray());
    QTRY_COMPARE(emulator.received(90).size(), 1);
    QElapsedTimer timer;
    timer.start();
    testbed.unplug(tty);
    QTRY_VERIFY_WITH_TIMEOUT(!thread.requestPending(), 5000);
    qInfo("removal to the end of the exchange: %lld ms", timer.elapsed());
    QCOMPARE(thread.requestResult(), int(Result::PortRemoved));
    QVERIFY(!host.link.isOpen());

    QStringList expected;
    if (known)
        expected << removalLine;
    expected << QStringLiteral("The device of the open port was removed: %1 USB\\VID_%2&PID_%3 "
                               "serial number F1")
                    .arg(emulator.portPath(), vendor.toUpper(), product.toUpper());
    QCOMPARE(calls.log, expected);
    // The window in use gets its port list refreshed after a known device went away.
    QCOMPARE(calls.refreshes, known ? 2 : 0);
    thread.requestStop();
    thread.wait();
}

void TestHotplugHandler::removalInsideAReceipt_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The cable is pulled once the device has received this many frames of this command,
    // and this many milliseconds later.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("delayMs");
    // Receipts voided by the recovery; -1: either way (the pull may come after the end).
    QTest::addColumn<int>("voided");
    // The file comes as an HTTP request with an idempotency key instead of in the folder.
    QTest::addColumn<bool>("overHttp");
    const QString fault = QStringLiteral("--fault");
    QTest::newRow("SYN stream before the answer")
        << QStringList{fault, QStringLiteral("syn:1500 cmd=52 skip=1")} << 52 << 2 << 300 << 1
        << false;
    QTest::newRow("answer lost, waiting in silence")
        << QStringList{fault, QStringLiteral("silent cmd=52 skip=1")} << 52 << 2 << 300 << 1
        << false;
    // The closing is carried out and its answer never comes: the receipt is registered,
    // and its answer is completed without voiding or printing anything again.
    QTest::newRow("waiting for the closing's answer")
        << QStringList{fault, QStringLiteral("syn:1500 cmd=56")} << 56 << 1 << 300 << 0 << false;
    // A fast line: the pull lands between two exchanges, before a frame or after the end.
    QTest::newRow("between exchanges") << QStringList() << 52 << 2 << 0 << -1 << false;
    QTest::newRow("HTTP request, SYN stream before the answer")
        << QStringList{fault, QStringLiteral("syn:1500 cmd=52 skip=1")} << 52 << 2 << 300 << 1
        << true;
    QTest::newRow("HTTP request, waiting for the closing's answer")
        << QStringList{fault, QStringLiteral("syn:1500 cmd=56")} << 56 << 1 << 300 << 0 << true;
}

// A cable pulled inside a receipt: the run ends with the removal, keeps its file and
// leaves the receipt to the run journal; once the device answers again the receipt is
// voided and the file run again (or its answer completed), so that it is registered
// once and its answer is whole, and the file goes only after that answer.
void TestHotplugHandler::removalInsideAReceipt()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, command);
    QFETCH(int, frames);
    QFETCH(int, delayMs);
    QFETCH(int, voided);
    QFETCH(bool, overHttp);

    UsbTestbed testbed;
    QVERIFY2(testbed.isMocked(), "run with the umockdev preload library");
    EmulatorProcess emulator;
    QVERIFY2(emulator.start(arguments), emulator.errorOutput().constData());
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in"));
    const QString data = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(in) && QDir().mkpath(data));
    settings.PortName = emulator.portPath();
    settings.ExecFileName = in;
    settings.ExecFileNameParam = false;
    settings.AnswFileOpts = 2;
    settings.AnswFileType = 2;
    settings.DataFolder = data;
    settings.OperName = QStringLiteral("1");
    settings.OperPass = QStringLiteral("1");
    const QString commandFile = in + QStringLiteral("/sale.txt");
    const QString answerFile = in + QStringLiteral("/sale.rep");

    // What was there when each run of the file ended: the file, and its answer.
    QList<QPair<bool, QByteArray>> ends;
    QMutex endsLock;
    LinkHost host;
    InProcessService service(host,
                             overHttp ? InProcessService::WithHttp : InProcessService::ThreadOnly);
    OutputThread& thread = service.thread;
    if (overHttp) {
        QString error;
        QVERIFY2(service.listen(&error), qPrintable(error));
    }
    connect(
        &thread, &OutputThread::commandFileDone, &thread,
        [&](const QString&, int, int) {
            QMutexLocker lock(&endsLock);
            ends.append({QFile::exists(commandFile), readAll(answerFile)});
        },
        Qt::DirectConnection);
    const std::unique_ptr<HotplugWatcher> watcher = HotplugWatcher::createSystemWatcher();
    Calls calls;
    HotplugHandler handler(*watcher, host.link, service.source, calls.hooks(emulator.portPath()),
                           QStringLiteral("test"));
    const UsbTestbed::Device device{QStringLiteral("ttyACM0"),
                                    QStringLiteral("0483"),
                                    QStringLiteral("5740"),
                                    emulator.portPath(),
                                    {},
                                    QStringLiteral("F1"),
                                    {}};
    const QString tty = testbed.plug(device);
    QTRY_COMPARE(calls.refreshes, 1);

    const QByteArray sale = "S,1,______,_,__;Bread;1.20;;;;1;;;\n"
                            "S,2,______,_,__;Milk;0.90;;;;1;;;\n"
                            "S,3,______,_,__;Salt;0.50;;;;1;;;\n"
                            "T,4,______,_,__;0;;\n";
    QNetworkAccessManager manager;
    QNetworkReply* first = nullptr;
    if (overHttp) {
        first = postCommandFile(manager, service.port, sale, "pulled-cable");
    } else {
        QFile file(commandFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sale);
        file.close();
    }
    service.run();
    QTRY_VERIFY_WITH_TIMEOUT(emulator.received(command).size() >= frames, 20000);
    QTest::qWait(delayMs);
    testbed.unplug(tty);
    bool finished = false;
    int firstStatus = 0;
    QByteArray firstBody;
    QByteArray answer;
    if (overHttp) {
        // The request waits for its recovery (or is told to come again); the same key then
        // gets the recovered run's answer, never a second print.
        finished = QTest::qWaitFor([&] { return first->isFinished(); }, 90000);
        firstStatus = first->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        firstBody = first->readAll();
        QNetworkReply* again = postCommandFile(manager, service.port, sale, "pulled-cable");
        finished = finished && QTest::qWaitFor([&] { return again->isFinished(); }, 90000);
        QCOMPARE(again->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        answer = again->readAll();
    } else {
        finished = QTest::qWaitFor([&] { return !QFile::exists(commandFile); }, 30000);
        answer = readAll(answerFile);
    }
    service.stop();
    QByteArray commands;
    for (const EmulatorProcess::Command& c : emulator.received())
        commands += QByteArray::number(c.cmd) + ' ';
    QVERIFY2(finished,
             qPrintable(host.messages.join(u'\n') + u'\n' + readAll(answerFile) + commands));

    const QByteArray tape = emulator.tape();
    QVERIFY2(tape.count("END OF RECEIPT") == 1, tape.constData());
    if (voided >= 0)
        QVERIFY2(tape.count("VOIDED") == voided, tape.constData());
    QVERIFY2(answer.count(",Ok;") == 4 && answer.count('\n') == 4, answer.constData());
    QVERIFY2(!answer.contains("Receipt not voided"), answer.constData());
    if (overHttp) {
        QVERIFY2(firstStatus == 504 || (firstStatus == 200 && firstBody == answer),
                 firstBody.constData());
        // Nothing of the request is left to run again.
        QDirIterator spooled(data, {QStringLiteral("*.txt")}, QDir::Files,
                             QDirIterator::Subdirectories);
        QVERIFY2(!spooled.hasNext(), qPrintable(spooled.next()));
        if (voided > 0)
            QVERIFY2(
                host.messages.join('\n').contains(QLatin1String("was removed during a receipt")),
                qPrintable(host.messages.join('\n')));
        return;
    }
    // Every run of the file that ended with the file removed had its whole answer written.
    QMutexLocker lock(&endsLock);
    QVERIFY(!ends.isEmpty());
    for (const auto& [present, written] : std::as_const(ends)) {
        if (!present)
            QCOMPARE(written, answer);
    }
    if (voided > 0) {
        QVERIFY2(ends.size() >= 2 && ends.first().first, qPrintable(host.messages.join('\n')));
        QVERIFY2(host.messages.join('\n').contains(QLatin1String("was removed during a receipt")),
                 qPrintable(host.messages.join('\n')));
    }
}

// A device of another identity plugged in, and a known one that the link does not
// have open unplugged: the link goes on, only the known device is logged.
void TestHotplugHandler::otherDevicesChangeNothing()
{
    UsbTestbed testbed;
    QVERIFY2(testbed.isMocked(), "run with the umockdev preload library");
    EmulatorProcess emulator;
    QVERIFY2(emulator.start(), emulator.errorOutput().constData());
    settings.PortName = emulator.portPath();
    WSerial link;
    QVERIFY(openOnSettingsPort(link));

    const std::unique_ptr<HotplugWatcher> watcher = HotplugWatcher::createSystemWatcher();
    Calls calls;
    calls.listed = false;
    const SettingsSource source(settings);
    HotplugHandler handler(*watcher, link, source, calls.hooks(QString()), QStringLiteral("test"));
    const QString other = testbed.plug(
        {QStringLiteral("ttyUSB0"), "1a86", "7523", QStringLiteral("/dev/ttyUSB0"), {}, {}, {}});
    testbed.unplug(other);
    // Events arrive in order: once the known device is seen, the other one was handled.
    const QString known = testbed.plug(
        {QStringLiteral("ttyACM4"), "0483", "5740", QStringLiteral("/dev/ttyACM4"), {}, {}, {}});
    QTRY_COMPARE(calls.log, QStringList{arrivalLine});
    testbed.unplug(known);
    QTRY_COMPARE(calls.log, (QStringList{arrivalLine, removalLine}));
    QCOMPARE(calls.reopens, 0);
    // every serial device that came is remembered for "Detect", each once
    QStringList seen = handler.seenPorts();
    QVERIFY2(seen.contains(QStringLiteral("/dev/ttyUSB0")) &&
                 seen.contains(QStringLiteral("/dev/ttyACM4")) && seen.removeDuplicates() == 0,
             qPrintable(seen.join(u' ')));
    QVERIFY(link.isOpen());
    QCOMPARE(int(link.execute(0x5A)), int(Result::Ok));
    link.close(false);
}

void TestHotplugHandler::arrival_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("alwaysOpen");
    QTest::addColumn<bool>("wasOpened");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<int>("reopens");
    QTest::newRow("window in use") << false << true << true << 1 << 0;
    QTest::newRow("running, port kept open") << true << true << true << 0 << 1;
    QTest::newRow("running, port closed after each file") << true << false << true << 0 << 0;
    QTest::newRow("running, port never opened") << true << true << false << 0 << 0;
}

void TestHotplugHandler::arrival()
{
    QFETCH(bool, running);
    QFETCH(bool, alwaysOpen);
    QFETCH(bool, wasOpened);
    QFETCH(int, refreshes);
    QFETCH(int, reopens);

    EmulatorProcess emulator;
    QVERIFY2(emulator.start(), emulator.errorOutput().constData());
    settings.PortName = emulator.portPath();
    settings.AlwaysOpenPort = alwaysOpen;
    WSerial link;
    if (wasOpened) {
        QVERIFY(openOnSettingsPort(link));
        link.close(true);
    }
    FakeHotplugWatcher watcher;
    Calls calls;
    calls.running = running;
    const SettingsSource source(settings);
    HotplugHandler handler(watcher, link, source, calls.hooks(QStringLiteral("/dev/ttyACM0")),
                           QStringLiteral("test"));
    Q_EMIT watcher.deviceEvent(knownEvent(HotplugEvent::Added, QStringLiteral("/dev/ttyACM0")));
    QCOMPARE(calls.log, QStringList{arrivalLine});
    QCOMPARE(calls.refreshes, refreshes);
    QCOMPARE(calls.reopens, reopens);
}

void TestHotplugHandler::arrivalWaitsForItsPort()
{
    WSerial link;
    FakeHotplugWatcher watcher;
    Calls calls;
    calls.listed = false;
    const SettingsSource source(settings);
    HotplugHandler handler(watcher, link, source, calls.hooks(QStringLiteral("/dev/ttyACM0")),
                           QStringLiteral("test"));
    // The port shows up in the list after the second pause.
    Q_EMIT watcher.deviceEvent(knownEvent(HotplugEvent::Added, QStringLiteral("/dev/ttyACM0")));
    QCOMPARE(calls.refreshes, 0);
    QTRY_COMPARE(calls.listings, 2);
    calls.listed = true;
    QTRY_COMPARE(calls.refreshes, 1);
    QCOMPARE(calls.listings, 3);
    QVERIFY(!handler.arrivalPending());

    // A port that never shows up: the refresh comes after the last pause.
    calls.listed = false;
    calls.listings = 0;
    Q_EMIT watcher.deviceEvent(knownEvent(HotplugEvent::Added, QStringLiteral("/dev/ttyACM0")));
    QTRY_COMPARE_WITH_TIMEOUT(calls.refreshes, 2, 10000);
    QCOMPARE(calls.listings, 1 + HotplugHandler::arrivalPauses);
}

// Many add and remove events in a moment: one wait at a time, no reopen for a device
// that went away again, one reopen for the one that stayed.
void TestHotplugHandler::stormOfEvents()
{
    EmulatorProcess emulator;
    QVERIFY2(emulator.start(), emulator.errorOutput().constData());
    settings.PortName = emulator.portPath();
    settings.AlwaysOpenPort = true;
    WSerial link;
    QVERIFY(openOnSettingsPort(link));
    link.close(true);

    FakeHotplugWatcher watcher;
    Calls calls;
    calls.running = true;
    calls.listed = false;
    const SettingsSource source(settings);
    HotplugHandler handler(watcher, link, source, calls.hooks(QStringLiteral("/dev/ttyACM0")),
                           QStringLiteral("test"));
    for (int i = 0; i < 50; ++i) {
        Q_EMIT watcher.deviceEvent(knownEvent(HotplugEvent::Added, QStringLiteral("/dev/ttyACM0")));
        Q_EMIT watcher.deviceEvent(
            knownEvent(HotplugEvent::Removed, QStringLiteral("/dev/ttyACM0")));
    }
    QVERIFY(!handler.arrivalPending());
    QCOMPARE(calls.log.count(arrivalLine), 50);
    QCOMPARE(calls.log.count(removalLine), 50);
    Q_EMIT watcher.deviceEvent(knownEvent(HotplugEvent::Added, QStringLiteral("/dev/ttyACM0")));
    calls.listed = true;
    QTRY_COMPARE(calls.reopens, 1);
    QVERIFY(!handler.arrivalPending());
    QCOMPARE(calls.refreshes, 0);
}

void TestHotplugHandler::exceptionsAreLogged_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("arrival, standard exception")
        << int(HotplugEvent::Added) << true
        << "^winEvent DEVICEARRIVAL: std::exception -> no list mainwindow Line:\\d+$";
    QTest::newRow("arrival, other exception")
        << int(HotplugEvent::Added) << false
        << "^winEvent DEVICEARRIVAL: Unhanded Exception -> mainwindow Line:\\d+$";
    QTest::newRow("removal, standard exception")
        << int(HotplugEvent::Removed) << true
        << "^winEvent DEVICEREMOVECOMPLETE: std::exception -> no list mainwindow Line:\\d+$";
    QTest::newRow("removal, other exception")
        << int(HotplugEvent::Removed) << false
        << "^winEvent DEVICEREMOVECOMPLETE: Unhanded Exception -> mainwindow Line:\\d+$";
}

void TestHotplugHandler::exceptionsAreLogged()
{
    QFETCH(int, action);
    QFETCH(bool, standard);
    QFETCH(QString, pattern);

    WSerial link;
    FakeHotplugWatcher watcher;
    Calls calls;
    HotplugHandler::Hooks hooks = calls.hooks(QStringLiteral("/dev/ttyACM0"));
    hooks.refreshPortList = [standard]() {
        if (standard)
            throw std::runtime_error("no list");
        throw 42;
    };
    const SettingsSource source(settings);
    HotplugHandler handler(watcher, link, source, hooks, QStringLiteral("mainwindow"));
    Q_EMIT watcher.deviceEvent(
        knownEvent(HotplugEvent::Action(action), QStringLiteral("/dev/ttyACM0")));
    QCOMPARE(calls.log.size(), 2);
    QVERIFY2(QRegularExpression(pattern).match(calls.log.at(1)).hasMatch(),
             qPrintable(calls.log.at(1)));
    // The handler goes on with the next event.
    Q_EMIT watcher.deviceEvent(
        knownEvent(HotplugEvent::Action(action), QStringLiteral("/dev/ttyACM0")));
    QCOMPARE(calls.log.size(), 4);
}

void TestHotplugHandler::noHotplugIsLoggedOnce()
{
    WSerial link;
    FakeHotplugWatcher watcher;
    watcher.active = false;
    watcher.error = QStringLiteral("no udev daemon is running");
    Calls calls;
    const SettingsSource source(settings);
    HotplugHandler handler(watcher, link, source, calls.hooks(QString()), QStringLiteral("test"));
    QCOMPARE(calls.log.size(), 1);
    QVERIFY2(calls.log.at(0).contains(QLatin1String("(no udev daemon is running)")),
             qPrintable(calls.log.at(0)));
}

// The headless service: the port is stored by a stable name (a symlink such as those
// under /dev/serial/by-id). The device goes away and comes back under another node; the
// worker opens the stable name again and reaches the device there.
void TestHotplugHandler::headlessReopensThroughStableName()
{
    EmulatorProcess before;
    EmulatorProcess after;
    QVERIFY2(before.start(), before.errorOutput().constData());
    QVERIFY2(after.start(), after.errorOutput().constData());
    QTemporaryDir dir;
    const QString stable = dir.filePath(QStringLiteral("usb-Orvik_FP-if00"));
    QVERIFY(QFile::link(before.portPath(), stable));
    settings.PortName = stable;
    settings.AlwaysOpenPort = true;

    QStringList log;
    const SettingsSource source(settings);
    HeadlessHost host(
        source, [&log](const QString& text) { log << text; }, nullptr);
    OutputThread thread(host, source);
    host.attach(thread);
    FakeHotplugWatcher watcher;
    host.watchHotplug(watcher);
    QVERIFY(host.openDeviceLink());
    thread.setPaused(false);
    thread.start();

    HotplugEvent removed = knownEvent(HotplugEvent::Removed, before.portPath());
    removed.symlinks << stable;
    Q_EMIT watcher.deviceEvent(removed);
    QCOMPARE(log.value(0), removalLine);
    QVERIFY(log.value(1).startsWith(QLatin1String("The device of the open port was removed: ")));

    // The next exchange finds the removal before it sends: the link closes its port,
    // sends nothing and reports the removal.
    thread.setPaused(true);
    QTRY_VERIFY(thread.isPausedAndIdle());
    thread.postRequest(90, QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(!thread.requestPending(), 5000);
    QCOMPARE(thread.requestResult(), int(Result::PortRemoved));
    QVERIFY(!host.deviceLink().isOpen());
    QCOMPARE(before.received(90).size(), 0);

    QVERIFY(QFile::remove(stable));
    QVERIFY(QFile::link(after.portPath(), stable));
    HotplugEvent added = knownEvent(HotplugEvent::Added, after.portPath());
    added.symlinks << stable;
    thread.setPaused(false);
    Q_EMIT watcher.deviceEvent(added);
    QVERIFY(log.contains(arrivalLine));
    // The terminal is no port the enumeration lists: the reopen comes after the last
    // pause of the wait for it.
    QTRY_VERIFY_WITH_TIMEOUT(host.deviceLink().isOpen(), 10000);
    thread.setPaused(true);
    QTRY_VERIFY(thread.isPausedAndIdle());
    thread.postRequest(90, QByteArray());
    QTRY_VERIFY(!thread.requestPending());
    QCOMPARE(thread.requestResult(), int(Result::Ok));
    QCOMPARE(after.received(90).size(), 1);
    thread.requestStop();
    thread.wait();
    host.closeDeviceLink();
}

QTEST_GUILESS_MAIN(TestHotplugHandler)
#include "tst_hotplughandler.moc"
