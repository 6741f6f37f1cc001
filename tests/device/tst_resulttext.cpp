#include "device/wserial.h"
#include "protocol/resultcode.h"

#include <QtTest>

class TestResultText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void plainText_data();
    void plainText();
    void withStatus_data();
    void withStatus();
};

void TestResultText::plainText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QString failed = QStringLiteral(" Operation failed");
    QTest::newRow("0") << 0 << " OK";
    QTest::newRow("200") << 200 << " Comm. error";
    QTest::newRow("201") << 201 << " User break";
    QTest::newRow("202") << 202 << " Parse error";
    QTest::newRow("203") << 203 << " Parse error (CS)";
    QTest::newRow("204") << 204 << failed;
    QTest::newRow("205") << 205 << failed;
    QTest::newRow("206") << 206 << " Input error";
    QTest::newRow("207") << 207 << " Invalid mode";
    QTest::newRow("208") << 208 << " No Department";
    QTest::newRow("209") << 209 << " Error SHA1";
    QTest::newRow("210") << 210 << " Not responding";
    QTest::newRow("211") << 211 << " File I/O error";
    QTest::newRow("212") << 212 << failed;
    QTest::newRow("213") << 213 << " Max Send Count";
    QTest::newRow("214") << 214 << " The previous operation is still running";
    QTest::newRow("215") << 215 << " Virtual COM port removed";
    QTest::newRow("216") << 216 << failed;
    QTest::newRow("217") << 217 << " Parse error (different command in response)";
    QTest::newRow("218") << 218 << " Parse error (different sequence in response)";
    QTest::newRow("219") << 219 << " Parse status bytes error";
    for (int code = 220; code <= 228; ++code)
        QTest::newRow(qPrintable(QString::number(code))) << code << failed;
    QTest::newRow("229") << 229 << " Application error";
    QTest::newRow("230") << 230 << " Failed to open bon";
    QTest::newRow("231") << 231 << failed;
    QTest::newRow("232") << 232 << " Not responding";
    QTest::newRow("233") << 233 << " Invalid command";
    QTest::newRow("99, no code of the table") << 99 << failed;
    QTest::newRow("234")
        << 234 << " cannot tell whether it was registered: check the device's last receipt";
    QTest::newRow("235") << 235 << failed;
}

void TestResultText::plainText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    WSerial link;
    QCOMPARE(link.resultText(quint16(code), false), text);
    // Without status bytes the suffix is never added.
    QCOMPARE(link.resultText(quint16(code), true), text);
}

void TestResultText::withStatus_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("text");
    const QByteArray error = QByteArray::fromHex("A08080C28080");
    QTest::newRow("device error") << 204 << error << " Operation failed (204) [A08080C28080]";
    QTest::newRow("journal paper out")
        << 231 << QByteArray::fromHex("a08284808080") << " Operation failed (231) [A08284808080]";
    QTest::newRow("comm error with stale status")
        << 200 << error << " Comm. error (200) [A08080C28080]";
    QTest::newRow("ok never") << 0 << error << " OK";
    QTest::newRow("user break never") << 201 << error << " User break";
    QTest::newRow("file error never") << 211 << error << " File I/O error";
    QTest::newRow("removed never") << 215 << error << " Virtual COM port removed";
    QTest::newRow("byte below 0x80")
        << 204 << QByteArray::fromHex("A080807F8080") << " Operation failed";
    QTest::newRow("five bytes") << 204 << QByteArray::fromHex("A08080C280") << " Operation failed";
    QTest::newRow("seven bytes") << 204 << QByteArray::fromHex("A08080C2808080")
                                 << " Operation failed";
}

void TestResultText::withStatus()
{
    QFETCH(int, code);
    QFETCH(QByteArray, status);
    QFETCH(QString, text);
    QCOMPARE(resultText(quint16(code), status), text);
    QVERIFY(text.startsWith(resultText(quint16(code))));
}

QTEST_APPLESS_MAIN(TestResultText)
#include "tst_resulttext.moc"
