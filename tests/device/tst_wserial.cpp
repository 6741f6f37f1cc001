#include "device/commandclass.h"
#include "device/frame.h"
#include "device/wserial.h"
#include "protocol/resultcode.h"
#include "settings/appsettings.h"
#include "tst_wserial/ptydevice.h"
#include "tst_wserial/recordingsink.h"

#include <QtTest>

#include <termios.h>
#include <thread>

namespace {

const QByteArray okStatus("\x80\x80\x80\x80\x80\x80", 6);

// The port and rate that the next opens use.
QString usedPort;
int usedBaud = 0;

void usePort(const QString& name, int baudIndex = 6)
{
    usedPort = name;
    usedBaud = Serial::baudForIndex(baudIndex);
}

bool openUsed(WSerial& link)
{
    return link.open(usedPort, usedBaud);
}

// A link opened on a pseudo-terminal whose far side the test plays.
struct PtyLink
{
    PtyDevice device;
    WSerial link;
    bool open()
    {
        if (!device.isValid())
            return false;
        usePort(device.path());
        return openUsed(link);
    }
};

// One execute of `command` with `data` that `device` answers with `answer` and `status`;
// `sent` gets the frame the link sent.
quint16 answeredExecute(PtyDevice& device, WSerial& link, int command,
                        const QByteArray& data = QByteArray(),
                        const QByteArray& answer = QByteArray(),
                        const QByteArray& status = okStatus, QByteArray* sent = nullptr)
{
    QByteArray frame;
    std::thread answering([&] { frame = device.answerNext(answer, status); });
    const quint16 result = link.execute(command, data);
    answering.join();
    if (sent)
        *sent = frame;
    return result;
}

// Executes 0x31 once, answered well, and returns the SEQ of its frame, which later answers
// to it must carry; -1 when the exchange failed.
int answeredSequence(PtyLink& pty)
{
    QByteArray sent;
    if (answeredExecute(pty.device, pty.link, 0x31, QByteArray("x"), QByteArray(), okStatus,
                        &sent) != Result::Ok ||
        sent.size() < 3)
        return -1;
    return quint8(sent.at(2));
}

} // namespace

class TestWSerial : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void classify_data();
    void classify();
    void busyLimit_data();
    void busyLimit();

    void openMissingPort_data();
    void openMissingPort();
    void secondOpenRefused();
    void openQuietDevice();
    void openBusyDevice_data();
    void openBusyDevice();
    void reopenClosesFirst();
    void exchangeAndSequence();
    void commandZeroOnlyWaits();
    void answersReadTogether();
    void sentAhead_data();
    void sentAhead();
    void closeTakesAnswerSentAhead();
    void removalDuringWait_data();
    void removalDuringWait();
    void removalSeenBeforeWaiting();
    void cancelEndsWait();
    void cancelEndsSilentWait();
    void closedLinkDoesNotWait();
    void synCountOfExchange_data();
    void synCountOfExchange();
    void otherLinkKeepsRemoval_data();
    void otherLinkKeepsRemoval();
    void removalReachesEveryOpenLink();
};

void TestWSerial::classify_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("expectPassed");
    QTest::addColumn<bool>("checkPaper");
    QTest::newRow("0 waits only") << 0 << QByteArray() << false << false;
    QTest::newRow("0x30 fiscal receipt opening") << 0x30 << QByteArray() << false << true;
    QTest::newRow("0x31 sale") << 0x31 << QByteArray() << false << true;
    QTest::newRow("0x32 not listed") << 0x32 << QByteArray() << false << false;
    QTest::newRow("0x36 range end") << 0x36 << QByteArray() << false << true;
    QTest::newRow("0x37 not listed") << 0x37 << QByteArray() << false << false;
    QTest::newRow("0x46 cash") << 0x46 << QByteArray() << true << true;
    QTest::newRow("0x60") << 0x60 << QByteArray() << true << false;
    QTest::newRow("0x5A identity") << 0x5A << QByteArray() << false << false;
    QTest::newRow("0xAE") << 0xAE << QByteArray() << false << true;
    QTest::newRow("0xDF") << 0xDF << QByteArray() << true << false;
    QTest::newRow("0x98 with P") << 0x98 << QByteArray("P1") << true << false;
    QTest::newRow("0x98 other data") << 0x98 << QByteArray("X") << false << false;
    QTest::newRow("0x98 empty") << 0x98 << QByteArray() << false << false;
    QTest::newRow("0xC1 with P") << 0xC1 << QByteArray("P") << true << false;
    QTest::newRow("0x9A data") << 0x9A << QByteArray("1,2") << true << false;
    QTest::newRow("0x9D data") << 0x9D << QByteArray("X") << true << false;
    QTest::newRow("0x9B with R") << 0x9B << QByteArray("R1") << false << false;
    QTest::newRow("0x9C empty") << 0x9C << QByteArray() << false << false;
    QTest::newRow("0x9E not listed") << 0x9E << QByteArray("1") << false << false;
    QTest::newRow("0xFF") << 0xFF << QByteArray() << false << false;
}

void TestWSerial::classify()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(bool, expectPassed);
    QFETCH(bool, checkPaper);
    const CommandClass c = classifyCommand(command, data);
    QCOMPARE(c.expectPassed, expectPassed);
    QCOMPARE(c.checkPaper, checkPaper);
}

void TestWSerial::busyLimit_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("seconds");
    QTest::newRow("default") << 0x31 << QByteArray() << 20;
    QTest::newRow("daily report") << 0x45 << QByteArray("0") << 20;
    QTest::newRow("0x68") << 0x68 << QByteArray("x") << 120;
    QTest::newRow("0x6F") << 0x6F << QByteArray() << 120;
    QTest::newRow("0x6B DA") << 0x6B << QByteArray("DA") << 180;
    QTest::newRow("0x6B other") << 0x6B << QByteArray("DAX") << 20;
}

void TestWSerial::busyLimit()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(int, seconds);
    QCOMPARE(busyLimitSeconds(command, data), seconds);
}

void TestWSerial::openMissingPort_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("device path") << "/dev/tillor-no-such-port";
    // The message names the port as stored, not as normalised.
    QTest::newRow("friendly COM name") << "Missing device (COM77)";
    QTest::newRow("friendly name") << "Missing device (tillor-no-such-port)";
    QTest::newRow("bluetooth") << "Bluetooth link (tillor-no-such-port)";
}

void TestWSerial::openMissingPort()
{
    QFETCH(QString, name);
    usePort(name);
    RecordingSink sink;
    WSerial link(nullptr, &sink);
    QVERIFY(!openUsed(link));
    QVERIFY(!link.isOpen());
    const QString expected = QStringLiteral("Could not open communication device: "
                                            "%1 - Error %2 (%3).")
                                 .arg(name, QString::fromLocal8Bit(strerror(ENOENT)))
                                 .arg(ENOENT);
    QCOMPARE(link.openError(), expected);
    QCOMPARE(sink.messages, QStringList{expected});
    QCOMPARE(sink.lastIcon, TrayIcon::Critical);
    QCOMPARE(sink.lastSeconds, 20);
}

void TestWSerial::secondOpenRefused()
{
    PtyDevice device;
    QVERIFY(device.isValid());
    usePort(device.path());
    WSerial first;
    QVERIFY(openUsed(first));
    RecordingSink sink;
    WSerial second(nullptr, &sink);
    QVERIFY(!openUsed(second));
    QVERIFY(second.openError().contains(QStringLiteral("(%1).").arg(EBUSY)));
    QVERIFY(second.openError().contains(QString::fromLocal8Bit(strerror(EBUSY))));
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(first.isOpen());
    first.close(false);

    // Once the port is free the open succeeds and the old failure no longer stands.
    QVERIFY(openUsed(second));
    QVERIFY(second.openError().isEmpty());
    second.close(false);
}

void TestWSerial::openQuietDevice()
{
    PtyDevice device;
    QVERIFY(device.isValid());
    usePort(device.path(), 5);
    RecordingSink sink;
    WSerial link(nullptr, &sink);
    QVERIFY(openUsed(link));
    QVERIFY(link.isOpen());
    QCOMPARE(link.devicePath(), device.path());
    QVERIFY(sink.messages.isEmpty());
    QVERIFY(link.openError().isEmpty());
    link.close(false);
    QVERIFY(!link.isOpen());
}

void TestWSerial::openBusyDevice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("warned");
    QTest::newRow("device path") << "%1" << true;
    QTest::newRow("friendly name") << "Fiscal printer (%1)" << true;
    // A Bluetooth link is not probed.
    QTest::newRow("bluetooth") << "Bluetooth serial port (%1)" << false;
}

void TestWSerial::openBusyDevice()
{
    QFETCH(QString, name);
    QFETCH(bool, warned);
    PtyDevice device;
    QVERIFY(device.isValid());
    usePort(name.arg(device.path()));
    device.startSyn(10);
    QTest::qWait(50);
    RecordingSink sink;
    WSerial link(nullptr, &sink);
    QVERIFY(openUsed(link));
    device.stopSyn();
    QCOMPARE(link.devicePath(), device.path());
    const QStringList expected{QStringLiteral("The previous operation is still running. 22")};
    QCOMPARE(sink.messages, warned ? expected : QStringList());
    QCOMPARE(sink.lastIcon, warned ? TrayIcon::Critical : TrayIcon::NoIcon);
    link.close(false);
}

void TestWSerial::reopenClosesFirst()
{
    PtyLink pty;
    QVERIFY(pty.open());
    WSerial& link = pty.link;
    // A second open of the same link must not trip over its own lock.
    QVERIFY(openUsed(link));
    QVERIFY(link.isOpen());
    link.close(false);
}

void TestWSerial::exchangeAndSequence()
{
    PtyLink pty;
    QVERIFY(pty.open());
    PtyDevice& device = pty.device;
    WSerial& link = pty.link;
    QByteArray sent;
    QCOMPARE(int(answeredExecute(device, link, 0x5A, QByteArray("1"), QByteArray("12345678,ABC"),
                                 QByteArray::fromHex("808080808088"), &sent)),
             int(Result::Ok));
    QCOMPARE(sent, Frame::buildCommand(quint8(sent.at(2)), 0x5A, QByteArray("1")));
    QCOMPARE(link.answerData(), QByteArray("12345678,ABC"));
    QCOMPARE(link.statusBytes(), QByteArray::fromHex("808080808088"));
    QCOMPARE(link.lastCommand(), 0x5A);
    const quint8 firstSeq = quint8(sent.at(2));

    QByteArray next;
    QCOMPARE(
        int(answeredExecute(device, link, 0x46, QByteArray(), QByteArray("P"), okStatus, &next)),
        int(Result::Ok));
    const quint8 expected = firstSeq == 0xFF ? 0x20 : quint8(firstSeq + 1);
    QCOMPARE(quint8(next.at(2)), expected);

    // A new link object moves the process-wide counter on by second + hour.
    link.close(false);
    const QTime before = QTime::currentTime();
    WSerial other;
    const QTime after = QTime::currentTime();
    QVERIFY(openUsed(other));
    QByteArray third;
    QCOMPARE(
        int(answeredExecute(device, other, 0x2C, QByteArray(), QByteArray(), okStatus, &third)),
        int(Result::Ok));
    QList<int> candidates;
    for (const QTime& t : {before, after}) {
        quint8 v = quint8(expected + t.second() + t.hour() + 1);
        candidates.append(v < 0x20 ? 0x20 : v);
    }
    QVERIFY2(candidates.contains(quint8(third.at(2))), qPrintable(third.toHex()));
    other.close(false);
}

void TestWSerial::commandZeroOnlyWaits()
{
    PtyLink pty;
    QVERIFY(pty.open());
    PtyDevice& device = pty.device;
    WSerial& link = pty.link;
    const int sequence = answeredSequence(pty);
    QVERIFY(sequence >= 0);
    const quint8 seq = quint8(sequence);

    // The answer the device gives once it is done (after paper was loaded, say).
    device.send(Frame::buildAnswer(seq, 0x31, QByteArray("late"), okStatus));
    QCOMPARE(int(link.execute(0)), int(Result::Ok));
    QCOMPARE(link.answerData(), QByteArray("late"));
    QCOMPARE(link.lastCommand(), 0x31);
    QCOMPARE(device.readFor(50), QByteArray());

    // Only the current SEQ is accepted; nothing is sent on the retry either.
    device.send(Frame::buildAnswer(quint8(seq + 1), 0x31, QByteArray(), okStatus));
    QCOMPARE(int(link.waitAnswer(false, false, nullptr)), int(Result::WrongSequence));
    device.send(Frame::buildAnswer(seq, 0x32, QByteArray(), okStatus));
    QCOMPARE(int(link.waitAnswer(false, false, nullptr)), int(Result::WrongCommand));
    QCOMPARE(device.readFor(50), QByteArray());
    link.close(false);
}

void TestWSerial::answersReadTogether()
{
    PtyLink pty;
    QVERIFY(pty.open());
    const int sequence = answeredSequence(pty);
    QVERIFY(sequence >= 0);
    const quint8 seq = quint8(sequence);
    const QByteArray twoAnswers = Frame::buildAnswer(seq, 0x31, QByteArray("first"), okStatus) +
                                  Frame::buildAnswer(seq, 0x31, QByteArray("second"), okStatus);

    // Both on the line before the wait reads: each wait takes one answer.
    pty.device.send(twoAnswers);
    QThread::msleep(50);
    QCOMPARE(int(pty.link.execute(0)), int(Result::Ok));
    QCOMPARE(pty.link.answerData(), QByteArray("first"));
    QCOMPARE(int(pty.link.waitAnswer(false, false, nullptr)), int(Result::Ok));
    QCOMPARE(pty.link.answerData(), QByteArray("second"));

    // A new command drops what is left of an earlier answer, as it drops what is still on
    // the line, and gets its own answer.
    pty.device.send(twoAnswers);
    QThread::msleep(50);
    QCOMPARE(int(pty.link.execute(0)), int(Result::Ok));
    QCOMPARE(pty.link.answerData(), QByteArray("first"));
    QCOMPARE(int(answeredExecute(pty.device, pty.link, 0x31, QByteArray("y"), QByteArray("own"))),
             int(Result::Ok));
    QCOMPARE(pty.link.answerData(), QByteArray("own"));
    QCOMPARE(pty.link.exchangeTries(), 1);
    pty.link.close(false);
}

void TestWSerial::sentAhead_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("sendsAgain");
    QTest::newRow("the command sent ahead") << 0x77 << QByteArray() << false;
    QTest::newRow("a wait only (command 0)") << 0 << QByteArray() << false;
    QTest::newRow("another command") << 0x31 << QByteArray("x") << true;
    QTest::newRow("the same command with other data") << 0x77 << QByteArray("3") << true;
}

// A command sent ahead is answered to the execute of it without going out again; any other
// execute takes that answer first and is answered with its own.
void TestWSerial::sentAhead()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(bool, sendsAgain);
    PtyLink pty;
    QVERIFY(pty.open());
    QByteArray aheadFrame, laterFrame;
    std::atomic<bool> aheadAnswered{false};
    std::thread answering([&] {
        aheadFrame = pty.device.answerNext(QByteArray("P41\tahead"), okStatus);
        aheadAnswered = true;
        if (sendsAgain)
            laterFrame = pty.device.answerNext(QByteArray("Pown"), okStatus);
    });
    pty.link.sendAhead(0x77);
    // The frame is out before anything waits for its answer.
    QTRY_VERIFY_WITH_TIMEOUT(aheadAnswered.load(), 2500);
    const int result = pty.link.execute(command, data);
    answering.join();
    QCOMPARE(result, int(Result::Ok));
    QCOMPARE(pty.link.exchangeTries(), 1);
    QVERIFY(aheadFrame.size() > 4);
    QCOMPARE(quint8(aheadFrame.at(3)), quint8(0x77));
    if (sendsAgain) {
        QCOMPARE(pty.link.answerData(), QByteArray("Pown"));
        QVERIFY(laterFrame.size() > 4);
        QCOMPARE(quint8(laterFrame.at(3)), quint8(command));
        // A new frame, so a new SEQ: a late answer to the one sent ahead cannot pass for it.
        QVERIFY(laterFrame.at(2) != aheadFrame.at(2));
    } else {
        QCOMPARE(pty.link.answerData(), QByteArray("P41\tahead"));
    }
    QCOMPARE(pty.device.readFor(50), QByteArray());
    pty.link.close(false);
}

// The port is not given up while the device still answers a command sent ahead.
void TestWSerial::closeTakesAnswerSentAhead()
{
    PtyLink pty;
    QVERIFY(pty.open());
    std::atomic<bool> answered{false};
    std::thread answering([&] {
        QByteArray frame;
        for (int i = 0; i < 100 && !frame.contains(Frame::End); ++i)
            frame += pty.device.readFor(20);
        if (!frame.contains(Frame::Start))
            return;
        QThread::msleep(200);
        pty.device.send(Frame::buildAnswer(quint8(frame.at(frame.indexOf(Frame::Start) + 2)),
                                           0x77, QByteArray("P41"), okStatus));
        answered = true;
    });
    pty.link.sendAhead(0x77);
    pty.link.close(false);
    const bool answeredBeforeClose = answered.load();
    answering.join();
    QVERIFY(answeredBeforeClose);
    QVERIFY(!pty.link.isOpen());
}

void TestWSerial::removalDuringWait_data()
{
    QTest::addColumn<bool>("hangUp");
    QTest::addColumn<int>("sentAhead"); // a command sent before the wait, or 0
    QTest::newRow("removal event") << false << 0;
    QTest::newRow("far side hangs up") << true << 0;
    QTest::newRow("removal event, the command sent ahead") << false << 0x5A;
    QTest::newRow("far side hangs up, another command sent ahead") << true << 0x77;
}

void TestWSerial::removalDuringWait()
{
    QFETCH(bool, hangUp);
    QFETCH(int, sentAhead);
    PtyLink pty;
    QVERIFY(pty.open());
    PtyDevice& device = pty.device;
    WSerial& link = pty.link;
    // A command sent ahead is out before the device goes: the wait for its answer, or the
    // drop of it before another command, must see the removal as well.
    if (sentAhead)
        link.sendAhead(sentAhead);
    std::thread remover;
    if (hangUp)
        device.hangUpAfter(300);
    else
        remover = std::thread([] {
            QThread::msleep(300);
            WSerial::signalRemoval();
        });
    QElapsedTimer timer;
    timer.start();
    const quint16 result = link.execute(0x5A);
    const qint64 elapsed = timer.elapsed();
    if (remover.joinable())
        remover.join();
    QCOMPARE(int(result), int(Result::PortRemoved));
    QVERIFY2(elapsed < 2500, qPrintable(QString::number(elapsed)));
    QVERIFY(!link.isOpen());
    if (!hangUp) {
        device.readFor(50);
        // A new open has fresh, unsignalled events.
        QVERIFY(openUsed(link));
        QCOMPARE(int(answeredExecute(device, link, 0x2C)), int(Result::Ok));
        link.close(false);
    }
}

void TestWSerial::removalSeenBeforeWaiting()
{
    PtyLink pty;
    QVERIFY(pty.open());
    PtyDevice& device = pty.device;
    WSerial& link = pty.link;
    WSerial::signalRemoval();
    QCOMPARE(int(link.waitAnswer(false, false, nullptr)), int(Result::PortRemoved));
    QVERIFY(!link.isOpen());
    // Without an open link the events are gone: signalling them again changes nothing.
    WSerial::signalRemoval();
    QVERIFY(openUsed(link));
    QCOMPARE(int(answeredExecute(device, link, 0x2C)), int(Result::Ok));
    link.close(false);
}

void TestWSerial::cancelEndsWait()
{
    PtyLink pty;
    QVERIFY(pty.open());
    PtyDevice& device = pty.device;
    WSerial& link = pty.link;
    QList<int> counts;
    connect(&link, &WSerial::synCount, &link, [&](int n) {
        counts.append(n);
        if (n == 20)
            link.cancel();
    });
    device.startSyn(2);
    QCOMPARE(int(link.execute(0x5A)), int(Result::UserBreak));
    device.stopSyn();
    QCOMPARE(counts, (QList<int>{10, 20}));
    link.close(false);
}

void TestWSerial::cancelEndsSilentWait()
{
    PtyLink pty;
    QVERIFY(pty.open());
    // Pending events are processed while the device says nothing, so a cancel gets through.
    QTimer::singleShot(0, &pty.link, [&] { pty.link.cancel(); });
    QCOMPARE(int(pty.link.execute(0x5A)), int(Result::UserBreak));
    // One try only: the frame went out once.
    const QByteArray sent = pty.device.readFor(50);
    QCOMPARE(sent.count(Frame::Start), 1);
    pty.link.close(false);
}

void TestWSerial::closedLinkDoesNotWait()
{
    PtyLink pty;
    QVERIFY(pty.open());
    PtyDevice& device = pty.device;
    WSerial& link = pty.link;
    // Removed at the moment of sending: the port is closed, nothing goes out, and the
    // exchange says why.
    WSerial::signalRemoval();
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(int(link.execute(0x5A)), int(Result::PortRemoved));
    QVERIFY(!link.isOpen());
    QCOMPARE(device.readFor(50), QByteArray());
    // A link that was never opened.
    WSerial never;
    QCOMPARE(int(never.execute(0x5A)), int(Result::CommError));
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

void TestWSerial::synCountOfExchange_data()
{
    QTest::addColumn<int>("firstTrySyn"); // -1: the first try is answered
    QTest::addColumn<int>("answerSyn");
    QTest::addColumn<QList<int>>("emitted");
    QTest::newRow("none") << -1 << 0 << QList<int>{};
    QTest::newRow("below ten") << -1 << 9 << QList<int>{};
    QTest::newRow("25") << -1 << 25 << QList<int>{10, 20};
    // One count for all tries of the exchange.
    QTest::newRow("15 then a retry with 12") << 15 << 12 << QList<int>{10, 20};
}

void TestWSerial::synCountOfExchange()
{
    QFETCH(int, firstTrySyn);
    QFETCH(int, answerSyn);
    QFETCH(QList<int>, emitted);
    PtyLink pty;
    QVERIFY(pty.open());
    QList<int> counts;
    connect(&pty.link, &WSerial::synCount, &pty.link, [&](int n) { counts.append(n); });
    std::thread answering([&] {
        // Status bytes without bit 7 make the link try again.
        if (firstTrySyn >= 0)
            pty.device.answerNext(QByteArray(), QByteArray(6, '\x00'), firstTrySyn);
        pty.device.answerNext(QByteArray(), okStatus, answerSyn);
    });
    const quint16 result = pty.link.execute(0x2C);
    answering.join();
    QCOMPARE(int(result), int(Result::Ok));
    QCOMPARE(counts, emitted);
    QCOMPARE(pty.link.exchangeSynCount(), qMax(firstTrySyn, 0) + answerSyn);
    // The next exchange counts from zero.
    QCOMPARE(int(answeredExecute(pty.device, pty.link, 0x2C)), int(Result::Ok));
    QCOMPARE(pty.link.exchangeSynCount(), 0);
    pty.link.close(false);
}

void TestWSerial::otherLinkKeepsRemoval_data()
{
    QTest::addColumn<bool>("signalFirst");
    QTest::addColumn<bool>("samePort");
    QTest::newRow("other port opened and closed, then removal") << false << false;
    QTest::newRow("removal, then other port opened and closed") << true << false;
    QTest::newRow("open of the held port refused, then removal") << false << true;
    QTest::newRow("removal, then open of the held port refused") << true << true;
}

void TestWSerial::otherLinkKeepsRemoval()
{
    QFETCH(bool, signalFirst);
    QFETCH(bool, samePort);
    PtyLink service;
    QVERIFY(service.open());
    PtyDevice otherDevice;
    QVERIFY(otherDevice.isValid());
    if (signalFirst)
        WSerial::signalRemoval();
    {
        // A short-lived second link, such as the status dialog's.
        usePort(samePort ? service.device.path() : otherDevice.path());
        WSerial other;
        QCOMPARE(openUsed(other), !samePort);
        other.close(false);
    }
    if (!signalFirst)
        WSerial::signalRemoval();
    QCOMPARE(int(service.link.waitAnswer(false, false, nullptr)), int(Result::PortRemoved));
    QVERIFY(!service.link.isOpen());
}

void TestWSerial::removalReachesEveryOpenLink()
{
    PtyLink first;
    QVERIFY(first.open());
    PtyLink second;
    QVERIFY(second.open());
    WSerial::signalRemoval();
    QCOMPARE(int(first.link.waitAnswer(false, false, nullptr)), int(Result::PortRemoved));
    QCOMPARE(int(second.link.waitAnswer(false, false, nullptr)), int(Result::PortRemoved));
    // Each link opens again with events of its own, unsignalled.
    QVERIFY(openUsed(second.link));
    QCOMPARE(int(answeredExecute(second.device, second.link, 0x2C)), int(Result::Ok));
    second.link.close(false);
}

QTEST_GUILESS_MAIN(TestWSerial)
#include "tst_wserial.moc"
