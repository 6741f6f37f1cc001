#include "device/frame.h"
#include "support/emulatorprocess.h"
#include "support/rawline.h"

#include <QCryptographicHash>
#include <QTest>

// The emulator as a device with state, by raw frames: receipts, sales, records, listings,
// journal, cash, paper and the control requests that change it while it runs.
class TestEmulatorDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opening_data();
    void opening();
    void olderDeviceWithoutErrorTexts();
    void olderFirmwareReceiptRecord_data();
    void olderFirmwareReceiptRecord();
    void saleReceiptAndRecords();
    void voidedReceipt();
    void percentageOnSale();
    void commandsOutOfPlace_data();
    void commandsOutOfPlace();
    void nonFiscalReceipt();
    void receiptLeftOpen();
    void listings_data();
    void listings();
    void articleListingEndsWithoutP();
    void cash();
    void reports_data();
    void reports();
    void zReportClearsTheDay();
    void clock_data();
    void clock();
    void journalAndErase();
    void paperOutHoldsTheSale();
    void paperRunningOutOnlyWarns();
    void lostAnswerRegistersOnce_data();
    void lostAnswerRegistersOnce();
    void powerCycle();
    void controlErrors_data();
    void controlErrors();

private:
    RawLine::Parsed send(quint8 cmd, const QByteArray& data);
    void control(const QByteArray& request);
    EmulatorProcess emulator;
    RawLine line;
    quint8 seq = 0x20;
};

void TestEmulatorDevice::init()
{
    QVERIFY2(emulator.start({"--password", "7", "--articles", "3", "--param3", "2"}),
             emulator.errorOutput().constData());
    QVERIFY(line.open(emulator.portPath()));
}

void TestEmulatorDevice::cleanup()
{
    line.close();
    emulator.stop();
}

RawLine::Parsed TestEmulatorDevice::send(quint8 cmd, const QByteArray& data)
{
    seq = quint8(seq == 0xFF ? 0x20 : seq + 1);
    RawLine::Parsed p;
    const RawLine::Answer answer = line.exchange(seq, cmd, data);
    if (!RawLine::parse(answer.frame, &p) || p.seq != seq || p.cmd != cmd || !p.checksumOk)
        qWarning("command %d: bad answer %s", cmd, answer.frame.toHex(' ').constData());
    return p;
}

void TestEmulatorDevice::control(const QByteArray& request)
{
    bool ok = false;
    const QByteArray reply = emulator.control(request, &ok);
    QVERIFY2(ok, reply.constData());
}

void TestEmulatorDevice::opening_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("right password") << QByteArray("1,7,00001") << QByteArray("808088808080");
    QTest::newRow("with opening data")
        << QByteArray("2,7,DT000001-0001-0000001\tR1,2,3\t4") << QByteArray("808088808080");
    // S0.5, S1.6 wrong password, error code 0x42 in S3.
    QTest::newRow("wrong password") << QByteArray("1,8,00001") << QByteArray("a0c080c28080");
    QTest::newRow("no password field") << QByteArray("1") << QByteArray("a18080818080");
}

void TestEmulatorDevice::opening()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, status);
    QCOMPARE(send(0x30, data).status.toHex(), status);
    const bool opened = status == "808088808080";
    QCOMPARE(emulator.state("receipt"), QByteArray(opened ? "fiscal" : "none"));
    if (opened) // a second opening meets the open receipt: forbidden, S2.3 still set
        QCOMPARE(send(0x37, data).status.toHex(), QByteArray("a08288918080"));
    // The error code of S3 has a text of its own (174).
    const QByteArray code = QByteArray::number(status.mid(6, 2).toInt(nullptr, 16) & 0x7F);
    if (code != "0") {
        const QByteArray text = send(0xAE, code).data;
        QVERIFY2(text.startsWith(code + ',') && !text.contains("Unknown"), text.constData());
    }
}

void TestEmulatorDevice::olderDeviceWithoutErrorTexts()
{
    line.close();
    QVERIFY(emulator.start({"--no-error-texts"}));
    QVERIFY(line.open(emulator.portPath()));
    // Refused as an invalid command, without data; other commands still answer.
    const RawLine::Parsed refused = send(0xAE, "66");
    QCOMPARE(refused.status.toHex(), QByteArray("a28080808080"));
    QCOMPARE(refused.data, QByteArray());
    QVERIFY(send(0x5A, "").data.startsWith("TILLOR-EMU,"));
}

void TestEmulatorDevice::olderFirmwareReceiptRecord_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("data");
    // A fiscal receipt is open: its bit stays in the status of every answer.
    QTest::newRow("numbered") << "numbered" << QByteArray("808088808080") << QByteArray("F");
    QTest::newRow("empty") << "empty" << QByteArray("808088808080") << QByteArray();
    QTest::newRow("bare") << "bare" << QByteArray("808088808080") << QByteArray("P");
    QTest::newRow("refused") << "refused" << QByteArray("a28088808080") << QByteArray();
}

void TestEmulatorDevice::olderFirmwareReceiptRecord()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, data);
    line.close();
    QVERIFY(emulator.start({QStringLiteral("--receipt-record"), mode}));
    QVERIFY(line.open(emulator.portPath()));
    QCOMPARE(send(0x30, "1,1,00001").status.toHex(), QByteArray("808088808080"));
    const RawLine::Parsed last = send(0x77, "");
    QCOMPARE(last.status.toHex(), status);
    QCOMPARE(last.data, data);
    // A receipt asked for by its number is told as before.
    QCOMPARE(send(0x77, "1").data, QByteArray("F"));
}

void TestEmulatorDevice::saleReceiptAndRecords()
{
    QCOMPARE(send(0x30, "1,7,UNP-0042").data, QByteArray("0,1"));
    QCOMPARE(send(0x31, "Bread\tB1.50*2").data, QByteArray("1,3.00"));
    QCOMPARE(send(0x8A, "12@3.25").data, QByteArray("2,6.25"));
    QCOMPARE(send(0x3A, "-7*2@0.10").data, QByteArray("3,6.05"));
    QCOMPARE(send(0x33, "01").data, QByteArray("3,6.05"));
    QCOMPARE(send(0x35, "\tP5.00").data, QByteArray("D1.05"));
    QCOMPARE(send(0x35, "\tN").data, QByteArray("F0.00"));
    QCOMPARE(send(0x39, "Customer A\tVAT 123").status.toHex(), QByteArray("808088808080"));
    const RawLine::Parsed closed = send(0x38, "");
    QCOMPARE(closed.data, QByteArray("3,1"));
    QCOMPARE(closed.status.toHex(), QByteArray("808080808080"));
    QVERIFY(send(0x6A, "").status == QByteArray(6, char(0x80)));

    const QList<QByteArray> record = send(0x77, "").data.split('\t');
    QCOMPARE(record.size(), 7);
    QCOMPARE(record.first(), QByteArray("P1"));
    QCOMPARE(record.at(6), QByteArray("UNP-0042"));
    QCOMPARE(send(0x77, "1").data, send(0x77, "").data);
    QCOMPARE(send(0x77, "2").data, QByteArray("F")); // no such receipt
    const QByteArray amount = send(0x74, "0").data;  // counted from 0
    QCOMPARE(send(0x74, "1").data, QByteArray("F"));
    QVERIFY2(amount.startsWith("P1,") && amount.endsWith("*6.05") && amount.count('*') == 4,
             amount.constData());

    const QByteArray tape = emulator.tape();
    for (const char* printed :
         {"Bread  2 x 1.50 = 3.00", "PLU 12  1 x 3.25 = 3.25", "PLU 7  2 x 0.10 = -0.20",
          "Customer A", "VAT 123", "END OF RECEIPT 1  SUM 6.05", "DRAWER OPENED"})
        QVERIFY2(tape.contains(printed), tape.constData());
    QCOMPARE(emulator.state("drawer"), QByteArray("1"));
}

// A percentage joined to a sale after ',' changes that line, not the text before it.
void TestEmulatorDevice::percentageOnSale()
{
    send(0x30, "1,7,P1");
    QCOMPARE(send(0x31, "Milk, fresh\tB1.20*2,5.00").data, QByteArray("1,2.52"));
    QCOMPARE(send(0x31, "Bread\tB1.50*2,-10.00").data, QByteArray("2,5.22"));
    QCOMPARE(send(0x31, "Salt\tB0.50").data, QByteArray("3,5.72"));
    const QByteArray tape = emulator.tape();
    for (const char* printed : {"Milk, fresh  2 x 1.20 = 2.40", "  SURCHARGE 5.00% +0.12",
                                "Bread  2 x 1.50 = 3.00", "  DISCOUNT 10.00% -0.30"})
        QVERIFY2(tape.contains(printed), tape.constData());
}

void TestEmulatorDevice::voidedReceipt()
{
    send(0x30, "1,7,V1");
    send(0x34, "Soap\tA2.00");
    QCOMPARE(send(0x82, "").status.toHex(), QByteArray("808080808080"));
    QVERIFY(send(0x74, "").data.endsWith("*0.00"));
    QVERIFY(send(0x77, "").data.endsWith("\tV1"));
    QVERIFY(emulator.tape().contains("RECEIPT 1 VOIDED"));
}

void TestEmulatorDevice::commandsOutOfPlace_data()
{
    QTest::addColumn<QByteArray>("receipt"); // what is open when the command comes
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("sale without receipt")
        << QByteArray() << 0x31 << QByteArray("A\tB1.00") << QByteArray("a08280908080");
    QTest::newRow("total without receipt")
        << QByteArray() << 0x35 << QByteArray("\t") << QByteArray("a08280908080");
    QTest::newRow("close without receipt")
        << QByteArray() << 0x38 << QByteArray() << QByteArray("a08280908080");
    QTest::newRow("void without receipt")
        << QByteArray() << 0x82 << QByteArray() << QByteArray("a08280908080");
    QTest::newRow("text without non-fiscal")
        << QByteArray("fiscal") << 0x2A << QByteArray("x") << QByteArray("a08288908080");
    QTest::newRow("Z report in a receipt")
        << QByteArray("fiscal") << 0x45 << QByteArray() << QByteArray("a08288918080");
    QTest::newRow("cash in a receipt")
        << QByteArray("nonfiscal") << 0x46 << QByteArray("1.00") << QByteArray("a082a0918080");
    QTest::newRow("non-fiscal in fiscal")
        << QByteArray("fiscal") << 0x26 << QByteArray() << QByteArray("a08288918080");
    QTest::newRow("sale without price")
        << QByteArray("fiscal") << 0x31 << QByteArray("A\tB") << QByteArray("a18088818080");
}

void TestEmulatorDevice::commandsOutOfPlace()
{
    QFETCH(QByteArray, receipt);
    QFETCH(int, cmd);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, status);
    if (!receipt.isEmpty())
        control("receipt " + receipt);
    QCOMPARE(send(quint8(cmd), data).status.toHex(), status);
    QCOMPARE(emulator.state("sales"), QByteArray("0"));
}

void TestEmulatorDevice::nonFiscalReceipt()
{
    QCOMPARE(send(0x26, "").status.toHex(), QByteArray("8080a0808080"));
    send(0x2A, "Hello");
    QCOMPARE(send(0x27, "").status.toHex(), QByteArray("808080808080"));
    QVERIFY(emulator.tape().contains("Hello"));
    QCOMPARE(emulator.state("receipts"), QByteArray("0"));
}

void TestEmulatorDevice::receiptLeftOpen()
{
    control("receipt fiscal");
    QCOMPARE(send(0x5A, "").status.toHex(), QByteArray("808088808080"));
    QCOMPARE(send(0x30, "1,7,00001").status.toHex(), QByteArray("a08288918080"));
    send(0x82, "");
    QCOMPARE(send(0x30, "1,7,00001").status.toHex(), QByteArray("808088808080"));
    // Voided at the keyboard, as an operator does with a receipt a program left open.
    control("receipt void");
    QCOMPARE(send(0x5A, "").status.toHex(), QByteArray("808080808080"));
    QCOMPARE(emulator.tape().count("VOIDED"), 2);
}

void TestEmulatorDevice::listings_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("payment 2")
        << 0x70 << QByteArray("2")
        << QByteArray(
               "2,CASH;2,1.00;0,0.00;0,0.00;0,0.00\t1;2.00,2;4.00,3;6.00,4;8.00,5;10.00,6;12.00");
    QTest::newRow("operator 3") << 0x83 << QByteArray("R3")
                                << QByteArray("P,3,OPERATOR 3\n0,0,0.00,0,0.00,0,0.00,0,3");
    QTest::newRow("department 31")
        << 0xCF << QByteArray("31") << QByteArray("DEPT 1,0.00,10.00,0.000,1");
    QTest::newRow("department 30 (last)")
        << 0xCF << QByteArray("30") << QByteArray("DEPT 10,0.00,100.00,0.000,10");
    QTest::newRow("step 1") << 0xCF << QByteArray("1") << QByteArray("TL000001,50000001");
    QTest::newRow("error text") << 0xAE << QByteArray("66") << QByteArray("66,Wrong password");
}

void TestEmulatorDevice::listings()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, answer);
    QCOMPARE(send(quint8(cmd), data).data, answer);
}

void TestEmulatorDevice::articleListingEndsWithoutP()
{
    QList<QByteArray> entries;
    QByteArray answer = send(0x6B, "F0").data;
    while (answer.startsWith('P')) {
        entries << answer;
        answer = send(0x6B, "N").data;
    }
    QCOMPARE(answer, QByteArray("F"));
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.first(), QByteArray("P,1,0,A,1.50,1,0,ARTICLE 1\n2,0,3.00,0.000"));
    QVERIFY(send(0x6B, "F0").data.startsWith("P,1,")); // starts again
}

void TestEmulatorDevice::cash()
{
    QCOMPARE(send(0x46, "").data, QByteArray("P,0.00,0.00,0.00"));
    QCOMPARE(send(0x46, "10.00").data, QByteArray("P,10.00,10.00,0.00"));
    QCOMPARE(send(0x46, "-3.50").data, QByteArray("P,6.50,10.00,3.50"));
    QCOMPARE(send(0x46, "ten").status.toHex(), QByteArray("a18080818080"));
}

void TestEmulatorDevice::reports_data()
{
    QTest::addColumn<quint8>("cmd");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("printed"); // empty: nothing printed
    const QByteArray ok = "808080808080";
    const QByteArray syntax = "a18080818080";
    const QByteArray range = "a08080a18080";
    QTest::newRow("Z") << quint8(69) << QByteArray("0") << ok << QByteArray("DAILY Z REPORT 1");
    QTest::newRow("X") << quint8(69) << QByteArray("2") << ok << QByteArray("DAILY X REPORT");
    QTest::newRow("periodical") << quint8(69) << QByteArray("8") << ok
                                << QByteArray("PERIODICAL REPORT");
    QTest::newRow("daily, unknown kind") << quint8(69) << QByteArray("5") << syntax << QByteArray();
    QTest::newRow("PLU") << quint8(111) << QByteArray("Z") << ok << QByteArray("PLU REPORT");
    QTest::newRow("operators, right password")
        << quint8(104) << QByteArray("0,7") << ok << QByteArray("OPERATORS REPORT");
    QTest::newRow("operators, wrong password")
        << quint8(104) << QByteArray("0,") << QByteArray("a0c080c28080") << QByteArray();
    QTest::newRow("FM by date, short")
        << quint8(79) << QByteArray("010324,310324") << ok
        << QByteArray("FM REPORT BY DATE SHORT 01.03.2024 - 31.03.2024");
    QTest::newRow("FM by date, full")
        << quint8(94) << QByteArray("010324,310324") << ok
        << QByteArray("FM REPORT BY DATE FULL 01.03.2024 - 31.03.2024");
    QTest::newRow("FM by date, end before start")
        << quint8(79) << QByteArray("310324,010324") << range << QByteArray();
    QTest::newRow("FM by date, no date")
        << quint8(94) << QByteArray("320324,010424") << syntax << QByteArray();
    QTest::newRow("FM by number, full")
        << quint8(73) << QByteArray("1,1") << ok << QByteArray("FM REPORT BY NUMBER FULL 1 - 1");
    QTest::newRow("FM by number, short") << quint8(95) << QByteArray("2,9999") << ok
                                         << QByteArray("FM REPORT BY NUMBER SHORT 2 - 9999");
    QTest::newRow("FM by number, empty")
        << quint8(73) << QByteArray(",1") << syntax << QByteArray();
    QTest::newRow("FM by number, letters")
        << quint8(95) << QByteArray("a,1") << syntax << QByteArray();
    QTest::newRow("FM by number, reversed")
        << quint8(73) << QByteArray("5,2") << range << QByteArray();
}

void TestEmulatorDevice::reports()
{
    QFETCH(quint8, cmd);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, printed);
    const QByteArray tapeBefore = emulator.tape();
    QCOMPARE(send(cmd, data).status.toHex(), status);
    const QByteArray added = emulator.tape().mid(tapeBefore.size());
    if (printed.isEmpty())
        QCOMPARE(added, QByteArray());
    else
        QVERIFY2(added.startsWith(printed), added.constData());
    // reports are refused while a receipt is open
    if (!printed.isEmpty()) {
        send(0x30, "1,7,00001");
        QCOMPARE(send(cmd, data).status.toHex(), QByteArray("a08288918080"));
    }
}

void TestEmulatorDevice::zReportClearsTheDay()
{
    send(0x46, "10.00");
    QCOMPARE(send(69, "2").data, QByteArray("0,10.00")); // X keeps the day
    QVERIFY(emulator.tape().contains("CASH IN 10.00"));
    QCOMPARE(send(69, "0").data, QByteArray("1,0.00"));
    QCOMPARE(emulator.state("cash"), QByteArray("0.00"));
    QCOMPARE(send(0x46, "").data, QByteArray("P,0.00,0.00,0.00"));
}

void TestEmulatorDevice::clock_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("clock"); // the device's date and hour afterwards
    QTest::newRow("24-hour") << QByteArray("31-03-24 23:59:30") << QByteArray("808080808080")
                             << QByteArray("2024-03-31T23:5");
    QTest::newRow("no such day") << QByteArray("31-02-24 10:00:00") << QByteArray("a18080a28080")
                                 << QByteArray();
    QTest::newRow("no such hour") << QByteArray("01-03-24 24:00:00") << QByteArray("a18080a28080")
                                  << QByteArray();
    QTest::newRow("four-digit year")
        << QByteArray("01-03-2024 10:00:00") << QByteArray("a18080a28080") << QByteArray();
}

void TestEmulatorDevice::clock()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, clock);
    QCOMPARE(send(61, "01-01-30 10:00:00").status.toHex(), QByteArray("808080808080"));
    QCOMPARE(send(61, data).status.toHex(), status);
    const QByteArray after = emulator.state("clock");
    // a refused setting leaves the clock where the first one put it
    QVERIFY2(after.startsWith(clock.isEmpty() ? QByteArray("2030-01-01T10:0") : clock),
             after.constData());
}

void TestEmulatorDevice::journalAndErase()
{
    QCOMPARE(send(0xB1, "F").data, QByteArray("E"));
    send(0x30, "1,7,00001");
    send(0x31, "Egg\tB0.30*10");
    send(0x38, "");
    QByteArray exported;
    QByteArray piece = send(0xB1, "F").data;
    int pieces = 0;
    while (!piece.startsWith('E')) {
        exported += piece + "\r\n";
        ++pieces;
        piece = send(0xB1, "N").data;
    }
    QCOMPARE(pieces, 3);
    QVERIFY(exported.contains("Egg  10 x 0.30 = 3.00"));
    const QByteArray digest =
        QCryptographicHash::hash(exported, QCryptographicHash::Sha1).toHex().toUpper();
    QCOMPARE(send(0xB2, QByteArray(40, '0')).status.toHex(), QByteArray("a18080818080"));
    QCOMPARE(emulator.state("journal"), QByteArray("3"));
    QCOMPARE(send(0xB2, digest).status.toHex(), QByteArray("808080808080"));
    QCOMPARE(emulator.state("journal"), QByteArray("0"));
    QCOMPARE(send(0xB1, "F").data, QByteArray("E"));
}

void TestEmulatorDevice::paperOutHoldsTheSale()
{
    send(0x30, "1,7,00001");
    control("paper out");
    seq = 0x60;
    QVERIFY(line.write(Frame::buildCommand(0x60, 0x31, "Tea\tB1.00")));
    RawLine::Parsed p;
    QVERIFY(RawLine::parse(line.read().frame, &p));
    QCOMPARE(p.seq, quint8(0x60));
    QCOMPARE(p.status.toHex(), QByteArray("a08089b08080")); // S0.5, S2.0 out of paper, receipt open
    const RawLine::Answer waiting = line.read(300);
    QVERIFY(!waiting.complete);
    QVERIFY(waiting.syn >= 2); // the device says it is busy while it waits for paper
    QCOMPARE(emulator.state("sales"), QByteArray("0"));
    control("paper in");
    const RawLine::Answer final = line.read();
    QVERIFY(RawLine::parse(final.frame, &p));
    QCOMPARE(p.seq, quint8(0x60));
    QCOMPARE(p.cmd, quint8(0x31));
    QCOMPARE(p.status.toHex(), QByteArray("808088808080"));
    QCOMPARE(emulator.state("sales"), QByteArray("1"));
    // A command that does not check paper is answered while paper is out.
    control("paper out");
    QCOMPARE(send(0x5A, "").status.toHex(), QByteArray("808089808080"));
    // The host gives up on a held command and sends another: the held one is dropped.
    QVERIFY(line.write(Frame::buildCommand(0x70, 0x31, "Milk\tB1.00")));
    QVERIFY(line.read().complete);
    seq = 0x70;
    QCOMPARE(send(0x63, "").status.toHex(), QByteArray("808089808080"));
    control("paper in");
    QVERIFY(!line.read(300).complete);
    QCOMPARE(emulator.state("sales"), QByteArray("1"));
}

void TestEmulatorDevice::paperRunningOutOnlyWarns()
{
    control("paper low");
    send(0x30, "1,7,00001");
    QCOMPARE(send(0x31, "Tea\tB1.00").status.toHex(), QByteArray("80808a808080"));
    QCOMPARE(emulator.state("sales"), QByteArray("1"));
    QCOMPARE(emulator.state("paper"), QByteArray("low"));
}

void TestEmulatorDevice::lostAnswerRegistersOnce_data()
{
    QTest::addColumn<bool>("powerCycle");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("registered");
    QTest::newRow("retry answered again") << false << QByteArray("1,1.00") << QByteArray("1");
    // Switched off and on, the device has forgotten the frame it carried out: the retry
    // is a new sale in the same receipt, as with a real device.
    QTest::newRow("power cycle in between") << true << QByteArray("2,2.00") << QByteArray("2");
}

void TestEmulatorDevice::lostAnswerRegistersOnce()
{
    QFETCH(bool, powerCycle);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, registered);
    send(0x30, "1,7,00001");
    control("lose cmd=0x31");
    const QByteArray sale = Frame::buildCommand(0x50, 0x31, "Tea\tB1.00");
    QVERIFY(line.write(sale));
    QVERIFY(!line.read(300).complete);
    if (powerCycle)
        control("power-cycle 0");
    QVERIFY(line.write(sale));
    RawLine::Parsed p;
    QVERIFY(RawLine::parse(line.read().frame, &p));
    QCOMPARE(p.data, answer);
    QCOMPARE(emulator.state("sales"), registered);
    QCOMPARE(emulator.state("receipt"), QByteArray("fiscal"));
    const QList<EmulatorProcess::Command> sales = emulator.received(0x31);
    QCOMPARE(sales.size(), 2);
    QCOMPARE(sales.at(0).raw, sales.at(1).raw);
}

void TestEmulatorDevice::powerCycle()
{
    send(0x30, "1,7,00001");
    control("power-cycle 300");
    QVERIFY(line.write(Frame::buildCommand(0x30, 0x5A, "")));
    QVERIFY(!line.read(200).complete); // switched off: not heard
    QTest::qWait(200);
    QCOMPARE(send(0x5A, "").status.toHex(), QByteArray("808088808080")); // the receipt survived
}

void TestEmulatorDevice::controlErrors_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("unknown") << QByteArray("explode");
    QTest::newRow("paper") << QByteArray("paper sideways");
    QTest::newRow("receipt kind") << QByteArray("receipt maybe");
    QTest::newRow("void without a receipt") << QByteArray("receipt void");
    QTest::newRow("amount") << QByteArray("add-receipt U1 lots");
    QTest::newRow("fault") << QByteArray("fault nonsense");
    QTest::newRow("off time") << QByteArray("power-cycle -5");
}

void TestEmulatorDevice::controlErrors()
{
    QFETCH(QByteArray, request);
    bool ok = true;
    const QByteArray reply = emulator.control(request, &ok);
    QVERIFY(!ok);
    QVERIFY(!reply.isEmpty());
    // The channel stays usable.
    emulator.control("state", &ok);
    QVERIFY(ok);
}

QTEST_GUILESS_MAIN(TestEmulatorDevice)
#include "tst_emulatordevice.moc"
