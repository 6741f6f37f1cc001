#include "codecs/textencoding.h"

#include <QtTest>

class TestTextEncoding : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void encodingName_data();
    void encodingName();
    void conversion_data();
    void conversion();
    void defaultCodePage_data();
    void defaultCodePage();

private:
    QString defaultEncoding;
};

void TestTextEncoding::initTestCase()
{
    defaultEncoding = TextEncoding::installedEncoding();
}

void TestTextEncoding::cleanup()
{
    // Every case starts from the toolkit's default code page.
    TextEncoding::applyEncoding(21);
}

void TestTextEncoding::encodingName_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << "System";
    QTest::newRow("cyrillic") << 2 << "CP1251";
    QTest::newRow("last windows") << 9 << "CP1258";
    QTest::newRow("first iso") << 10 << "ISO 8859-1";
    QTest::newRow("last") << 25 << "ISO 8859-16";
    QTest::newRow("below") << -1 << "System";
    QTest::newRow("above") << 26 << "System";
}

void TestTextEncoding::encodingName()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(TextEncoding::encodingName(index), name);
}

void TestTextEncoding::conversion_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CP1251 capital A") << 2 << QString(QChar(0x0410)) << QByteArray("\xC0");
    QTest::newRow("CP1251 word") << 2 << QString::fromUtf8("Иван 1")
                                 << QByteArray("\xC8\xE2\xE0\xED 1");
    QTest::newRow("CP1250 L stroke") << 1 << QString(QChar(0x0141)) << QByteArray("\xA3");
    QTest::newRow("CP1252 euro") << 3 << QString(QChar(0x20AC)) << QByteArray("\x80");
    QTest::newRow("ISO 8859-5 capital A") << 14 << QString(QChar(0x0410)) << QByteArray("\xB0");
    QTest::newRow("ISO 8859-15 euro") << 24 << QString(QChar(0x20AC)) << QByteArray("\xA4");
}

void TestTextEncoding::conversion()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    TextEncoding::applyEncoding(index);
    QCOMPARE(TextEncoding::toDevice(text), bytes);
    QCOMPARE(TextEncoding::fromDevice(bytes), text);
}

void TestTextEncoding::defaultCodePage_data()
{
    QTest::addColumn<int>("index");
    // "System" is the toolkit's default, the operating system's own code page.
    QTest::newRow("System") << 0;
    // No published code page carries this name.
    QTest::newRow("ISO 8859-12") << 21;
    QTest::newRow("outside the table") << 99;
}

void TestTextEncoding::defaultCodePage()
{
    QFETCH(int, index);
    TextEncoding::applyEncoding(2);
    QCOMPARE(TextEncoding::installedEncoding(), QStringLiteral("windows-1251"));
    TextEncoding::applyEncoding(index);
    QCOMPARE(TextEncoding::installedEncoding(), defaultEncoding);
}

QTEST_APPLESS_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
