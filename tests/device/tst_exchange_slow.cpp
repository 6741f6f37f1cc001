// test-labels: slow
// Cases that cost the link's real silence and busy limits (6 to 21 seconds each).
#include "device/tst_exchange/emulatorlink.h"
#include "protocol/resultcode.h"

#include <QtTest>

class TestExchangeSlow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void silenceAndRecovery_data();
    void silenceAndRecovery();
    void busyBeyondLimit();
};

void TestExchangeSlow::silenceAndRecovery_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sends");
    // NAK means nothing to the link: the try ends after the silence and the frame is sent again.
    QTest::newRow("NAK once") << "nak count=1" << int(Result::Ok) << 2;
    QTest::newRow("answer lost once") << "silent count=1" << int(Result::Ok) << 2;
    QTest::newRow("never answers") << "silent count=always" << int(Result::CommError) << 3;
}

void TestExchangeSlow::silenceAndRecovery()
{
    QFETCH(QString, fault);
    QFETCH(int, result);
    QFETCH(int, sends);
    EmulatorLink e;
    QVERIFY(e.start({QStringLiteral("--fault"), fault}));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(int(e.link.execute(90)), result);
    const qint64 elapsed = timer.elapsed();
    const QList<QByteArray> frames = e.framesReceived();
    QCOMPARE(frames.size(), sends);
    for (const QByteArray& f : frames)
        QCOMPARE(f, frames.first());
    // More than five whole seconds of silence end a try.
    QVERIFY2(elapsed >= 6000 * (sends - (result == 0 ? 1 : 0)),
             qPrintable(QString::number(elapsed)));
    e.link.close(false);
}

void TestExchangeSlow::busyBeyondLimit()
{
    EmulatorLink e;
    QVERIFY(e.start({QStringLiteral("--fault"), QStringLiteral("syn-only:40000 count=always")}));
    QList<int> counts;
    QObject::connect(&e.link, &WSerial::synCount, [&](int n) { counts.append(n); });
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(int(e.link.execute(90)), int(Result::DeviceBusy));
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed > 20000 && elapsed < 24000, qPrintable(QString::number(elapsed)));
    // Not retried.
    QCOMPARE(e.framesReceived().size(), 1);
    QVERIFY(counts.size() >= 10);
    for (int i = 0; i < counts.size(); ++i)
        QCOMPARE(counts.at(i), 10 * (i + 1));
    e.link.close(false);
}

QTEST_GUILESS_MAIN(TestExchangeSlow)
#include "tst_exchange_slow.moc"
