#include "device/frame.h"
#include "protocol/resultcode.h"
#include "tst_exchange/emulatorlink.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

namespace {

QStringList fault(const QString& spec)
{
    return {QStringLiteral("--fault"), spec};
}

} // namespace

class TestExchange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void identityAndVat();
    void exchange_data();
    void exchange();
    void sequenceAdvancesAndWraps();
    void busyAnswerCountsSyn();
    void emulatorVanishes();
    void removalEndsEveryWait_data();
    void removalEndsEveryWait();
    void removalInsideAnAnswer_data();
    void removalInsideAnAnswer();
};

void TestExchange::identityAndVat()
{
    EmulatorLink e;
    QVERIFY(e.start({QStringLiteral("--serial"), QStringLiteral("AB123456"),
                     QStringLiteral("--vat"), QStringLiteral("BG987654")}));
    QCOMPARE(int(e.link.execute(90)), int(Result::Ok));
    QCOMPARE(e.link.answerData().split(',').value(4).left(8), QByteArray("AB123456"));
    QCOMPARE(e.link.statusBytes(), QByteArray(6, char(0x80)));
    QCOMPARE(int(e.link.execute(99)), int(Result::Ok));
    QVERIFY2(e.link.answerData().startsWith("BG987654\r"), e.link.answerData().constData());
    e.link.close(false);
}

void TestExchange::exchange_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sends");

    const QByteArray none;
    QTest::newRow("plain") << QStringList() << 90 << none << int(Result::Ok) << 1;
    QTest::newRow("wrong BCC once, retried")
        << fault("bad-bcc cmd=90 count=1") << 90 << none << int(Result::Ok) << 2;
    QTest::newRow("wrong BCC three times")
        << fault("bad-bcc count=3") << 90 << none << int(Result::ChecksumError) << 3;
    QTest::newRow("wrong SEQ three times")
        << fault("bad-seq count=3") << 90 << none << int(Result::WrongSequence) << 3;
    QTest::newRow("wrong CMD once")
        << fault("bad-cmd count=1") << 90 << none << int(Result::Ok) << 2;
    QTest::newRow("wrong CMD three times")
        << fault("bad-cmd count=3") << 90 << none << int(Result::WrongCommand) << 3;
    QTest::newRow("LEN 0xFF") << fault("len-ff count=always") << 90 << none << int(Result::Ok) << 1;
    QTest::newRow("no status bytes")
        << fault("no-status count=3") << 90 << none << int(Result::StatusBytesError) << 3;
    QTest::newRow("status without bit 7")
        << fault("bad-status count=3") << 90 << none << int(Result::StatusBytesError) << 3;
    QTest::newRow("zero byte three times")
        << fault("zero count=3") << 90 << none << int(Result::ParseError) << 3;
    QTest::newRow("zero byte once") << fault("zero count=1") << 90 << none << int(Result::Ok) << 2;
    QTest::newRow("garbage before the frame")
        << fault("garbage:15AA02FF7E count=always") << 90 << none << int(Result::Ok) << 1;
    // A frame end with no frame start before it ends an earlier answer (its tail, late on
    // a slow line), not this one: the wait goes on to the answer.
    QTest::newRow("garbage with a frame end")
        << fault("garbage:15AA0203FF count=3") << 90 << none << int(Result::Ok) << 1;
    // After a frame start, a frame end ends the answer there.
    QTest::newRow("garbage with a frame start and end")
        << fault("garbage:15AA010203FF count=3") << 90 << none << int(Result::ParseError) << 3;
    // More than 1000 bytes without a frame end.
    const QString flood = QStringLiteral("garbage:") + QString(QStringLiteral("41")).repeated(2000);
    QTest::newRow("2000 bytes without end, three times")
        << fault(flood + QStringLiteral(" count=3")) << 90 << none << int(Result::ParseError) << 3;
    QTest::newRow("2000 bytes without end, once")
        << fault(flood + QStringLiteral(" count=1")) << 90 << none << int(Result::Ok) << 2;

    // Status bytes: a device-reported error is never retried.
    QTest::newRow("forbidden command")
        << fault("status:A08280808080") << 90 << none << int(Result::InvalidMode) << 1;
    QTest::newRow("invalid command refused by the device")
        << QStringList() << 0x2D << none << int(Result::InvalidCommand) << 1;
    QTest::newRow("error code in S3")
        << fault("status:A08080C28080") << 90 << none << int(Result::OperationFailed) << 1;
    QTest::newRow("journal paper out, closing checks paper")
        << fault("status:A08084808080 cmd=0x38") << 0x38 << none << int(Result::PaperOut) << 1;
    QTest::newRow("paper low, sale checks paper")
        << fault("status:A08081808080") << 0x31 << QByteArray("Item\t\t1.00")
        << int(Result::PaperOut) << 1;
    QTest::newRow("paper low, 0x60 does not check paper")
        << fault("status:A08081808080") << 0x60 << none << int(Result::Ok) << 1;
    QTest::newRow("P expected, not given")
        << fault("data:462C31") << 0x60 << none << int(Result::NotPassed) << 1;
    QTest::newRow("general error alone is no failure")
        << fault("status:A08080808080") << 90 << none << int(Result::Ok) << 1;
}

void TestExchange::exchange()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    QFETCH(int, sends);
    EmulatorLink e;
    QVERIFY2(e.start(arguments), e.emulator.errorOutput().constData());
    QCOMPARE(int(e.link.execute(command, data)), result);
    const QList<QByteArray> frames = e.framesReceived();
    QCOMPARE(frames.size(), sends);
    // A retry repeats the frame, SEQ included.
    for (const QByteArray& f : frames)
        QCOMPARE(f, frames.first());
    QCOMPARE(quint8(frames.first().at(3)), quint8(command));
    QCOMPARE(frames.first().mid(4, data.size()), data);
    e.link.close(false);
}

void TestExchange::sequenceAdvancesAndWraps()
{
    EmulatorLink e;
    QVERIFY(e.start());
    // 230 commands pass 0xFF whatever the counter started at.
    for (int i = 0; i < 230; ++i)
        QCOMPARE(int(e.link.execute(0x2C)), int(Result::Ok));
    e.link.close(false);
    const QList<QByteArray> frames = e.framesReceived();
    QCOMPARE(frames.size(), 230);
    bool wrapped = false;
    for (int i = 1; i < frames.size(); ++i) {
        const quint8 before = quint8(frames.at(i - 1).at(2));
        const quint8 seq = quint8(frames.at(i).at(2));
        QVERIFY(seq >= 0x20);
        if (before == 0xFF) {
            QCOMPARE(seq, quint8(0x20));
            wrapped = true;
        } else {
            QCOMPARE(int(seq), before + 1);
        }
    }
    QVERIFY(wrapped);
}

void TestExchange::busyAnswerCountsSyn()
{
    EmulatorLink e;
    QVERIFY(e.start(fault("syn:1500")));
    QList<int> counts;
    QObject::connect(&e.link, &WSerial::synCount, [&](int n) { counts.append(n); });
    QCOMPARE(int(e.link.execute(90)), int(Result::Ok));
    QVERIFY2(counts.size() >= 2, qPrintable(QString::number(counts.size())));
    for (int i = 0; i < counts.size(); ++i)
        QCOMPARE(counts.at(i), 10 * (i + 1));
    QCOMPARE(e.framesReceived().size(), 1);
    e.link.close(false);
}

void TestExchange::emulatorVanishes()
{
    EmulatorLink e;
    QVERIFY(e.start(fault("silent count=always")));
    std::thread stopper([&] {
        QThread::msleep(300);
        ::kill(pid_t(e.emulator.process().processId()), SIGKILL);
    });
    QElapsedTimer timer;
    timer.start();
    const quint16 result = e.link.execute(90);
    const qint64 elapsed = timer.elapsed();
    stopper.join();
    QCOMPARE(int(result), int(Result::PortRemoved));
    QVERIFY2(elapsed < 2500, qPrintable(QString::number(elapsed)));
    QVERIFY(!e.link.isOpen());
}

void TestExchange::removalEndsEveryWait_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Milliseconds after the start of the exchange; -1: before it (the frame never goes
    // out), -2: between two exchanges.
    QTest::addColumn<int>("removeAfterMs");
    // At 300 baud the identity answer takes about two seconds to come in.
    QTest::newRow("bytes flowing")
        << QStringList{QStringLiteral("--pace"), QStringLiteral("300")} << 600;
    QTest::newRow("SYN stream") << fault("syn-only:30000 cmd=90") << 300;
    QTest::newRow("silent device") << fault("silent cmd=90") << 300;
    QTest::newRow("before the frame goes out") << QStringList() << -1;
    QTest::newRow("between two exchanges") << QStringList() << -2;
}

// Whatever the link is waiting for, the removal of its device ends the exchange with 215
// at once, and every later exchange on that port says the same.
void TestExchange::removalEndsEveryWait()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, removeAfterMs);
    EmulatorLink e;
    QVERIFY2(e.start(arguments), e.emulator.errorOutput().constData());
    if (removeAfterMs == -2)
        QCOMPARE(int(e.link.execute(0x2C)), int(Result::Ok));
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> removedAt{0};
    std::thread remover;
    if (removeAfterMs < 0) {
        WSerial::signalRemoval();
    } else {
        remover = std::thread([&] {
            QThread::msleep(removeAfterMs);
            removedAt = clock.elapsed();
            WSerial::signalRemoval();
        });
    }
    const quint16 result = e.link.execute(90);
    const qint64 endedAt = clock.elapsed();
    if (remover.joinable())
        remover.join();
    const qint64 elapsed = endedAt - removedAt;
    QCOMPARE(int(result), int(Result::PortRemoved));
    qInfo("removal to the end of the exchange: %lld ms", elapsed);
    QVERIFY2(elapsed < 1500, qPrintable(QString::number(elapsed)));
    QVERIFY(!e.link.isOpen());
    const int sends = removeAfterMs == -2 ? 1 : 0;
    QCOMPARE(int(e.framesReceived().size()), sends + (removeAfterMs >= 0 ? 1 : 0));
    // The next exchange before a new open sends nothing and reports the removal again.
    QCOMPARE(int(e.link.execute(0x2C)), int(Result::PortRemoved));
    QCOMPARE(int(e.framesReceived().size()), sends + (removeAfterMs >= 0 ? 1 : 0));
}

void TestExchange::removalInsideAnAnswer_data()
{
    QTest::addColumn<int>("baud");
    // At higher rates a whole answer fits in the pause before a retry.
    QTest::newRow("2400") << 2400;
    QTest::newRow("9600") << 9600;
}

// A cable pulled while an answer comes in on a slow line, and put back: the device goes on
// sending the rest of that answer after the port is opened again. The exchanges after it
// must get their own answers, not keep failing on what is left of an earlier one.
void TestExchange::removalInsideAnAnswer()
{
    QFETCH(int, baud);
    // Identity answers of about 220 bytes: a pull a third of the way lands inside one.
    const QString text = QString(QLatin1Char('A')).repeated(200);
    const qint64 answerMs = 220LL * 10 * 1000 / baud;
    EmulatorLink e;
    QVERIFY2(e.start({QStringLiteral("--pace"), QString::number(baud), QStringLiteral("--fault"),
                      QStringLiteral("text:%1 cmd=90 count=always").arg(text)},
                     baud),
             e.emulator.errorOutput().constData());
    std::thread remover([&] {
        QThread::msleep(quint64(answerMs / 3));
        WSerial::signalRemoval();
    });
    const quint16 cut = e.link.execute(90);
    remover.join();
    // The pull came before the end of the answer.
    QCOMPARE(int(cut), int(Result::PortRemoved));

    QVERIFY(e.link.open(e.emulator.portPath(), baud));
    // The first exchange may spend one try on the rest of the cut answer; the ones after
    // it need no retry.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(int(e.link.execute(90)), int(Result::Ok));
        QVERIFY2(e.link.exchangeTries() <= (i == 0 ? 2 : 1),
                 qPrintable(QString::number(e.link.exchangeTries())));
        QCOMPARE(e.link.answerData(), text.toLatin1());
    }
    e.link.close(false);
}

QTEST_GUILESS_MAIN(TestExchange)
#include "tst_exchange.moc"
