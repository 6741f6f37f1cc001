#include "device/frame.h"

#include <QtTest>

class TestFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checksum_data();
    void checksum();
    void commandLayout();
};

void TestFrame::checksum_data()
{
    QTest::addColumn<QByteArray>("checked");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty") << QByteArray() << QByteArray("0000");
    // 0x01AB: the digits above 9 are the bytes after '9'.
    QTest::newRow("0x01AB") << QByteArray("\xFF\xAC", 2) << QByteArray("01:;");
    QTest::newRow("wraps at 16 bits") << QByteArray(258, char(0xFF)) << QByteArray("00?>");
    // Sums of 0x1000 and more need the highest digit.
    QTest::newRow("0x10EF") << QByteArray(17, char(0xFF)) << QByteArray("10>?");
    // The checked part of a sale, SEQ 0x2B, CMD 0x31, data "Минерална вода Девин 1,5 л",
    // TAB, "B1.20*6" in CP1251: LEN 0x46 + 0x2B + 0x31 + data 0x136B + 0x05 = 0x1412.
    const QByteArray sale =
        QByteArray::fromHex("462B31"
                            "CCE8EDE5F0E0EBEDE020E2EEE4E020C4E5E2E8ED20312C3520EB"
                            "0942312E32302A36"
                            "05");
    QTest::newRow("sale line") << sale << QByteArray("1412");
}

void TestFrame::checksum()
{
    QFETCH(QByteArray, checked);
    QFETCH(QByteArray, expected);
    QCOMPARE(Frame::checksum(checked), expected);
}

void TestFrame::commandLayout()
{
    const QByteArray frame = Frame::buildCommand(0x2A, 0x4A, QByteArray("abc"));
    QCOMPARE(frame.size(), 13);
    QCOMPARE(frame.left(4), QByteArray("\x01\x27\x2A\x4A"));
    QCOMPARE(frame.mid(4, 3), QByteArray("abc"));
    QCOMPARE(frame.at(7), Frame::Terminator);
    QCOMPARE(frame.mid(8, 4), Frame::checksum(frame.mid(1, 7)));
    QCOMPARE(frame.at(12), Frame::End);
}

QTEST_APPLESS_MAIN(TestFrame)
#include "tst_frame.moc"
