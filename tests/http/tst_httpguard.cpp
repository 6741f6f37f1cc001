// test-labels: slow
#include "tst_httpinterface/httpfixture.h"

#include <QTcpSocket>

// Clients that never finish their request, and bodies declared too large, are refused on
// the connection itself, before the HTTP server buffers them; a request that has arrived
// and waits for its run is never cut.
class TestHttpGuard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void refusedOnTheConnection_data();
    void refusedOnTheConnection();
    void waitingForItsRunIsNotCut();
    void limits_data();
    void limits();

private:
    EmulatorProcess device;
    Installation inst;
    QProcess service;
};

namespace {

constexpr int TimeoutMs = 200;

// What the service wrote back, when its answer was whole, and when it closed the
// connection (-1: not within the wait).
struct Exchange
{
    QByteArray reply;
    qint64 answeredAfterMs = -1;
    qint64 closedAfterMs = -1;
};

bool wholeAnswer(const QByteArray& reply)
{
    const qsizetype end = reply.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QByteArray lower = reply.left(end).toLower();
    const qsizetype at = lower.indexOf("content-length:");
    const qint64 length =
        at < 0 ? 0 : lower.mid(at + 15, lower.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
    return reply.size() - end - 4 >= length;
}

// Sends `bytes` and waits until the connection is closed, or with `untilAnswered` until
// the answer is whole.
Exchange exchange(quint16 port, const QByteArray& bytes, bool untilAnswered = false)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(2000))
        return {};
    QElapsedTimer timer;
    timer.start();
    socket.write(bytes);
    Exchange result;
    while (timer.elapsed() < 10000) {
        if (socket.state() != QAbstractSocket::ConnectedState) {
            result.closedAfterMs = timer.elapsed();
            break;
        }
        socket.waitForReadyRead(50);
        result.reply += socket.readAll();
        if (result.answeredAfterMs < 0 && wholeAnswer(result.reply))
            result.answeredAfterMs = timer.elapsed();
        if (untilAnswered && result.answeredAfterMs >= 0)
            break;
    }
    result.reply += socket.readAll();
    return result;
}

QByteArray head(const QByteArray& lines)
{
    return "POST /v1/command-files HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
           QByteArray(Token) + "\r\nContent-Type: text/plain\r\n" + lines + "\r\n";
}

} // namespace

void TestHttpGuard::initTestCase()
{
    // The identification before every run keeps the device busy far longer than the
    // time-out.
    QVERIFY(
        device.start({QStringLiteral("--fault"), QStringLiteral("syn:1500 cmd=90 count=always")}));
    QVERIFY(inst.listenOn(service, device.portPath(), {{"Http/BodyTimeout", TimeoutMs}}));
}

void TestHttpGuard::cleanupTestCase()
{
    stop(service);
}

void TestHttpGuard::refusedOnTheConnection_data()
{
    const QByteArray half = sale("Half");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("status"); // empty: closed without an answer
    QTest::addColumn<bool>("afterTimeout");
    QTest::newRow("half a body, then nothing")
        << head("Content-Length: " + QByteArray::number(half.size()) + "\r\n") +
               half.left(half.size() / 2)
        << QByteArray("408") << true;
    QTest::newRow("half a head, then nothing")
        << head("X-Slow: 1").left(60) << QByteArray("408") << true;
    QTest::newRow("connected, nothing sent") << QByteArray() << QByteArray() << true;
    // The limit is 4096 bytes: refused from the head alone, nothing of the body sent.
    QTest::newRow("declared length over the limit")
        << head("Content-Length: 50000000\r\n") << QByteArray("413") << false;
    QTest::newRow("body without a length")
        << head("Transfer-Encoding: chunked\r\n") + "5\r\nS,1,_\r\n"
        << QByteArray("411") << false;
    QTest::newRow("head over the limit")
        << "POST /v1/command-files HTTP/1.1\r\nX-Pad: " + QByteArray(70 * 1024, 'a')
        << QByteArray("431") << false;
}

void TestHttpGuard::refusedOnTheConnection()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, status);
    QFETCH(bool, afterTimeout);
    const QByteArray tapeBefore = device.tape();
    const Exchange result = exchange(inst.port, sent);
    QVERIFY2(result.closedAfterMs >= 0, result.reply.constData());
    if (afterTimeout)
        QVERIFY2(result.closedAfterMs >= TimeoutMs - 50,
                 qPrintable(QString::number(result.closedAfterMs)));
    else
        QVERIFY2(result.closedAfterMs < TimeoutMs,
                 qPrintable(QString::number(result.closedAfterMs)));
    if (status.isEmpty()) {
        QCOMPARE(result.reply, QByteArray());
    } else {
        QVERIFY2(result.reply.startsWith("HTTP/1.1 " + status + ' '), result.reply.constData());
        const QByteArray body = result.reply.mid(result.reply.indexOf("\r\n\r\n") + 4);
        QCOMPARE(QJsonDocument::fromJson(body).object().value("status").toInt(), status.toInt());
    }
    QCOMPARE(device.tape(), tapeBefore);
    // The service goes on answering.
    QCOMPARE(request(inst.url("/v1/status"), "GET").status, 200);
}

// The device is busy: the request waits far longer than the time-out, on a connection
// that stays open, and is answered.
void TestHttpGuard::waitingForItsRunIsNotCut()
{
    const QByteArray body = sale("Slow tea");
    const Exchange result =
        exchange(inst.port,
                 head("Content-Length: " + QByteArray::number(body.size()) + "\r\n") + body, true);
    QVERIFY2(result.reply.startsWith("HTTP/1.1 200 "), result.reply.constData());
    QVERIFY2(result.reply.contains("Slow tea"), result.reply.constData());
    QVERIFY2(result.answeredAfterMs > 1500, qPrintable(QString::number(result.answeredAfterMs)));
    QCOMPARE(result.closedAfterMs, qint64(-1)); // the connection stays for the next request
    QVERIFY(device.tape().contains("Slow tea"));
}

void TestHttpGuard::limits_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("says"); // in the head or the body of the answer
    // No command line in it: answered 422 after its run, without a sale.
    const auto padded = [](int size) {
        QByteArray body = "hello world";
        return body + QByteArray(size - body.size(), ' ');
    };
    const auto post = [](const QByteArray& lines, const QByteArray& body) {
        return head(lines + "Content-Length: " + QByteArray::number(body.size()) + "\r\n") + body;
    };
    // Http/MaxBodySize is 4096.
    QTest::newRow("body of the limit")
        << post("", padded(4096)) << QByteArray("422") << QByteArray("command-refused");
    QTest::newRow("body a byte over the limit")
        << post("", padded(4097)) << QByteArray("413") << QByteArray("body-too-large");
    QTest::newRow("two lengths that differ")
        << head("Content-Length: 11\r\nContent-Length: 12\r\n") + "hello world "
        << QByteArray("411") << QByteArray("length-required");
    QTest::newRow("whole head over 64 KiB in one piece")
        << head("X-Pad: " + QByteArray(70 * 1024, 'a') + "\r\nContent-Length: 0\r\n")
        << QByteArray("431") << QByteArray("head-too-large");
    QTest::newRow("key of 255 characters")
        << post("Idempotency-Key: " + QByteArray(255, 'k') + "\r\n", padded(20))
        << QByteArray("422") << QByteArray("command-refused");
    QTest::newRow("key of 256 characters")
        << post("Idempotency-Key: " + QByteArray(256, 'k') + "\r\n", padded(20))
        << QByteArray("400") << QByteArray("invalid-key");
    QTest::newRow("empty key") << post("Idempotency-Key:\r\n", padded(20)) << QByteArray("400")
                               << QByteArray("invalid-key");
    const QByteArray token = "Authorization: Bearer " + QByteArray(Token) + "\r\n";
    QTest::newRow("HEAD where GET is")
        << "HEAD /v1/status HTTP/1.1\r\nHost: 127.0.0.1\r\n" + token + "\r\n"
        << QByteArray("200") << QByteArray("Content-Length: ");
    QTest::newRow("method the route does not take")
        << "GET /v1/cash HTTP/1.1\r\nHost: 127.0.0.1\r\n" + token + "\r\n"
        << QByteArray("405") << QByteArray("Allow: POST");
    QTest::newRow("preflight from another origin")
        << QByteArray("OPTIONS /v1/receipts HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                      "Origin: https://evil.example\r\nAccess-Control-Request-Method: POST\r\n\r\n")
        << QByteArray("403") << QByteArray("application/problem+json");
}

// The limits the document gives, at their edges, and the answers of plain HTTP.
void TestHttpGuard::limits()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, says);
    const Exchange result = exchange(inst.port, sent, true);
    QVERIFY2(result.reply.startsWith("HTTP/1.1 " + status + ' '),
             result.reply.left(300).constData());
    QVERIFY2(result.reply.contains(says), result.reply.left(300).constData());
    const qsizetype end = result.reply.indexOf("\r\n\r\n");
    const QList<QByteArray> request = sent.left(sent.indexOf("\r\n")).split(' ');
    const QByteArray headText = result.reply.left(end).toLower();
    const qsizetype type = headText.indexOf("content-type:");
    const QString wrong = OpenApi::mismatch(
        request.at(0), QString::fromLatin1(request.at(1)), status.toInt(),
        type < 0 ? QByteArray()
                 : headText.mid(type + 13, headText.indexOf("\r\n", type) - type - 13).trimmed(),
        result.reply.mid(end + 4));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    if (sent.startsWith("HEAD ")) {
        // The length of the GET answer, and no body after the head.
        QVERIFY(!result.reply.contains("Content-Length: 0\r\n"));
        QTest::qWait(200);
        QCOMPARE(result.reply.size(), end + 4);
    } else if (status.toInt() >= 400) {
        const QJsonObject problem = QJsonDocument::fromJson(result.reply.mid(end + 4)).object();
        QCOMPARE(problem.value("status").toInt(), status.toInt());
    }
}

QTEST_MAIN(TestHttpGuard)
#include "tst_httpguard.moc"
