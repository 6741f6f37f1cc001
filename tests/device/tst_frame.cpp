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
