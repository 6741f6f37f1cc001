#include "service/receiptsum.h"

#include <QtTest>

// The sum of a receipt as the run sent it, in the device's decimal arithmetic, and what
// a total's answer says of it. Expected amounts are worked out by hand.
namespace {

// A receipt of `sales` (data of command 52), after one of an earlier receipt.
ReceiptSum receiptOf(const QList<QByteArray>& sales)
{
    ReceiptSum sum;
    sum.addSale(49, "Old\tB9.99");
    sum.reset();
    for (const QByteArray& sale : sales)
        sum.addSale(52, sale);
    return sum;
}

} // namespace

class TestReceiptSum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineAmount_data();
    void lineAmount();
    void total_data();
    void total();
    void saleAnswer_data();
    void saleAnswer();
};

void TestReceiptSum::lineAmount_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("known");
    QTest::addColumn<qint64>("cents");

    // text TAB tax price ['*' quantity] [',' percentage]
    QTest::newRow("49 price times quantity")
        << 49 << QByteArray("Milk\tB1.20*2") << true << qint64(240);
    QTest::newRow("52 without quantity") << 52
                                         << QByteArray("Bread, white\t\xC0"
                                                       "0.80")
                                         << true << qint64(80);
    QTest::newRow("quantity in thousandths, half rounded away")
        << 52 << QByteArray("Cheese\tB3.33*0.125") << true << qint64(42); // 0.41625
    QTest::newRow("surcharge on the line")
        << 49 << QByteArray("Tea\tB1.20*2,5.00") << true << qint64(252);
    QTest::newRow("discount, half rounded away")
        << 52 << QByteArray("Jam\tB0.70*1,-7.50") << true << qint64(65); // -0.0525
    QTest::newRow("storno") << 52 << QByteArray("-Salt\tB0.50*3") << true << qint64(-150);
    QTest::newRow("joined comment on a sale") << 52
                                              << QByteArray("Bread\t\xC0"
                                                            "0.80*1,5.00")
                                              << true << qint64(84);
    // code '*' quantity [',' percentage] ['@' price]
    QTest::newRow("58 with its price") << 58 << QByteArray("12*2,10@1.50") << true << qint64(330);
    QTest::newRow("58 at the stored price") << 58 << QByteArray("12*2") << false << qint64(0);
    // code '@' price ['*' quantity]
    QTest::newRow("138") << 138 << QByteArray("-7@2.25*4") << true << qint64(-900);
    QTest::newRow("absolute discount")
        << 52 << QByteArray("Soap\tA2.00$0.50") << false << qint64(0);
    QTest::newRow("two percentages")
        << 49 << QByteArray("Tea\tB1.20*2,5.00,3.00") << false << qint64(0);
    QTest::newRow("price of three decimals")
        << 52 << QByteArray("Oil\tB1.005") << false << qint64(0);
    QTest::newRow("no price") << 52 << QByteArray("Oil\tB") << false << qint64(0);
    QTest::newRow("not a sale") << 53 << QByteArray("\tP1.00") << false << qint64(0);
}

void TestReceiptSum::lineAmount()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(bool, known);
    QFETCH(qint64, cents);
    qint64 amount = 0;
    QCOMPARE(ReceiptSum::lineAmount(command, data, &amount), known);
    if (known)
        QCOMPARE(amount, cents);
}

void TestReceiptSum::total_data()
{
    QTest::addColumn<QList<QByteArray>>("sales");  // data of command 52
    QTest::addColumn<QByteArray>("subtotal");      // data of a 51 before the total, if any
    QTest::addColumn<QList<QByteArray>>("totals"); // data TAB answer
    QTest::addColumn<int>("check");                // of the last total
    QTest::addColumn<qint64>("deviceCents");

    const QList<QByteArray> two{"Milk\tB1.20*2", "Bread\tB0.80"};
    using C = ReceiptSum::Check;
    QTest::newRow("paid exactly") << two << QByteArray() << QList<QByteArray>{"\tP3.20|F0.00"}
                                  << int(C::Agrees) << qint64(320);
    QTest::newRow("change given") << two << QByteArray() << QList<QByteArray>{"\tP5|F1.80"}
                                  << int(C::Agrees) << qint64(320);
    QTest::newRow("bread registered twice")
        << two << QByteArray() << QList<QByteArray>{"\tP3.20|D0.80"} << int(C::Repeated)
        << qint64(400);
    QTest::newRow("both registered twice")
        << two << QByteArray() << QList<QByteArray>{"\tP10.00|F3.60"} << int(C::Repeated)
        << qint64(640);
    QTest::newRow("two payments") << two << QByteArray()
                                  << QList<QByteArray>{"\tN1.00|D2.20", "\tP2.20|F0.00"}
                                  << int(C::Agrees) << qint64(320);
    QTest::newRow("a cent that no sale explains")
        << two << QByteArray() << QList<QByteArray>{"\tP3.20|D0.01"} << int(C::Differs)
        << qint64(321);
    QTest::newRow("the rest paid, the answer tells nothing")
        << two << QByteArray() << QList<QByteArray>{"\t|F0.00"} << int(C::Unknown) << qint64(0);
    QTest::newRow("percentage on the subtotal")
        << two << QByteArray("11,5.00") << QList<QByteArray>{"\tP3.36|F0.00"} << int(C::Unknown)
        << qint64(0);
    QTest::newRow("plain subtotal") << two << QByteArray("01") << QList<QByteArray>{"\tP3.20|D0.80"}
                                    << int(C::Repeated) << qint64(400);
    QTest::newRow("a line of unknown amount")
        << QList<QByteArray>{"Milk\tB1.20*2", "Soap\tA2.00$0.50"} << QByteArray()
        << QList<QByteArray>{"\tP3.90|D0.00"} << int(C::Unknown) << qint64(0);
    QTest::newRow("answer of another shape")
        << two << QByteArray() << QList<QByteArray>{"\tP3.20|X"} << int(C::Unknown) << qint64(0);
    // Paid once more, the device gives the payment back as change or owes it less.
    QTest::newRow("payment registered twice")
        << two << QByteArray() << QList<QByteArray>{"\tP3.20|F3.20"} << int(C::PaymentRepeated)
        << qint64(320);
    QTest::newRow("payment above the sum registered twice")
        << two << QByteArray() << QList<QByteArray>{"\tP5|F6.80"} << int(C::PaymentRepeated)
        << qint64(320);
    QTest::newRow("part payment registered twice")
        << two << QByteArray() << QList<QByteArray>{"\tN1.00|D1.20"} << int(C::PaymentRepeated)
        << qint64(320);
    QTest::newRow("payment and a sale registered twice")
        << two << QByteArray() << QList<QByteArray>{"\tP3.20|F2.40"} << int(C::PaymentRepeated)
        << qint64(400);
}

void TestReceiptSum::saleAnswer_data()
{
    QTest::addColumn<QList<QByteArray>>("sales"); // data of command 52
    QTest::addColumn<QByteArray>("answer");       // to the last sale
    QTest::addColumn<int>("check");
    using C = ReceiptSum::Check;
    const QList<QByteArray> two{"Milk\tB1.20*2", "Bread\tB0.80"};
    QTest::newRow("as sent") << two << QByteArray("2,3.20") << int(C::Agrees);
    QTest::newRow("counted twice") << two << QByteArray("3,4.00") << int(C::Repeated);
    QTest::newRow("a free sale counted twice")
        << QList<QByteArray>{"Bag\tB0.00"} << QByteArray("2,0.00") << int(C::Repeated);
    QTest::newRow("sum larger by a sale sent") << two << QByteArray("2,4.00") << int(C::Repeated);
    QTest::newRow("a cent that no sale explains") << two << QByteArray("2,3.21") << int(C::Differs);
    QTest::newRow("fewer counted") << two << QByteArray("1,3.20") << int(C::Differs);
    QTest::newRow("a line of unknown amount, count as sent")
        << QList<QByteArray>{"Soap\tA2.00$0.50"} << QByteArray("1,1.50") << int(C::Unknown);
    QTest::newRow("a line of unknown amount, counted twice")
        << QList<QByteArray>{"Soap\tA2.00$0.50"} << QByteArray("2,3.00") << int(C::Repeated);
    QTest::newRow("answer of another shape") << two << QByteArray("P") << int(C::Unknown);
    QTest::newRow("empty answer") << two << QByteArray() << int(C::Unknown);
}

void TestReceiptSum::saleAnswer()
{
    QFETCH(QList<QByteArray>, sales);
    QFETCH(QByteArray, answer);
    QFETCH(int, check);
    ReceiptSum sum = receiptOf(sales);
    QCOMPARE(int(sum.checkSaleAnswer(answer)), check);
}

void TestReceiptSum::total()
{
    QFETCH(QList<QByteArray>, sales);
    QFETCH(QByteArray, subtotal);
    QFETCH(QList<QByteArray>, totals);
    QFETCH(int, check);
    QFETCH(qint64, deviceCents);

    ReceiptSum sum = receiptOf(sales);
    if (!subtotal.isEmpty())
        sum.addSubtotal(subtotal);
    ReceiptSum::Check last = ReceiptSum::Check::Unknown;
    for (const QByteArray& total : totals) {
        const QList<QByteArray> parts = total.split('|');
        last = sum.addTotal(parts.at(0), parts.at(1));
    }
    QCOMPARE(int(last), check);
    if (check != int(ReceiptSum::Check::Unknown))
        QCOMPARE(sum.deviceCents(), deviceCents);
}

QTEST_GUILESS_MAIN(TestReceiptSum)
#include "tst_receiptsum.moc"
