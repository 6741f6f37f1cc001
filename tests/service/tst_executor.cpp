#include "service/executor.h"

#include "tst_executorchannel.h"
#include "tst_executorrecords.h"

#include <QtTest>

Q_DECLARE_METATYPE(CommandRecord)

namespace {

using Reply = DeviceModelChannel::Reply;
using Sent = QList<QPair<int, QByteArray>>;

QList<int> resultsOf(const QList<CommandRecord>& lines)
{
    QList<int> results;
    for (const CommandRecord& r : lines)
        results.append(r.result);
    return results;
}

} // namespace

class TestExecutor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void salesAndTotal_data();
    void salesAndTotal();
    void commentJoined_data();
    void commentJoined();
    void notExecuted_data();
    void notExecuted();
    void refusedOpening_data();
    void refusedOpening();
    void totalWithCustomerLines();
    void failedTotalVoids();
    void voidThatFails();
    void receiptOpeningKinds_data();
    void receiptOpeningKinds();
    void textLines_data();
    void textLines();
    void nonFiscalBlock();
    void keywordCommands_data();
    void keywordCommands();
    void boundedRepeats_data();
    void boundedRepeats();
    void answerCarrying();
    void stopEndsLoop();
    void deviceStopsAnswering();

    void listings_data();
    void listings();
    void listingFailureEndsFile();
    void receiptNumberCheck_data();
    void receiptNumberCheck();
};

void TestExecutor::init()
{
    AppSettings& s = AppSettings::instance();
    s = AppSettings();
    s.OperName = QStringLiteral("Oper1");
    s.OperPass = QStringLiteral("0000");
}

void TestExecutor::salesAndTotal_data()
{
    QTest::addColumn<int>("modifier");
    QTest::addColumn<bool>("drawer");
    QTest::addColumn<bool>("command55");
    QTest::addColumn<QString>("overrideName");
    QTest::addColumn<QString>("overridePass");
    QTest::addColumn<QByteArray>("openingData");
    QTest::addColumn<QList<int>>("commands");

    QTest::newRow("drawer") << 0 << true << false << QString() << QString()
                            << QByteArray("Oper1,0000,00001")
                            << QList<int>{48, 52, 52, 53, 56, 106};
    QTest::newRow("no drawer") << 1 << false << false << QString() << QString()
                               << QByteArray("Oper1,0000,00001") << QList<int>{48, 52, 52, 53, 56};
    QTest::newRow("online device")
        << 2 << false << false << QString() << QString()
        << QByteArray("Oper1,0000,BG000001-0001-0000001") << QList<int>{48, 52, 52, 53, 56};
    QTest::newRow("command 55") << 0 << false << true << QString() << QString()
                                << QByteArray("Oper1,0000,00001") << QList<int>{55, 52, 52, 53, 56};
    QTest::newRow("override") << 0 << false << false << QStringLiteral("Boss")
                              << QStringLiteral("9") << QByteArray("Boss,9,00001")
                              << QList<int>{48, 52, 52, 53, 56};
    QTest::newRow("override without password")
        << 0 << false << false << QStringLiteral("Boss") << QString()
        << QByteArray("Oper1,0000,00001") << QList<int>{48, 52, 52, 53, 56};
}

void TestExecutor::salesAndTotal()
{
    QFETCH(int, modifier);
    QFETCH(bool, drawer);
    QFETCH(bool, command55);
    QFETCH(QString, overrideName);
    QFETCH(QString, overridePass);
    QFETCH(QByteArray, openingData);
    QFETCH(QList<int>, commands);

    AppSettings& s = AppSettings::instance();
    s.DeviceModifier = modifier;
    s.OpenDrawer = drawer;

    DeviceModelChannel channel;
    Run run;
    run.operatorOverride = {overrideName, overridePass};
    run.records = {sale("Milk"), sale("Bread"), total()};
    run.opening.saleNumber = "BG000001-0001-0000001";
    run.opening.useCommand55 = command55;
    run.execute(channel);

    QCOMPARE(channel.sentCommands(), commands);
    QCOMPARE(channel.sent.first().second, openingData);
    QCOMPARE(channel.sentData(52).at(1), QByteArray("Bread\t\xC0"
                                                    "1.20*2"));
    QCOMPARE(resultsOf(channel.answerLines), (QList<int>{0, 0, 0}));
    QVERIFY(!channel.fiscalReceiptOpen());
    QVERIFY(!channel.fiscalOpen);
    QCOMPARE(run.opening.saleNumber, QByteArray());
    QCOMPARE(run.opening.useCommand55, false);
    QCOMPARE(run.runResult, 0);
}

void TestExecutor::commentJoined_data()
{
    QTest::addColumn<CommandRecord>("first");
    QTest::addColumn<int>("deviceCommand");
    QTest::addColumn<QByteArray>("sentData");

    QTest::newRow("sale") << sale("Milk") << 52
                          << QByteArray("Milk\t\xC0"
                                        "1.20*2,-5.00");
    QTest::newRow("item by code") << record('R', 58, "12*1.000") << 58
                                  << QByteArray("12*1.000,-5.00");
    QTest::newRow("subtotal") << record('T', 51, "01") << 51 << QByteArray("11,-5.00");
}

void TestExecutor::commentJoined()
{
    QFETCH(CommandRecord, first);
    QFETCH(int, deviceCommand);
    QFETCH(QByteArray, sentData);

    DeviceModelChannel channel;
    channel.fiscalOpen = true;
    channel.setFiscalReceiptOpen(true);
    Run run;
    run.records = {first, record('C', 0, "-5.00"), total()};
    run.execute(channel);

    QCOMPARE(channel.sentData(deviceCommand).first(), sentData);
    QCOMPARE(channel.sentCommands(), (QList<int>{deviceCommand, 53, 56}));
    QCOMPARE(channel.answerLines.size(), 3);
    QCOMPARE(channel.answerLines.at(1).command, quint8('C'));
    QCOMPARE(channel.answerLines.at(1).result, 0);
}

void TestExecutor::notExecuted_data()
{
    QTest::addColumn<CommandRecord>("second");
    QTest::addColumn<int>("result");

    QTest::newRow("131") << record(131, 0, "text\n") << 205;
    QTest::newRow("132") << record(132, 0) << 205;
    QTest::newRow("133") << record(133, 0) << 205;
    QTest::newRow("syntax error") << record('S', 52, QByteArray(), 0, 221) << 221;
}

void TestExecutor::notExecuted()
{
    QFETCH(CommandRecord, second);
    QFETCH(int, result);

    DeviceModelChannel channel;
    Run run;
    run.records = {sale(), record(0, 0), second, sale(), total()};
    run.execute(channel);

    // The file failed inside its receipt: the receipt is voided, not closed, and the
    // answer ends with a line that says so.
    QCOMPARE(channel.sentCommands(), (QList<int>{48, 52, 130}));
    QCOMPARE(resultsOf(channel.answerLines), (QList<int>{0, result, 0}));
    QCOMPARE(channel.answerLines.last().line, QByteArray("V,1,______,_,__;Receipt voided\n"));
    QVERIFY(!channel.fiscalReceiptOpen());
}

void TestExecutor::refusedOpening_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("line");

    QTest::newRow("wrong password") << DeviceModelChannel::status(false, false, 0x42, 0x20, 0x02)
                                    << QStringLiteral("Failed to open bon: Incorrect Password");
    QTest::newRow("no detail") << DeviceModelChannel::status(false, false, 0x11)
                               << QStringLiteral("Failed to open bon");
    // A device error flag adds the text of the opening's own result.
    QTest::newRow("device error") << DeviceModelChannel::status(false, false, 0x11, 0, 0x02)
                                  << QStringLiteral("Failed to open bon:  Operation failed");
}

void TestExecutor::refusedOpening()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, line);

    DeviceModelChannel channel;
    channel.script(48, Result::OperationFailed, QByteArray(), status);
    Run run;
    run.records = {sale(), sale(), total()};
    run.execute(channel);

    QCOMPARE(channel.sentCommands(), QList<int>{48});
    QCOMPARE(channel.answerLines.size(), 1);
    const CommandRecord& failure = channel.answerLines.first();
    QCOMPARE(failure.result, int(Result::FailedToOpenBon));
    QCOMPARE(failure.deviceCommand, 48);
    QCOMPARE(QString::fromLatin1(failure.line), line);
}

void TestExecutor::totalWithCustomerLines()
{
    DeviceModelChannel channel;
    Run run;
    run.records = {sale(), total(), sale("Tea"), total()};
    run.customerLines = "Thank you\tCome again";
    run.execute(channel);

    // The lines follow the first total only; the second receipt is opened and closed
    // after the file's last total.
    QCOMPARE(channel.sentCommands(), (QList<int>{48, 52, 53, 57, 52, 53, 56}));
    QCOMPARE(channel.sentData(57), QList<QByteArray>{"Thank you\tCome again"});
    QVERIFY(run.customerLines.isEmpty());
}

void TestExecutor::failedTotalVoids()
{
    DeviceModelChannel channel;
    channel.script(53, Result::OperationFailed);
    Run run;
    run.records = {sale(), total(), sale()};
    run.customerLines = "Thank you";
    run.execute(channel);

    QCOMPARE(channel.sentCommands(), (QList<int>{48, 52, 53, 130}));
    QCOMPARE(resultsOf(channel.answerLines), (QList<int>{0, Result::OperationFailed, 0}));
    QVERIFY(run.customerLines.isEmpty());
}

void TestExecutor::voidThatFails()
{
    DeviceModelChannel channel;
    channel.script(52, Result::OperationFailed);
    channel.script(130, Result::CommError, QByteArray(), QByteArray());
    Run run;
    run.records = {sale(), total()};
    run.execute(channel);

    QCOMPARE(channel.sentCommands(), (QList<int>{48, 52, 130}));
    QCOMPARE(resultsOf(channel.answerLines), (QList<int>{Result::OperationFailed, 200}));
    QCOMPARE(channel.answerLines.last().line,
             QByteArray("V,1,______,_,__;Receipt not voided: Comm. error\n"));
    // Not closed by the end of the run either: the receipt stays for the recovery.
    QVERIFY(!channel.fiscalReceiptOpen());
}

void TestExecutor::receiptOpeningKinds_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("c online") << int('c') << 2 << QByteArray("Oper1,0000,77\tC1,2,3,4\t5");
    QTest::newRow("r online") << int('r') << 2 << QByteArray("Oper1,0000,77\tR1,2,3\t4");
    QTest::newRow("c other variant") << int('c') << 0 << QByteArray("Oper1,0000,00001");
}

void TestExecutor::receiptOpeningKinds()
{
    QFETCH(int, code);
    QFETCH(int, modifier);
    QFETCH(QByteArray, data);

    AppSettings::instance().DeviceModifier = modifier;
    DeviceModelChannel channel;
    Run run;
    run.records = {record(code, 48), sale(), total()};
    run.opening.saleNumber = "77";
    run.opening.openDataC = "C1,2,3,4\t5";
    run.opening.openDataR = "R1,2,3\t4";
    run.execute(channel);

    QCOMPARE(channel.sentCommands(), (QList<int>{48, 52, 53, 56}));
    QCOMPARE(channel.sent.first().second, data);
    QCOMPARE(run.opening.operatorName, QByteArray());
    QCOMPARE(run.runResult, 0);

    // A refused opening of this kind stops the file and keeps its receipt state.
    DeviceModelChannel refusing;
    refusing.script(48, Result::OperationFailed, QByteArray(),
                    DeviceModelChannel::status(false, false, 0x42));
    Run failed;
    failed.records = {record(code, 48), sale(), total()};
    failed.execute(refusing);
    QCOMPARE(failed.runResult, int(Result::OperationFailed));
    QCOMPARE(refusing.sentCommands(), QList<int>{48});
    QCOMPARE(resultsOf(refusing.answerLines), QList<int>{Result::OperationFailed});
}

void TestExecutor::textLines_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("result");

    QTest::newRow("P in a fiscal receipt")
        << int('P') << QByteArray("one\t\tthree\t\tfive") << QList<int>{48, 54, 54, 54}
        << QList<QByteArray>{"one", "three", "five"} << 0;
    // Without a first line nothing would be printed: refused before a receipt was opened
    // (and voided) for it, and before a device fault could be blamed.
    QTest::newRow("P five empty lines")
        << int('P') << QByteArray("\t\t\t\t") << QList<int>{} << QList<QByteArray>{} << 223;
    QTest::newRow("P first line empty") << int('P') << QByteArray("\ttwo\t\t\t") << QList<int>{}
                                        << QList<QByteArray>{} << 223;
    QTest::newRow("Y") << int('Y') << QByteArray("one\ttwo\t\t\t") << QList<int>{38, 42, 42}
                       << QList<QByteArray>{"one", "two"} << 0;
    QTest::newRow("Y empty") << int('Y') << QByteArray("\t\t\t\t") << QList<int>{}
                             << QList<QByteArray>{} << 223;
}

void TestExecutor::textLines()
{
    QFETCH(int, code);
    QFETCH(QByteArray, data);
    QFETCH(QList<int>, commands);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, result);

    DeviceModelChannel channel;
    Run run;
    run.records = {record(code, 0, data)};
    run.execute(channel);

    QCOMPARE(channel.sentCommands(), commands);
    QList<QByteArray> printed = channel.sentData(54) + channel.sentData(42);
    QCOMPARE(printed, lines);
    QCOMPARE(channel.answerLines.first().result, result);
}

void TestExecutor::nonFiscalBlock()
{
    DeviceModelChannel channel;
    Run run;
    run.records = {record('U', 0, "1;two;three;four;five;"), record('P', 0, "after\t\t\t\t")};
    run.execute(channel);

    QCOMPARE(channel.sentCommands(), (QList<int>{38, 42, 42, 42, 42, 39, 48, 54}));
    QCOMPARE(channel.sentData(38), QList<QByteArray>{"L1"});
    QCOMPARE(channel.sentData(42), (QList<QByteArray>{"two", "three", "four", "five"}));
    QCOMPARE(resultsOf(channel.answerLines), (QList<int>{0, 0}));

    // A 'Y' opening that the device refuses (no receipt shown as open) gives 200.
    DeviceModelChannel refusing;
    refusing.script(38, Result::OperationFailed);
    Run failed;
    failed.records = {record('Y', 0, "one\t\t\t\t"), sale()};
    failed.execute(refusing);
    QCOMPARE(refusing.sentCommands(), QList<int>{38});
    QCOMPARE(resultsOf(refusing.answerLines), QList<int>{200});
}

void TestExecutor::keywordCommands_data()
{
    QTest::addColumn<int>("deviceCommand");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("deviceAnswer");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("result");

    QTest::newRow("date read") << 62 << QByteArray() << QByteArray("24-12-26 10:00:00")
                               << QByteArray() << QByteArray("24-12-26 10:00:00") << 0;
    QTest::newRow("last QR") << 116 << QByteArray() << QByteArray("P1,2,abc*1*2*3*9.99")
                             << QByteArray() << QByteArray("abc*1*2*3*9.99") << 0;
    QTest::newRow("last QR without comma")
        << 116 << QByteArray() << QByteArray("QRDATA") << QByteArray() << QByteArray("QRDATA") << 0;
    QTest::newRow("report with answer") << 69 << QByteArray("2R") << QByteArray("0,1,2")
                                        << QByteArray("2") << QByteArray("0,1,2") << 0;
    QTest::newRow("report") << 69 << QByteArray("2") << QByteArray("0,1,2") << QByteArray("2")
                            << QByteArray() << 0;
    QTest::newRow("unknown") << 0 << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                             << 221;
}

void TestExecutor::keywordCommands()
{
    QFETCH(int, deviceCommand);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, deviceAnswer);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, answer);
    QFETCH(int, result);

    DeviceModelChannel channel;
    channel.script(deviceCommand, Result::Ok, deviceAnswer);
    Run run;
    run.records = {record('X', deviceCommand, data)};
    run.execute(channel);

    if (result == 0)
        QCOMPARE(channel.sent, (Sent{{deviceCommand, sent}}));
    else
        QVERIFY(channel.sent.isEmpty());
    QCOMPARE(channel.answerLines.size(), 1);
    QCOMPARE(channel.answerLines.first().answer, answer);
    QCOMPARE(channel.answerLines.first().result, result);
}

void TestExecutor::boundedRepeats_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("silentReplies");
    QTest::addColumn<int>("sendings");
    QTest::addColumn<int>("result");

    QTest::newRow("N gives up after three") << int('N') << 5 << 3 << 200;
    QTest::newRow("N answered on the third") << int('N') << 2 << 3 << 0;
    QTest::newRow("O repeats until answered") << int('O') << 5 << 6 << 0;
}

void TestExecutor::boundedRepeats()
{
    QFETCH(int, code);
    QFETCH(int, silentReplies);
    QFETCH(int, sendings);
    QFETCH(int, result);

    DeviceModelChannel channel;
    QList<Reply> replies(silentReplies, Reply{Result::CommError, {}, {}});
    replies.append(Reply{Result::Ok, {}, DeviceModelChannel::status(true, false)});
    channel.script(48, replies);
    Run run;
    run.records = {record(code, 48, "Oper1,0000,0001,T1\t2\t3\t4"), sale()};
    run.execute(channel);

    QCOMPARE(channel.sentData(48).size(), sendings);
    QCOMPARE(channel.answerLines.first().result, result);
    QCOMPARE(channel.answerLines.first().answer, QByteArray());
}

void TestExecutor::answerCarrying()
{
    DeviceModelChannel channel;
    channel.script(70, Result::Ok, "P,120.00,0.00");
    channel.script(109, Result::Ok, "ignored");
    Run run;
    run.records = {record('I', 70, "12.00"), record('D', 109, "1"), record('#', 0), record('M', 0),
                   record(160, 0, QByteArray(), 1)};
    run.execute(channel);

    QCOMPARE(channel.sentCommands(), (QList<int>{70, 109}));
    QCOMPARE(channel.answers(), (QList<QByteArray>{"P,120.00,0.00", "", "", ""}));
    QCOMPARE(resultsOf(channel.answerLines), (QList<int>{0, 0, 0, 0}));
}

void TestExecutor::stopEndsLoop()
{
    DeviceModelChannel channel;
    channel.stopAfterSends = 2;
    Run run;
    run.records = {sale(), sale(), sale(), total()};
    run.execute(channel);

    QCOMPARE(channel.sentCommands(), (QList<int>{48, 52}));
    // The sale whose exchange met the stop is answered with it; nothing runs after.
    QCOMPARE(resultsOf(channel.answerLines), (QList<int>{0, Result::UserBreak}));

    // A stop during the automatic opening leaves that sale without an answer line.
    DeviceModelChannel opening;
    opening.stopAfterSends = 0;
    Run stopped;
    stopped.records = {sale(), total()};
    stopped.execute(opening);
    QVERIFY(opening.sent.isEmpty());
    QVERIFY(opening.answerLines.isEmpty());
}

void TestExecutor::deviceStopsAnswering()
{
    DeviceModelChannel channel;
    channel.script(52, {Reply{Result::Ok, "1,2.40", {}}, Reply{Result::CommError, {}, {}}});
    Run run;
    run.records = {sale(), sale("Bread"), total()};
    run.execute(channel);

    // The file is answered up to the failure; the open receipt is voided when the device
    // answers again.
    QCOMPARE(channel.sentCommands(), (QList<int>{48, 52, 52, 130}));
    QCOMPARE(resultsOf(channel.answerLines), (QList<int>{0, Result::CommError, 0}));
    QVERIFY(!channel.fiscalReceiptOpen());
    QCOMPARE(run.runResult, 0);
}

void TestExecutor::listings_data()
{
    QTest::addColumn<CommandRecord>("listing");
    QTest::addColumn<QList<quint32>>("parameters");
    QTest::addColumn<int>("deviceCommand");
    QTest::addColumn<QList<QByteArray>>("deviceAnswers");
    QTest::addColumn<Sent>("sent");
    QTest::addColumn<QList<QByteArray>>("answers");

    const QByteArray article1 = "P,1,Milk,B,1.20,10,2,0\n3800,0,0,12,extra";
    const QByteArray article2 = "P,2,Tea,E,2.00,1,0,1\n3801,0,0,13";
    const QByteArray article3 = "P,3,Odd,A,2.00,1,0,1\n3801,0,0,14,a,b";
    QTest::newRow("151 until 205")
        << record(151, 107, QByteArray(), 1) << QList<quint32>{} << 107
        << QList<QByteArray>{article1, article2, article3}
        << Sent{{107, "F0"}, {107, "N"}, {107, "N"}, {107, "N"}}
        << QList<QByteArray>{"1,0,,1.20,10,2,12,extra", "2,1,E,2.00,1,0,13",
                             "3,1,,2.00,1,0,14,a,b"};
    QTest::newRow("151 answer of another shape")
        << record(151, 107, QByteArray(), 1) << QList<quint32>{} << 107
        << QList<QByteArray>{"P,1,Milk"} << Sent{{107, "F0"}, {107, "N"}}
        << QList<QByteArray>{"P,1,Milk"};

    const QByteArray payment = "P,Cash;0,1;2,3;4,5;6,7\t1;2,3;4,5;6,7;8,9;10,11;12";
    QTest::newRow("152 with data 2")
        << record(152, 112, "2", 1) << QList<quint32>{} << 112
        << QList<QByteArray>{payment, "P,Card;0,1;2,3;4,5;6,7\t1;2,3;4,5;6,7;8,9;10,11;12,Y"}
        << Sent{{112, "1"}, {112, "2"}}
        << QList<QByteArray>{"1,P,12,Cash,0,1,2,5,6", "2,P,Y,Card,0,1,2,5,6"};

    const QByteArray oper = "P,1,Anna\n0,1,2,3,4,5,6,7,8";
    QTest::newRow("149") << record(149, 131, "R2", 1) << QList<quint32>{} << 131
                         << QList<QByteArray>{oper, "P,2,Boris\n0"}
                         << Sent{{131, "R1"}, {131, "R2"}}
                         << QList<QByteArray>{"1,Anna,4,8", "P,2,Boris\n0"};

    QTest::newRow("150 zero fields")
        << record(150, 207, "R3", 1) << QList<quint32>{} << 207
        << QList<QByteArray>{"0.00,10.00,0.000", "100.000,0.001", "x,0.00"}
        << Sent{{207, "31"}, {207, "32"}, {207, "30"}}
        << QList<QByteArray>{"1,,10.00,", "2,100.000,0.001", "3,x,"};

    QList<quint32> parameters(16, 0);
    parameters[3] = 2;
    parameters[15] = 1;
    QTest::newRow("153 sequence") << record(153, 207, QByteArray(), 1) << parameters << 207
                                  << QList<QByteArray>{"a", "b", "0.00,5", "9,0.000",
                                                       "d", "e", "f",      "h"}
                                  << Sent{{207, "1"},  {207, "2"},  {207, "31"},
                                          {207, "30"}, {207, "4"},  {207, "5"},
                                          {207, "6"},  {131, "R1"}, {207, "8"}}
                                  << QList<QByteArray>{"1,a", "2,b", "3,,5",       "3,9,", "4,d",
                                                       "5,e", "6,f", "7,Anna,4,8", "8,h"};
}

void TestExecutor::listings()
{
    QFETCH(CommandRecord, listing);
    QFETCH(QList<quint32>, parameters);
    QFETCH(int, deviceCommand);
    QFETCH(QList<QByteArray>, deviceAnswers);
    QFETCH(Sent, sent);
    QFETCH(QList<QByteArray>, answers);

    DeviceModelChannel channel;
    QList<Reply> replies;
    for (const QByteArray& answer : deviceAnswers)
        replies.append(Reply{Result::Ok, answer, {}});
    if (listing.command == 151)
        replies.append(Reply{Result::NotPassed, {}, {}});
    channel.script(deviceCommand, replies);
    if (deviceCommand != 131)
        channel.script(131, Result::Ok, "P,1,Anna\n0,1,2,3,4,5,6,7,8");
    Run run;
    run.records = {listing, record('D', 109, "1")};
    run.parameters = parameters;
    run.execute(channel);

    QCOMPARE(channel.sent.mid(0, sent.size()), sent);
    // The file goes on after the listing: the next record is sent and answered.
    QCOMPARE(channel.sent.last().first, 109);
    QList<QByteArray> written = channel.answers();
    QCOMPARE(written.takeLast(), QByteArray());
    QCOMPARE(written, answers);
    QCOMPARE(channel.answerLines.last().result, 0);
}

void TestExecutor::listingFailureEndsFile()
{
    DeviceModelChannel channel;
    channel.script(112, {Reply{Result::Ok, "raw", {}}, Reply{Result::CommError, {}, {}}});
    Run run;
    run.records = {record(152, 112, "3", 1), record('D', 109, "1")};
    run.execute(channel);

    QCOMPARE(channel.sentCommands(), (QList<int>{112, 112}));
    QCOMPARE(channel.answers(), QList<QByteArray>{"1,raw"});
    QCOMPARE(run.records.first().result, int(Result::CommError));
}

void TestExecutor::receiptNumberCheck_data()
{
    QTest::addColumn<QByteArray>("hostNumber");
    QTest::addColumn<QList<QByteArray>>("records");
    QTest::addColumn<QByteArray>("amount");
    QTest::addColumn<Sent>("sent");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("result");

    const QByteArray last = "P15\t24-12-26\t1\t2\t3\t4\tBG01-0001-0000015\t5";
    QTest::newRow("issued") << QByteArray("BG01-0001-0000015") << QList<QByteArray>{last}
                            << QByteArray("P1,2,a*b*c*d*12.50") << Sent{{119, ""}, {116, "14"}}
                            << QByteArray("Already_Issued") << 0;
    QTest::newRow("voided") << QByteArray("BG01-0001-0000015") << QList<QByteArray>{last}
                            << QByteArray("P1,2,a*b*c*d*0.00") << Sent{{119, ""}, {116, "14"}}
                            << QByteArray("Already_Voided") << 0;
    QTest::newRow("other receipt")
        << QByteArray("BG01-0001-0000016") << QList<QByteArray>{last} << QByteArray()
        << Sent{{119, ""}} << QByteArray("Last_Receipt_Different_UNP:BG01-0001-0000015") << 0;
    QTest::newRow("number found on an earlier receipt")
        << QByteArray("U9") << QList<QByteArray>{"P15\ta\tb\tc\td\te\t", "P14\ta\tb\tc\td\te\tU9"}
        << QByteArray("P1,2,a*b*c*d*3") << Sent{{119, ""}, {119, "14"}, {116, "13"}}
        << QByteArray("Already_Issued") << 0;
    QTest::newRow("two earlier receipts without a number")
        << QByteArray("U9")
        << QList<QByteArray>{"P15\ta\tb\tc\td\te\t", "P14\ta\tb\tc\td\te\t",
                             "P13\ta\tb\tc\td\te\tU9"}
        << QByteArray("P1,2,a*b*c*d*3") << Sent{{119, ""}, {119, "14"}, {119, "13"}, {116, "12"}}
        << QByteArray("Already_Issued") << 0;
    QTest::newRow("record of another shape")
        << QByteArray("U9") << QList<QByteArray>{"X15\ta\tb\tc\td\te\tU9"} << QByteArray()
        << Sent{{119, ""}} << QByteArray() << 202;
    QTest::newRow("too few fields") << QByteArray("U9") << QList<QByteArray>{"P15\ta\tb"}
                                    << QByteArray() << Sent{{119, ""}} << QByteArray() << 202;
    // An empty entry: the device does not answer that read.
    QTest::newRow("silent on the earlier receipt")
        << QByteArray("U9") << QList<QByteArray>{"P15\ta\tb\tc\td\te\t", QByteArray()}
        << QByteArray() << Sent{{119, ""}, {119, "14"}} << QByteArray() << 200;
    QTest::newRow("amount of another shape")
        << QByteArray("U9") << QList<QByteArray>{"P15\ta\tb\tc\td\te\tU9"}
        << QByteArray("P1,2,a**c*d*3") << Sent{{119, ""}, {116, "14"}} << QByteArray() << 202;
}

void TestExecutor::receiptNumberCheck()
{
    QFETCH(QByteArray, hostNumber);
    QFETCH(QList<QByteArray>, records);
    QFETCH(QByteArray, amount);
    QFETCH(Sent, sent);
    QFETCH(QByteArray, answer);
    QFETCH(int, result);

    DeviceModelChannel channel;
    QList<Reply> replies;
    for (const QByteArray& r : records)
        replies.append(Reply{r.isEmpty() ? Result::CommError : Result::Ok, r, {}});
    channel.script(119, replies);
    channel.script(116, Result::Ok, amount);
    Run run;
    run.records = {record(177, 207, hostNumber, 1), record('D', 109, "1")};
    run.execute(channel);

    QCOMPARE(channel.sent.mid(0, sent.size()), sent);
    QCOMPARE(channel.answerLines.first().answer, answer);
    QCOMPARE(channel.answerLines.first().result, result);
    QCOMPARE(run.runResult, result);
    // Only a failed check stops the file.
    QCOMPARE(channel.sent.last().first == 109, result == 0);
}

QTEST_GUILESS_MAIN(TestExecutor)
#include "tst_executor.moc"
