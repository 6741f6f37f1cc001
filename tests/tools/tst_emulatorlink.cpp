// test-labels: slow
#include "device/wserial.h"
#include "protocol/resultcode.h"
#include "settings/appsettings.h"
#include "support/emulatorprocess.h"

#include <QSignalSpy>
#include <QTest>

// The emulator against the real link: each fault gives the result the link must give,
// with the number of sends it must make, and a lost answer to a sale is retried with
// the same SEQ without a second sale.
class TestEmulatorLink : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void faultResults_data();
    void faultResults();
    void lostSaleAnswerRegistersOnce();
    void paperOutAnsweredOncePaperIsIn_data();
    void paperOutAnsweredOncePaperIsIn();

private:
    bool startWith(const QStringList& arguments);
    EmulatorProcess emulator;
    WSerial* link = nullptr;
};

bool TestEmulatorLink::startWith(const QStringList& arguments)
{
    if (!emulator.start(arguments))
        return false;
    link = new WSerial;
    return link->open(emulator.portPath(), Serial::baudForIndex(9));
}

void TestEmulatorLink::cleanup()
{
    if (link) {
        link->close();
        delete link;
        link = nullptr;
    }
    emulator.stop();
}

void TestEmulatorLink::faultResults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sends");
    QTest::newRow("wrong BCC three times")
        << "bad-bcc count=3" << 0x5A << int(Result::ChecksumError) << 3;
    QTest::newRow("wrong BCC once") << "bad-bcc" << 0x5A << int(Result::Ok) << 2;
    QTest::newRow("wrong SEQ once") << "bad-seq" << 0x5A << int(Result::Ok) << 2;
    QTest::newRow("wrong CMD always")
        << "bad-cmd count=always" << 0x5A << int(Result::WrongCommand) << 3;
    QTest::newRow("LEN 0xFF") << "len-ff" << 0x5A << int(Result::Ok) << 1;
    QTest::newRow("no status bytes")
        << "no-status count=3" << 0x5A << int(Result::StatusBytesError) << 3;
    QTest::newRow("status without bit 7")
        << "bad-status count=3" << 0x5A << int(Result::StatusBytesError) << 3;
    QTest::newRow("zero byte") << "zero count=3" << 0x5A << int(Result::ParseError) << 3;
    QTest::newRow("garbage before") << "garbage" << 0x5A << int(Result::Ok) << 1;
    QTest::newRow("forbidden, no retry")
        << "status:A08280808080" << 0x5A << int(Result::InvalidMode) << 1;
    QTest::newRow("paper bit, paper command")
        << "status:A08081808080" << 0x26 << int(Result::PaperOut) << 1;
    QTest::newRow("paper bit, P command") << "status:A08081808080" << 0x60 << int(Result::Ok) << 1;
    QTest::newRow("given data without P") << "data:46" << 0x60 << int(Result::NotPassed) << 1;
    QTest::newRow("busy, then the answer") << "syn:1300" << 0x5A << int(Result::Ok) << 1;
}

void TestEmulatorLink::faultResults()
{
    QFETCH(QString, fault);
    QFETCH(int, cmd);
    QFETCH(int, result);
    QFETCH(int, sends);
    QVERIFY(startWith({"--fault", fault + QStringLiteral(" cmd=") + QString::number(cmd)}));
    QSignalSpy syn(link, &WSerial::synCount);
    QCOMPARE(int(link->execute(cmd, cmd == 0x60 ? QByteArray("x") : QByteArray())), result);
    const QList<EmulatorProcess::Command> received = emulator.received(cmd);
    QCOMPARE(received.size(), sends);
    for (const EmulatorProcess::Command& c : received)
        QCOMPARE(c.raw, received.first().raw); // a retry is the identical frame
    if (fault.startsWith(QLatin1String("syn:")))
        QVERIFY(syn.count() >= 2); // about 20 SYN: 10 and 20
}

void TestEmulatorLink::lostSaleAnswerRegistersOnce()
{
    QVERIFY(startWith({}));
    QCOMPARE(int(link->execute(0x30, "1,1,00001")), int(Result::Ok));
    bool ok = false;
    emulator.control("lose cmd=0x31", &ok);
    QVERIFY(ok);
    QCOMPARE(int(link->execute(0x31, "Tea\tB1.20*2")),
             int(Result::Ok)); // after about 5 s of silence
    QCOMPARE(link->answerData(), QByteArray("1,2.40"));
    QCOMPARE(emulator.received(0x31).size(), 2);
    QCOMPARE(emulator.state("sales"), QByteArray("1"));
    QCOMPARE(emulator.state("sum"), QByteArray("2.40"));
}

void TestEmulatorLink::paperOutAnsweredOncePaperIsIn_data()
{
    QTest::addColumn<bool>("inReceipt");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("sale") << true << 0x31 << QByteArray("Tea\tB1.00") << QByteArray("sales")
                          << QByteArray("0") << QByteArray("1");
    QTest::newRow("fiscal receipt opening")
        << false << 0x30 << QByteArray("1,1,00001") << QByteArray("receipt") << QByteArray("none")
        << QByteArray("fiscal");
}

void TestEmulatorLink::paperOutAnsweredOncePaperIsIn()
{
    QFETCH(bool, inReceipt);
    QFETCH(int, cmd);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QVERIFY(startWith({}));
    if (inReceipt)
        QCOMPARE(int(link->execute(0x30, "1,1,00001")), int(Result::Ok));
    bool ok = false;
    emulator.control("paper out", &ok);
    QVERIFY(ok);
    QCOMPARE(int(link->execute(cmd, data)), int(Result::PaperOut));
    QCOMPARE(emulator.state(key), before);
    emulator.control("paper in", &ok);
    QVERIFY(ok);
    quint16 syn = 0;
    QCOMPARE(int(link->waitAnswer(false, true, &syn)), int(Result::Ok));
    QCOMPARE(emulator.state(key), after);
    QCOMPARE(emulator.received(cmd).size(), 1);
}

QTEST_GUILESS_MAIN(TestEmulatorLink)
#include "tst_emulatorlink.moc"
