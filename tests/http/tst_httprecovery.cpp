// test-labels: slow
// A receipt sent over HTTP with an idempotency key on a slow line, the service killed in
// the middle of it and started again, the same request sent again.
#include "tst_httpinterface/httpfixture.h"

#include <QFileInfo>
#include <signal.h>

namespace {

// Twelve sales and the total, each sale text its own.
QByteArray twelveSales()
{
    QByteArray file;
    for (int i = 1; i <= 12; ++i)
        file += "S," + QByteArray::number(i) + ",______,_,__;Item" + QByteArray::number(i) +
                ";1.0" + QByteArray::number(i % 10) + ";;;;1;;;\n";
    return file + "T,13,______,_,__;0;;\n";
}

constexpr int SaleCommand = 0x34;

} // namespace

class TestHttpRecovery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killOnASlowLine_data();
    void killOnASlowLine();
};

void TestHttpRecovery::killOnASlowLine_data()
{
    QTest::addColumn<int>("sales"); // sales the device has heard when the kill lands
    // Faults of the device's answers to the identification at the restart.
    QTest::addColumn<QByteArray>("restartFault");
    // A command file older than the request waits in the folder at the restart.
    QTest::addColumn<bool>("olderFileWaits");
    // The restart meets the tail of an answer still on its way (a slow line carries the
    // answer to the killed service's last frame after it is gone).
    const QByteArray tail = "garbage:30053031303F03 cmd=90 count=3";
    QTest::newRow("after sale 2") << 2 << tail << false;
    QTest::newRow("after sale 4") << 4 << tail << false;
    QTest::newRow("after sale 7") << 7 << tail << false;
    // The device is not identified at the first try after the restart: the recovery
    // waits for it, and the request for its recovery.
    QTest::newRow("after sale 4, identification garbled at the restart")
        << 4 << QByteArray("bad-bcc cmd=90 count=3") << false;
    QTest::newRow("after sale 4, an older file waits") << 4 << QByteArray() << true;
}

void TestHttpRecovery::killOnASlowLine()
{
    QFETCH(int, sales);
    QFETCH(QByteArray, restartFault);
    QFETCH(bool, olderFileWaits);
    EmulatorProcess device;
    QVERIFY2(device.start({QStringLiteral("--pace"), QStringLiteral("2400")}),
             device.errorOutput().constData());
    Installation inst;
    inst.configure(device.portPath(), {{"Device/BaudIndex", 3}, {"Http/MaxBodySize", 65536}});
    const QByteArray body = twelveSales();
    const Headers headers = withKey("slow-" + QByteArray::number(sales));

    QProcess crashing;
    QVERIFY(inst.startListening(crashing));
    {
        QNetworkAccessManager manager;
        QNetworkReply* reply = send(manager, inst.url("/v1/command-files"), "POST", body, headers);
        QVERIFY2(waitFor([&] { return device.received(SaleCommand).size() >= sales; }, 60000),
                 crashing.readAllStandardError().constData());
        ::kill(pid_t(crashing.processId()), SIGKILL);
        QVERIFY(crashing.waitForFinished(10000));
        QVERIFY(waitFor([&] { return reply->isFinished(); }, 10000));
        reply->deleteLater();
    }
    if (!restartFault.isEmpty()) {
        bool ok = false;
        device.control("fault " + restartFault, &ok);
        QVERIFY(ok);
    }
    const QString older = inst.in + QStringLiteral("/older.txt");
    if (olderFileWaits) {
        inst.drop(QStringLiteral("older.txt"), "S,1,______,_,__;Tea;2.10;;;;1;;;\n"
                                               "T,2,______,_,__;0;;\n");
        QFile file(older);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }

    QProcess again;
    QVERIFY(inst.startListening(again));
    const Answer answer = request(inst.url("/v1/command-files"), "POST", body, headers);
    if (olderFileWaits)
        QVERIFY(waitFor([&] { return !QFile::exists(older); }, 30000));
    stop(again);

    // The killed run's receipt was the service's own: voided, the request run again.
    QVERIFY2(answer.status == 200, answer.body.constData());
    QCOMPARE(answer.body.count(",Ok;"), 13);
    QVERIFY2(!inst.logText().contains(QStringLiteral("answered \"Cancel\"")),
             qPrintable(inst.logText()));
    const QByteArray tape = device.tape();
    QVERIFY2(tape.count("VOIDED") == 1, tape.constData());
    QVERIFY2(tape.count("END OF RECEIPT") == (olderFileWaits ? 2 : 1), tape.constData());
    if (olderFileWaits) {
        const QByteArray olderAnswer = readAll(inst.out + QStringLiteral("/older.rep"));
        QVERIFY2(olderAnswer.count(",Ok;") == 2, olderAnswer.constData());
        QVERIFY(tape.indexOf("VOIDED") < tape.indexOf("Tea"));
    }
    // Nothing of the request is left to run again.
    const QString spool = inst.data + QStringLiteral("/Orvik Technology/Tillor Bulgaria/http");
    QCOMPARE(QDir(spool).entryList({QStringLiteral("*.txt")}, QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestHttpRecovery)
#include "tst_httprecovery.moc"
