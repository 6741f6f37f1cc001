#include "scriptedchannel.h"
#include "service/identification.h"

#include <QtTest>

class TestIdentification : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseIdentity_data();
    void parseIdentity();
    void vatNumber_data();
    void vatNumber();
    void parameters_data();
    void parameters();
    void identifyDevice_data();
    void identifyDevice();
};

void TestIdentification::parseIdentity_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QByteArray>("fm");
    QTest::newRow("five fields") << QByteArray("a,b,c,d,DT123456") << true << QByteArray("DT123456")
                                 << QByteArray();
    QTest::newRow("six fields") << QByteArray("a,b,c,d,DT123456,02001234") << true
                                << QByteArray("DT123456") << QByteArray("02001234");
    QTest::newRow("seven fields") << QByteArray("a,b,c,d,DT123456,0200,99") << true
                                  << QByteArray("DT123456") << QByteArray("0200,99");
    QTest::newRow("four commas, empty rest")
        << QByteArray("a,b,c,d,") << true << QByteArray() << QByteArray();
    QTest::newRow("three fields") << QByteArray("a,b,c") << false << QByteArray() << QByteArray();
    QTest::newRow("three commas") << QByteArray("a,b,c,DT123456") << false << QByteArray()
                                  << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << QByteArray() << QByteArray();
}

void TestIdentification::parseIdentity()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, complete);
    QFETCH(QByteArray, serial);
    QFETCH(QByteArray, fm);
    QByteArray s = "old", f = "old";
    QCOMPARE(DeviceIdentification::parseIdentity(answer, &s, &f), complete);
    QCOMPARE(s, serial);
    QCOMPARE(f, fm);
}

void TestIdentification::vatNumber_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("vat");
    QTest::newRow("plain") << QByteArray("BG123456789") << QByteArray("BG123456789");
    QTest::newRow("carriage return")
        << QByteArray("BG123456789\r\nrest") << QByteArray("BG123456789");
    QTest::newRow("control first") << QByteArray("\tBG1") << QByteArray();
    QTest::newRow("high bytes kept") << QByteArray("\xc1\xc3 12") << QByteArray("\xc1\xc3 12");
}

void TestIdentification::vatNumber()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, vat);
    QCOMPARE(DeviceIdentification::parseVatNumber(answer), vat);
}

void TestIdentification::parameters_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QList<quint32>>("kept"); // positions 3, 15, 20

    QList<QByteArray> fields;
    for (int i = 0; i < 26; ++i)
        fields.append(QByteArray::number(100 + i));
    const QByteArray exact24 = fields.mid(0, 24).join(',');
    QTest::newRow("24 fields, no closing comma") << exact24 << false << QList<quint32>{0, 0, 0};
    QTest::newRow("24 closed fields")
        << QByteArray(exact24 + ',') << true << QList<quint32>{103, 115, 120};
    QTest::newRow("26 fields") << fields.join(',') << true << QList<quint32>{103, 115, 120};
    QByteArray words = fields.mid(0, 25).join(',');
    words.replace("103", "x3");
    QTest::newRow("no number gives 0") << words << true << QList<quint32>{0, 115, 120};
    QTest::newRow("empty") << QByteArray() << false << QList<quint32>{0, 0, 0};
}

void TestIdentification::parameters()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, complete);
    QFETCH(QList<quint32>, kept);
    std::array<quint32, DeviceIdentity::ParameterCount> values;
    values.fill(7);
    QCOMPARE(DeviceIdentification::parseParameters(answer, &values), complete);
    QCOMPARE(values[3], kept.at(0));
    QCOMPARE(values[15], kept.at(1));
    QCOMPARE(values[20], kept.at(2));
}

void TestIdentification::identifyDevice_data()
{
    QTest::addColumn<int>("result90");
    QTest::addColumn<QByteArray>("answer90");
    QTest::addColumn<int>("result99");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QByteArray>("vat");
    QTest::newRow("device answers") << 0 << QByteArray("1,2,3,4,DT000001,02000001") << 0 << 0
                                    << QByteArray("DT000001") << QByteArray("BG999");
    QTest::newRow("VAT fails, ignored") << 0 << QByteArray("1,2,3,4,DT000001") << 200 << 0
                                        << QByteArray("DT000001") << QByteArray("BG111");
    QTest::newRow("no answer keeps old values")
        << 200 << QByteArray() << 0 << 200 << QByteArray("DT123456") << QByteArray("BG111");
    QTest::newRow("too few fields")
        << 0 << QByteArray("1,2,3") << 0 << 225 << QByteArray() << QByteArray("BG111");
}

void TestIdentification::identifyDevice()
{
    QFETCH(int, result90);
    QFETCH(QByteArray, answer90);
    QFETCH(int, result99);
    QFETCH(int, expected);
    QFETCH(QByteArray, serial);
    QFETCH(QByteArray, vat);
    ScriptedChannel channel;
    channel.reply(90, result90, answer90, QByteArray::fromHex("808080808080"));
    channel.reply(99, result99, "BG999\r\n", QByteArray::fromHex("808080808080"));
    DeviceIdentity identity;
    identity.serialNumber = "DT123456";
    identity.vatNumber = "BG111";
    DeviceIdentification identification(channel, identity);
    QCOMPARE(identification.identifyDevice(), expected);
    QCOMPARE(identity.serialNumber, serial);
    QCOMPARE(identity.vatNumber, vat);
}

QTEST_GUILESS_MAIN(TestIdentification)
#include "tst_identification.moc"
