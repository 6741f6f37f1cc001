#include "service/executor.h"
#include "service/receiptrecovery.h"

#include "tst_executorchannel.h"
#include "tst_executorrecords.h"

#include <QtTest>

class TestRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void decision_data();
    void decision();
    void leftOpenFiscalReceipt_data();
    void leftOpenFiscalReceipt();
    void leftOpenNonFiscalReceipt();
    void cancelDuringCommand();
    void stopWhileAsking();
};

void TestRecovery::init()
{
    AppSettings& s = AppSettings::instance();
    s = AppSettings();
    s.OperName = QStringLiteral("Oper1");
    s.OperPass = QStringLiteral("0000");
}

void TestRecovery::decision_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("resultAfter");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("fiscalFlag");
    QTest::addColumn<bool>("nonFiscalFlag");

    const QByteArray none = DeviceModelChannel::status(false, false);
    const QByteArray fiscal = DeviceModelChannel::status(true, false);
    const QByteArray nonFiscal = DeviceModelChannel::status(false, true);
    const QByteArray errorBit = DeviceModelChannel::status(false, false, 0, 0x20);

    QTest::newRow("no answer repeats")
        << 200 << QByteArray() << false << 3 << false << 200 << QList<int>{} << 0 << false << false;
    QTest::newRow("stop ends at once")
        << 201 << fiscal << true << 3 << true << 201 << QList<int>{} << 0 << false << false;
    QTest::newRow("success") << 0 << fiscal << false << 3 << true << 0 << QList<int>{} << 0 << true
                             << false;
    QTest::newRow("success with error bit repeats")
        << 0 << errorBit << false << 3 << false << 0 << QList<int>{} << 0 << false << false;
    QTest::newRow("fiscal open, void")
        << 204 << fiscal << false << 1 << false << 204 << QList<int>{130} << 1 << false << false;
    QTest::newRow("fiscal open, cancel")
        << 204 << fiscal << false << 3 << true << 201 << QList<int>{} << 1 << false << false;
    QTest::newRow("fiscal open, no choice")
        << 204 << fiscal << false << 10 << false << 204 << QList<int>{} << 1 << true << false;
    QTest::newRow("non-fiscal open closes")
        << 204 << nonFiscal << false << 3 << false << 204 << QList<int>{39} << 0 << false << true;
    QTest::newRow("other failure stands")
        << 207 << none << false << 3 << true << 207 << QList<int>{} << 0 << false << false;
}

void TestRecovery::decision()
{
    QFETCH(int, result);
    QFETCH(QByteArray, status);
    QFETCH(bool, stop);
    QFETCH(int, choice);
    QFETCH(bool, done);
    QFETCH(int, resultAfter);
    QFETCH(QList<int>, sent);
    QFETCH(int, questions);
    QFETCH(bool, fiscalFlag);
    QFETCH(bool, nonFiscalFlag);

    DeviceModelChannel channel;
    channel.fiscalOpen = status.size() > 2 && (status.at(2) & 0x08);
    channel.nonFiscalOpen = status.size() > 2 && (status.at(2) & 0x20);
    channel.script(0, result, QByteArray(), status);
    channel.sendCommand(0, QByteArray());
    channel.sent.clear();
    channel.choice = choice;
    if (stop)
        channel.requestStop();

    Result::Code code = Result::Code(result);
    QCOMPARE(recoverReceipt(channel, code), done);
    QCOMPARE(int(code), resultAfter);
    QCOMPARE(channel.sentCommands(), sent);
    QCOMPARE(channel.questions.size(), questions);
    QCOMPARE(channel.fiscalReceiptOpen(), fiscalFlag);
    QCOMPARE(channel.nonFiscalReceiptOpen(), nonFiscalFlag);
}

void TestRecovery::leftOpenFiscalReceipt_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<int>("answerLines");

    QTest::newRow("void") << 1 << QList<int>{48, 130, 48, 52, 52, 53, 56} << 3;
    // The sale that needed the receipt is answered with the failure.
    QTest::newRow("cancel") << 3 << QList<int>{48} << 1;
}

// A sale meets a fiscal receipt that an earlier program left open.
void TestRecovery::leftOpenFiscalReceipt()
{
    QFETCH(int, choice);
    QFETCH(QList<int>, sent);
    QFETCH(int, answerLines);

    DeviceModelChannel channel;
    channel.fiscalOpen = true;
    channel.choice = choice;
    Run run;
    run.records = {sale(), sale(), total()};
    run.execute(channel);

    QCOMPARE(channel.questions, QList<int>{1});
    QCOMPARE(channel.sentCommands(), sent);
    QCOMPARE(channel.answerLines.size(), answerLines);
    if (choice == 3) {
        const CommandRecord& line = channel.answerLines.first();
        QCOMPARE(line.command, quint8('S'));
        QCOMPARE(line.result, int(Result::UserBreak));
        QCOMPARE(line.answer, QByteArray(" User break: A fiscal receipt is open on the device"));
    }
}

void TestRecovery::leftOpenNonFiscalReceipt()
{
    DeviceModelChannel channel;
    channel.nonFiscalOpen = true;
    Run run;
    run.records = {sale()};
    run.execute(channel);

    QVERIFY(channel.questions.isEmpty());
    QCOMPARE(channel.sentCommands(), (QList<int>{48, 39, 48, 52}));
    QCOMPARE(channel.answerLines.first().result, 0);
}

void TestRecovery::cancelDuringCommand()
{
    DeviceModelChannel channel;
    channel.fiscalOpen = true;
    Run run;
    run.records = {record('N', 48, "Oper1,0000,0001,T1\t2\t3\t4"), record('D', 109, "1")};
    run.execute(channel);

    QCOMPARE(channel.questions, QList<int>{1});
    QCOMPARE(channel.sentCommands(), QList<int>{48});
    QCOMPARE(channel.answerLines.size(), 1);
    QCOMPARE(channel.answerLines.first().result, int(Result::UserBreak));
}

void TestRecovery::stopWhileAsking()
{
    DeviceModelChannel channel;
    channel.fiscalOpen = true;
    channel.stopWhileAsking = true;
    Run run;
    run.records = {sale(), record('D', 109, "1")};
    run.execute(channel);

    QCOMPARE(channel.questions, QList<int>{1});
    QCOMPARE(channel.sentCommands(), QList<int>{48});
    QVERIFY(channel.answerLines.isEmpty());
}

QTEST_GUILESS_MAIN(TestRecovery)
#include "tst_recovery.moc"
