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
    void documentExamples();
};

void TestHttpClients::clientCases_data()
{
    QTest::addColumn<QStringList>("deviceArgs");
    QTest::addColumn<bool>("deviceLate");        // switched on only after the first answer
    QTest::addColumn<QByteArrayList>("control"); // asked of the device before the request
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArrayList>("headers");
    QTest::addColumn<HangUp>("hangUp");
    QTest::addColumn<int>("status");          // of the first answer (0: none, hung up)
    QTest::addColumn<QByteArrayList>("says"); // in the first answer, a header or its body
    QTest::addColumn<QByteArray>("lacks");    // not in the first answer's body
    QTest::addColumn<int>("repeatStatus");    // of the same request again (0: not sent)
    QTest::addColumn<QByteArray>("repeatSays");
    QTest::addColumn<int>("command"); // the device command that shows the run went out
    QTest::addColumn<int>("runs");    // how often it reached the device in all

    const QByteArrayList plain = {"Content-Type: text/plain", "Accept: application/json",
                                  "Idempotency-Key: sale-1"};
    const QByteArrayList json = {"Content-Type: application/json", "Idempotency-Key: sale-1"};
    const QByteArrayList report = {"Idempotency-Key: sale-1"};
    const QByteArray receipt =
        R"({"items": [{"text": "Tea", "price": 1.5, "quantity": 2, "taxGroup": 2}]})";
    const QStringList none;
    const QByteArrayList quiet;
    const QByteArray replayed = "Idempotent-Replayed: true";

    // The service lives through a client that hangs up, finishes the run and keeps its
    // answer under the key: the repeat gets it and nothing is done twice.
    const struct
    {
        const char* name;
        HangUp moment;
    } moments[] = {{"at once", HangUp::AtOnce}, {"while printing", HangUp::WhilePrinting}};
    for (const auto& m : moments) {
        const auto slow = [&](int command) {
            // The run's first command keeps the device busy: the client leaves meanwhile.
            return m.moment == HangUp::WhilePrinting
                       ? QByteArrayList{"fault syn:1000 cmd=" + QByteArray::number(command) +
                                        " count=1"}
                       : QByteArrayList();
        };
        QTest::addRow("command file, hung up %s", m.name)
            << none << false << slow(48) << "/v1/command-files" << ThreeSales << plain << m.moment
            << 0 << QByteArrayList() << QByteArray() << 200 << replayed << 48 << 1;
        QTest::addRow("x report, hung up %s", m.name)
            << none << false << slow(69) << "/v1/reports/x" << QByteArray() << report << m.moment
            << 0 << QByteArrayList() << QByteArray() << 200 << replayed << 69 << 1;
        QTest::addRow("receipt, hung up %s", m.name)
            << none << false << slow(48) << "/v1/receipts" << receipt << json << m.moment << 0
            << QByteArrayList() << QByteArray() << 200 << replayed << 48 << 1;
    }

    // The device refuses the opening (a wrong operator password): nothing is registered,
    // so the same request may run again, and is refused again.
    const QStringList wrongPassword = {QStringLiteral("--password"), QStringLiteral("9999")};
    QTest::newRow("refused by the device")
        << wrongPassword << false << quiet << "/v1/command-files" << ThreeSales << plain
        << HangUp::Never << 502
        << QByteArrayList{"urn:tillor:problem:device-refused", "Retry-After: 5",
                          "Incorrect Password", "\"retryable\":true", "\"lines\":[{"}
        << QByteArray("receiptNumber") << 502 << QByteArray("Incorrect Password") << 48 << 2;
    // The device refuses the sale and the service voids the receipt: nothing registered.
    QTest::newRow("sale refused, receipt voided")
        << none << false << QByteArrayList{"fault status:A08280808080 cmd=52 count=1"}
        << "/v1/command-files" << sale("Bread") << plain << HangUp::Never << 502
        << QByteArrayList{"urn:tillor:problem:device-refused", "\"retryable\":true",
                          "Receipt voided"}
        << QByteArray() << 200 << QByteArray("\"retryable\":false") << 52 << 2;
    QTest::newRow("receipt refused by the device")
        << wrongPassword << false << quiet << "/v1/receipts" << receipt << json << HangUp::Never
        << 502 << QByteArrayList{"urn:tillor:problem:device-refused", "\"lines\":[{"}
        << QByteArray("receiptNumber") << 0 << QByteArray() << 48 << 1;
    QTest::newRow("receipt printed")
        << none << false << quiet << "/v1/receipts" << receipt << json << HangUp::Never << 200
        << QByteArrayList{"\"receiptNumber\":", "\"retryable\":false"} << QByteArray("Replayed")
        << 200 << replayed << 48 << 1;
    // A receipt left open by somebody else blocks the run; nothing of it is registered.
    QTest::newRow("receipt left open")
        << none << false << QByteArrayList{"receipt fiscal"} << "/v1/command-files" << ThreeSales
        << plain << HangUp::Never << 409
        << QByteArrayList{"urn:tillor:problem:receipt-open", "\"retryable\":true", "\"lines\":[{"}
        << QByteArray() << 0 << QByteArray() << 48 << 1;
    QTest::newRow("report refused while a receipt is open")
        << none << false << QByteArrayList{"receipt fiscal"} << "/v1/reports/x" << QByteArray()
        << report << HangUp::Never << 409
        << QByteArrayList{"urn:tillor:problem:receipt-open", "\"retryable\":true", "\"answer\":"}
        << QByteArray() << 0 << QByteArray() << 69 << 1;
    QTest::newRow("refused by the parser")
        << none << false << quiet << "/v1/command-files" << QByteArray("Q,1,______,_,__;x;\n")
        << plain << HangUp::Never << 422
        << QByteArrayList{"urn:tillor:problem:command-refused", "\"seq\":1", "(result 221)",
                          "\"lines\":[{"}
        << QByteArray() << 0 << QByteArray() << 48 << 0;
    QTest::newRow("not a command file")
        << none << false << quiet << "/v1/command-files" << QByteArray("hello world") << plain
        << HangUp::Never << 422
        << QByteArrayList{"urn:tillor:problem:command-refused", "no command line"} << QByteArray()
        << 0 << QByteArray() << 48 << 0;
    // The device is off: nothing registered, 503 with Retry-After; once it is on, the same
    // key prints, once.
    QTest::newRow("device off, then on")
        << none << true << quiet << "/v1/command-files" << ThreeSales << plain << HangUp::Never
        << 503
        << QByteArrayList{"urn:tillor:problem:device-unreachable", "Retry-After: 5",
                          "\"retryable\":true", "\"lines\":[{"}
        << QByteArray() << 200 << QByteArray("\"retryable\":false") << 48 << 1;
    // A misspelt discount would have printed at full price.
    QTest::newRow("unknown member")
        << none << false << quiet << "/v1/receipts"
        << QByteArray(R"({"items": [{"text": "Tea", "price": 1.5, "quantity": 2, "taxGroup": 2,
                                     "discountPrecent": 50}]})")
        << json << HangUp::Never << 422
        << QByteArrayList{"urn:tillor:problem:invalid-body",
                          "\"pointer\":\"/items/0/discountPrecent\""}
        << QByteArray() << 0 << QByteArray() << 48 << 0;
    QTest::newRow("registered sale replayed")
        << none << false << quiet << "/v1/command-files" << ThreeSales << plain << HangUp::Never
        << 200 << QByteArrayList{"\"status\":\"Ok\""} << QByteArray("Replayed") << 200 << replayed
        << 48 << 1;
}

void TestHttpClients::clientCases()
{
    QFETCH(QStringList, deviceArgs);
    QFETCH(bool, deviceLate);
    QFETCH(QByteArrayList, control);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QByteArrayList, headers);
    QFETCH(HangUp, hangUp);
    QFETCH(int, status);
    QFETCH(QByteArrayList, says);
    QFETCH(QByteArray, lacks);
    QFETCH(int, repeatStatus);
    QFETCH(QByteArray, repeatSays);
    QFETCH(int, command);
    QFETCH(int, runs);
    Installation inst;
    const QString link = inst.root.filePath(QStringLiteral("device"));
    inst.configure(link);
    EmulatorProcess device;
    const QStringList args = deviceArgs + QStringList{QStringLiteral("--link"), link};
    if (!deviceLate)
        QVERIFY2(device.start(args), device.errorOutput().constData());
    for (const QByteArray& c : control)
        device.control(c);
    QProcess service;
    QVERIFY(inst.startListening(service));
    const QString bodyFile = inst.root.filePath(QStringLiteral("body"));
    const QStringList request = curlArguments(inst.url(path), "POST", body, headers, bodyFile);

    QProcess client;
    client.setProgram(QStringLiteral("curl"));
    client.setArguments(hangUp == HangUp::AtOnce
                            ? QStringList{QStringLiteral("--max-time"), QStringLiteral("0.1")} +
                                  request
                            : request);
    client.start();
    QVERIFY(client.waitForStarted());
    if (hangUp == HangUp::WhilePrinting) {
        QVERIFY(waitFor([&] { return !device.received(command).isEmpty(); }, 30000));
        client.kill();
    }
    QVERIFY(client.state() == QProcess::NotRunning || client.waitForFinished(60000));
    const QByteArray output = client.readAllStandardOutput();
    const CurlAnswer first = parseCurl(output);
    QVERIFY2(first.status == status, output.constData());
    for (const QByteArray& part : says)
        QVERIFY2(output.contains(part), output.constData());
    if (!lacks.isEmpty())
        QVERIFY2(!output.contains(lacks), output.constData());
    if (first.status >= 400)
        QCOMPARE(first.header("Content-Type"), QByteArray("application/problem+json"));
    if (first.status != 0) {
        const QString wrong =
            OpenApi::mismatch("POST", path, first.status, first.header("Content-Type"), first.body);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    if (deviceLate)
        QVERIFY2(device.start(args), device.errorOutput().constData());
    if (hangUp != HangUp::Never) // the run goes on without its client
        QVERIFY(waitFor([&] { return !device.received(command).isEmpty(); }, 30000));
    if (repeatStatus != 0) {
        QProcess repeat;
        repeat.start(QStringLiteral("curl"), request);
        QVERIFY(repeat.waitForFinished(60000));
        const QByteArray again = repeat.readAllStandardOutput();
        const CurlAnswer second = parseCurl(again);
        QVERIFY2(second.status == repeatStatus, again.constData());
        const QString wrong = OpenApi::mismatch("POST", path, second.status,
                                                second.header("Content-Type"), second.body);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY2(again.contains(repeatSays), again.constData());
    }
    QVERIFY2(!service.waitForFinished(300),
             qPrintable(QStringLiteral("exit %1 %2")
                            .arg(service.exitCode())
                            .arg(QString::fromLocal8Bit(service.readAllStandardError()))));
    stop(service);
    QCOMPARE(service.exitStatus(), QProcess::NormalExit);
    QCOMPARE(int(device.received(command).size()), runs);
}

// The curl commands of the interface's document, as written there (only its address is
// this test's): each is answered 200, so the document cannot drift from the service.
void TestHttpClients::documentExamples()
{
    QFile file(QStringLiteral(TILLOR_SOURCE_DIR "/docs/http-api.md"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QString setup;
    QStringList commands;
    QString pending;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("    ")) && pending.isEmpty())
            continue;
        const QString code = line.mid(4);
        if (pending.isEmpty() && code.startsWith(QLatin1String("T=")))
            setup = code;
        if (pending.isEmpty() && !code.startsWith(QLatin1String("curl ")))
            continue;
        pending += code + QLatin1Char('\n');
        // A command goes on after a backslash or while a quote is open.
        if (code.endsWith(QLatin1Char('\\')) || pending.count(QLatin1Char('\'')) % 2 == 1)
            continue;
        commands << pending;
        pending.clear();
    }
    QVERIFY2(!setup.isEmpty() && commands.size() >= 10, qPrintable(commands.join(QString())));

    EmulatorProcess device;
    QVERIFY(device.start({QStringLiteral("--serial"), QStringLiteral("XXST0042")}));
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, device.portPath()));
    // A blank and a letter beyond ASCII in the token's path, as a user's folder may have.
    const QString token = inst.root.filePath(QStringLiteral("api tokén"));
    QFile tokenFile(token);
    QVERIFY(tokenFile.open(QIODevice::WriteOnly));
    tokenFile.write(Token);
    tokenFile.close();
    // The command file the first example sends.
    QFile sale(inst.root.filePath(QStringLiteral("sale.txt")));
    QVERIFY(sale.open(QIODevice::WriteOnly));
    sale.write(ThreeSales);
    sale.close();
    QVERIFY2(setup.contains(QLatin1String("/tmp/token")), qPrintable(setup));
    setup.replace(QLatin1String("/tmp/token"), token);
    setup.replace(QLatin1String("127.0.0.1:4567"), QStringLiteral("127.0.0.1:%1").arg(inst.port));
    for (const QString& command : commands) {
        QString run = command;
        run.replace(0, 5, QStringLiteral("curl -s -o answer -w '%{http_code} %{content_type}' "));
        QProcess shell;
        shell.setWorkingDirectory(inst.root.path());
        // Nothing to read: a command that reads its input ends at once instead of waiting.
        shell.setStandardInputFile(QProcess::nullDevice());
        shell.start(QStringLiteral("bash"),
                    {QStringLiteral("-c"), setup + QLatin1Char('\n') + run});
        QVERIFY2(shell.waitForFinished(60000), qPrintable(setup + QLatin1Char('\n') + command));
        const QByteArray output = shell.readAllStandardOutput();
        const QByteArray answer = readAll(inst.root.filePath(QStringLiteral("answer")));
        QVERIFY2(output.startsWith("200 "),
                 qPrintable(command + QString::fromUtf8(output + answer)));
        static const QRegularExpression route(QStringLiteral("\\$U(/[^\\s\"?']+)"));
        const bool post = command.contains(QLatin1String("-X POST")) ||
                          command.contains(QLatin1String(" -d ")) ||
                          command.contains(QLatin1String("--data"));
        const QString wrong = OpenApi::mismatch(
            post ? "POST" : "GET", route.match(command).captured(1), 200, output.mid(4), answer);
        QVERIFY2(wrong.isEmpty(), qPrintable(command + wrong));
    }
    stop(service);
}

QTEST_GUILESS_MAIN(TestHttpClients)
#include "tst_httpclients.moc"
