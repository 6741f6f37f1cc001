#include "service/listings.h"

#include <QtTest>

class TestExecutorListings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void zeroFields_data();
    void zeroFields();
};

void TestExecutorListings::layout_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("inSequence");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("shaped");
    QTest::addColumn<QByteArray>("laidOut");

    QTest::newRow("149") << 149 << false << QByteArray("f0,f1,f2\nf3,f4,f5,f6,f7,f8,f9,f10,f11")
                         << true << QByteArray("f1,f2,f7,f11");
    QTest::newRow("149 in sequence")
        << 149 << true << QByteArray("f0,f1,f2\nf3,f4,f5,f6,f7,f8,f9,f10,f11") << true
        << QByteArray("f2,f7,f11");
    QTest::newRow("149 comma in f11")
        << 149 << false << QByteArray("f0,f1,f2\nf3,f4,f5,f6,f7,f8,f9,f10,f11,x") << false
        << QByteArray();
    QTest::newRow("149 without line feed")
        << 149 << false << QByteArray("f0,f1,f2,f3,f4,f5,f6,f7,f8,f9,f10,f11") << false
        << QByteArray();
    QTest::newRow("149 short head")
        << 149 << false << QByteArray("f0,f1\nf3,f4,f5,f6,f7,f8,f9,f10,f11") << false
        << QByteArray();

    QTest::newRow("151") << 151 << false << QByteArray("f0,f1,f2,G,f4,f5,f6,f7\nf8,f9,f10,r1,r2")
                         << true << QByteArray("f1,f7,G,f4,f5,f6,r1,r2");
    QTest::newRow("151 empty rest")
        << 151 << false << QByteArray("f0,f1,f2,G,f4,f5,f6,f7\nf8,f9,f10,") << true
        << QByteArray("f1,f7,G,f4,f5,f6,");
    for (const char* group : {" ", "A", "B", "C", "D"}) {
        QTest::addRow("151 tax group '%s'", group)
            << 151 << false << QByteArray("f0,f1,f2,") + group + ",f4,f5,f6,f7\nf8,f9,f10,r" << true
            << QByteArray("f1,f7,,f4,f5,f6,r");
    }
    QTest::newRow("151 tax group AB kept")
        << 151 << false << QByteArray("f0,f1,f2,AB,f4,f5,f6,f7\nf8,f9,f10,r") << true
        << QByteArray("f1,f7,AB,f4,f5,f6,r");
    QTest::newRow("151 no rest") << 151 << false << QByteArray("f0,f1,f2,G,f4,f5,f6,f7\nf8,f9,f10")
                                 << false << QByteArray();
    QTest::newRow("151 nine head fields")
        << 151 << false << QByteArray("f0,f1,f2,G,f4,f5,f6,f7,x\nf8,f9,f10,r") << false
        << QByteArray();

    const QByteArray head = "f0,f1;f2,f3;f4,f5;f6,f7;f8,f9\t";
    QTest::newRow("152 without last comma")
        << 152 << false << head + "a1;b1,a2;b2,a3;b3,a4;b4,a5;b5,a6;b6" << true
        << QByteArray("f0,b6,f1,f2,f3,f4,f7,f8");
    QTest::newRow("152 with last text")
        << 152 << false << head + "a1;b1,a2;b2,a3;b3,a4;b4,a5;b5,a6;b6,y" << true
        << QByteArray("f0,y,f1,f2,f3,f4,f7,f8");
    QTest::newRow("152 five groups")
        << 152 << false << head + "a1;b1,a2;b2,a3;b3,a4;b4,a5;b5" << false << QByteArray();
    QTest::newRow("152 further comma")
        << 152 << false << head + "a1;b1,a2;b2,a3;b3,a4;b4,a5;b5,a6;b6,y,z" << false
        << QByteArray();
    QTest::newRow("152 separators swapped")
        << 152 << false
        << QByteArray("f0;f1,f2;f3,f4;f5,f6;f7,f8;f9\ta1;b1,a2;b2,a3;b3,a4;b4,a5;b5,a6;b6") << false
        << QByteArray();
    QTest::newRow("152 without tab")
        << 152 << false << QByteArray("f0,f1;f2") << false << QByteArray();
    QTest::newRow("other code") << 150 << false << QByteArray("a,b") << false << QByteArray();
}

void TestExecutorListings::layout()
{
    QFETCH(int, code);
    QFETCH(bool, inSequence);
    QFETCH(QByteArray, answer);
    QFETCH(bool, shaped);
    QFETCH(QByteArray, laidOut);

    QByteArray text = answer;
    QCOMPARE(formatListingAnswer(code, text, inSequence), shaped);
    QCOMPARE(text, shaped ? laidOut : answer);
}

void TestExecutorListings::zeroFields_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("whole fields") << QByteArray("1,0.00,0.000,x") << QByteArray("1,,,x");
    QTest::newRow("larger numbers keep digits")
        << QByteArray("10.00,100.000,20.001,0.001") << QByteArray("10.00,100.000,20.001,0.001");
    QTest::newRow("other separators") << QByteArray("0.00;5\t0.000\n0.00") << QByteArray(";5\t\n");
    QTest::newRow("signed zero kept") << QByteArray("-0.00") << QByteArray("-0.00");
    QTest::newRow("padded zero") << QByteArray("a, 0.00") << QByteArray("a,");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestExecutorListings::zeroFields()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, expected);
    QCOMPARE(dropZeroFields(answer), expected);
}

QTEST_GUILESS_MAIN(TestExecutorListings)
#include "tst_executorlistings.moc"
