// The operator's sentence for a failure: the status bits the device set say most, the
// result code the rest; the code and the status bytes stay beside the sentence.
#include "device/operatoradvice.h"

#include <QtTest>

namespace {

const QString paper = QStringLiteral("Out of paper: load paper, then try again.");
const QString cover =
    QStringLiteral("The printer reports a fault: check that its cover is closed.");
const QString password = QStringLiteral("Wrong password: check the operator's password.");
const QString range =
    QStringLiteral("The device refused the date or the range: check the values entered.");
const QString receipt =
    QStringLiteral("A receipt is open on the device: finish or void it, then try again.");
const QString silent =
    QStringLiteral("The device does not answer: check its cable and that it is switched on.");
const QString port = QStringLiteral("The device's port cannot be opened: check the cable, the "
                                    "power and the port in the settings.");

} // namespace

class TestOperatorAdvice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void advice_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("status"); // S0..S5 in hex
        QTest::addColumn<QString>("advice");
        QTest::newRow("success") << 0 << QByteArray("808080808080") << QString();
        QTest::newRow("S2.0 out of paper") << 204 << QByteArray("a08081808080") << paper;
        QTest::newRow("paper out, no status") << 228 << QByteArray() << paper;
        QTest::newRow("S0.4 printer error") << 204 << QByteArray("b08080808080") << cover;
        QTest::newRow("S1.6 wrong password") << 204 << QByteArray("a0c080808080") << password;
        QTest::newRow("error code 66") << 204 << QByteArray("a08080c28080") << password;
        QTest::newRow("error code 108") << 204 << QByteArray("a08080ec8080") << password;
        QTest::newRow("error code 10, wrong date") << 204 << QByteArray("a080808a8080") << range;
        QTest::newRow("error code 21, out of range") << 204 << QByteArray("a08080958080") << range;
        QTest::newRow("S2.3 fiscal receipt open") << 204 << QByteArray("a08288808080") << receipt;
        QTest::newRow("S2.5 non-fiscal receipt open")
            << 204 << QByteArray("a082a0808080") << receipt;
        QTest::newRow("paper goes before the receipt")
            << 204 << QByteArray("a08289808080") << paper;
        QTest::newRow("no answer") << 200 << QByteArray() << silent;
        QTest::newRow("port cannot be opened") << 227 << QByteArray() << port;
        QTest::newRow("status without bit 7 says nothing")
            << 204 << QByteArray("200001000000") << QString();
        QTest::newRow("syntax error alone has no advice")
            << 204 << QByteArray("a18080808080") << QString();
    }
    void advice()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, status);
        QFETCH(QString, advice);
        QCOMPARE(operatorAdvice(quint16(code), QByteArray::fromHex(status)), advice);
    }

    void failureKeepsCodeAndBytes()
    {
        const QByteArray status = QByteArray::fromHex("a08081808080");
        QCOMPARE(failureText(204, status), paper + QStringLiteral(" (Operation failed (204) "
                                                                  "[A08081808080])"));
        // without advice the result text stands alone, without its leading blank
        QCOMPARE(failureText(204, QByteArray::fromHex("a18080808080")),
                 QStringLiteral("Operation failed (204) [A18080808080]"));
        QCOMPARE(failureText(200, QByteArray(), QStringLiteral("Device does not respond.")),
                 silent + QStringLiteral(" (Device does not respond.)"));
    }
};

QTEST_APPLESS_MAIN(TestOperatorAdvice)
#include "tst_operatoradvice.moc"
