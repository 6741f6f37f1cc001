// test-labels: slow
// What a point of sale meets through a real HTTP client (curl) against the service and
// the emulator: the status it decides from, the lines it shows, and what a repeat of its
// key does.
#include "tst_httpinterface/httpfixture.h"

namespace {

// How the first request ends on the client's side.
enum class HangUp {
    Never,
    AtOnce,        // curl gives up after 0.1 s, long before the run has ended
    WhilePrinting, // curl is killed once the device has heard the run's first command
};

struct CurlAnswer
{
    int status = 0; // 0: no answer (the client hung up or the connection failed)
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const
    {
        for (const auto& h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        }
        return QByteArray();
    }
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

QStringList curlArguments(const QUrl& url, const QByteArray& method, const QByteArray& body,
                          const QList<QByteArray>& headers, const QString& bodyFile)
{
    QStringList args = {
        QStringLiteral("-s"), QStringLiteral("-i"),
        QStringLiteral("-X"), QString::fromLatin1(method),
        QStringLiteral("-H"), QStringLiteral("Authorization: Bearer %1").arg(QLatin1String(Token))};
    for (const QByteArray& h : headers)
        args << QStringLiteral("-H") << QString::fromLatin1(h);
    if (!body.isNull()) {
        QFile file(bodyFile);
        file.open(QIODevice::WriteOnly);
        file.write(body);
        file.close();
        args << QStringLiteral("--data-binary") << QLatin1Char('@') + bodyFile;
    }
    args << url.toString();
    return args;
}

CurlAnswer parseCurl(const QByteArray& output)
{
    CurlAnswer answer;
    const qsizetype end = output.indexOf("\r\n\r\n");
    if (!output.startsWith("HTTP/") || end < 0)
        return answer;
    const QList<QByteArray> lines = output.left(end).split('\n');
    answer.status = lines.first().split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            answer.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    answer.body = output.mid(end + 4);
    return answer;
}

} // namespace

class TestHttpClients : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clientCases_data();
    void clientCases();

private:
    EmulatorProcess device;
};

void TestHttpClients::clientCases_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<QByteArray>>("headers");
    QTest::addColumn<int>("firstCommand"); // the run's first command of its own
    QTest::addColumn<HangUp>("hangUp");

    const QList<QByteArray> plain = {"Content-Type: text/plain", "Idempotency-Key: hang-1"};
    const QList<QByteArray> json = {"Content-Type: application/json", "Idempotency-Key: hang-1"};
    const QByteArray receipt =
        R"({"items": [{"text": "Tea", "price": 1.5, "quantity": 2, "taxGroup": 2}]})";
    const struct
    {
        const char* name;
        HangUp moment;
    } moments[] = {{"at once", HangUp::AtOnce}, {"while printing", HangUp::WhilePrinting}};
    for (const auto& m : moments) {
        QTest::addRow("command file, hung up %s", m.name)
            << "/v1/command-files" << ThreeSales << plain << 48 << m.moment;
        QTest::addRow("x report, hung up %s", m.name)
            << "/v1/reports/x" << QByteArray() << QList<QByteArray>{"Idempotency-Key: hang-1"} << 69
            << m.moment;
        QTest::addRow("receipt, hung up %s", m.name)
            << "/v1/receipts" << receipt << json << 48 << m.moment;
    }
}

// The service lives through a client that hangs up, finishes the run and keeps its
// answer under the key: the repeat gets it and nothing is done twice.
void TestHttpClients::clientCases()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QList<QByteArray>, headers);
    QFETCH(int, firstCommand);
    QFETCH(HangUp, hangUp);
    if (device.process().state() != QProcess::Running)
        QVERIFY2(device.start({QStringLiteral("--serial"), QStringLiteral("XXST0042")}),
                 device.errorOutput().constData());
    Installation inst;
    inst.configure(device.portPath());
    QProcess service;
    QVERIFY(inst.startListening(service));
    const QString bodyFile = inst.root.filePath(QStringLiteral("body"));
    const QStringList args = curlArguments(inst.url(path), "POST", body, headers, bodyFile);
    const int sentBefore = int(device.received(firstCommand).size());
    device.control("clear-faults");
    // The run's first command keeps the device busy: the client leaves while it prints.
    if (hangUp == HangUp::WhilePrinting)
        device.control("fault syn:1000 cmd=" + QByteArray::number(firstCommand) + " count=1");

    QProcess client;
    client.setProgram(QStringLiteral("curl"));
    client.setArguments(hangUp == HangUp::AtOnce
                            ? QStringList{QStringLiteral("--max-time"), QStringLiteral("0.1")} +
                                  args
                            : args);
    client.start();
    QVERIFY(client.waitForStarted());
    if (hangUp == HangUp::WhilePrinting) {
        QVERIFY(
            waitFor([&] { return int(device.received(firstCommand).size()) > sentBefore; }, 30000));
        client.kill();
    }
    QVERIFY(client.state() == QProcess::NotRunning || client.waitForFinished(60000));
    const CurlAnswer first = parseCurl(client.readAllStandardOutput());
    if (hangUp != HangUp::Never)
        QCOMPARE(first.status, 0);

    // The run goes on without its client; its answer waits under the key.
    QVERIFY(waitFor([&] { return int(device.received(firstCommand).size()) > sentBefore; }, 30000));
    QProcess repeat;
    repeat.start(QStringLiteral("curl"),
                 curlArguments(inst.url(path), "POST", body, headers, bodyFile));
    QVERIFY(repeat.waitForFinished(60000));
    const CurlAnswer again = parseCurl(repeat.readAllStandardOutput());
    QVERIFY2(!service.waitForFinished(300),
             qPrintable(QStringLiteral("exit %1 %2")
                            .arg(service.exitCode())
                            .arg(QString::fromLocal8Bit(service.readAllStandardError()))));
    QVERIFY2(again.status == 200, again.body.constData());
    QCOMPARE(int(device.received(firstCommand).size()), sentBefore + 1);
    stop(service);
    QCOMPARE(service.exitStatus(), QProcess::NormalExit);
}

QTEST_GUILESS_MAIN(TestHttpClients)
#include "tst_httpclients.moc"
