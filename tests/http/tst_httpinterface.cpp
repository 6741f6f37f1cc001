// test-labels: slow
#include "tst_httpinterface/httpfixture.h"

class TestHttpInterface : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refusesToStart_data();
    void refusesToStart();
    void commandFileAsInTheFolder();
    void errors_data();
    void errors();
    void statusAndDevice();
    void receipt();
    void invalidReceipt_data();
    void invalidReceipt();
    void operations_data();
    void operations();
    void unusableStoreRefusesPrinting();
    void retryWithTheSameKey();
    void keyKeptAcrossRestartAndCrash();
    void operationCutOffByACrash_data();
    void operationCutOffByACrash();
    void answerWrittenBeforeACrash_data();
    void answerWrittenBeforeACrash();
    void keyReusedForAnotherRequest_data();
    void keyReusedForAnotherRequest();
    void operationMarkedSentBeforeItGoesOut();
    void requestByKey();
    void healthAndDescription();
    void receiptVoid_data();
    void receiptVoid();
    void receiptsListed();
    void receiptsListedFromFolderAndRequests();
    void textAndReprint_data();
    void textAndReprint();
    void tenClientsAtOnce();
    void keepsOrderWithFolderFiles();

private:
    EmulatorProcess device; // shared by the cases
};

void TestHttpInterface::refusesToStart_data()
{
    QTest::addColumn<QString>("listen");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("message");
    QTest::newRow("any address, no token")
        << "0.0.0.0:4567" << QString() << "is not a loopback address and Http/Token is empty";
    QTest::newRow("network address, no token")
        << "192.0.2.7:4567" << QString() << "is not a loopback address and Http/Token is empty";
    QTest::newRow("not an address") << "pos-terminal"
                                    << "t"
                                    << "is not an address and port";
    QTest::newRow("port out of range") << "127.0.0.1:70000"
                                       << "t"
                                       << "is not an address and port";
}

// Nothing listens: the refusal comes before any socket is opened.
void TestHttpInterface::refusesToStart()
{
    QFETCH(QString, listen);
    QFETCH(QString, token);
    QFETCH(QString, message);
    Installation inst;
    inst.configure(inst.root.filePath(QStringLiteral("no-port")),
                   {{"Http/Listen", listen}, {"Http/Token", token}});
    QProcess service;
    inst.start(service);
    QVERIFY(service.waitForFinished(15000));
    QCOMPARE(service.exitCode(), 2);
    const QByteArray err = service.readAllStandardError();
    QVERIFY2(err.contains(message.toUtf8()), err.constData());
}

void TestHttpInterface::commandFileAsInTheFolder()
{
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device)));

    inst.drop(QStringLiteral("sale.txt"), ThreeSales);
    QVERIFY(waitFor([&] { return !QFile::exists(inst.in + "/sale.txt"); }, 30000));
    const QByteArray fromFolder = readAll(inst.out + QStringLiteral("/sale.rep"));
    QCOMPARE(fromFolder.count('\n'), 4);

    const Answer text = request(inst.url("/v1/command-files"), "POST", ThreeSales, PlainText);
    QCOMPARE(text.status, 200);
    QVERIFY2(text.contentType.startsWith("text/plain"), text.contentType.constData());
    QCOMPARE(text.body, fromFolder);

    // UTF-8 in, UTF-8 out; the JSON form splits the same lines.
    const QByteArray cyrillic = QStringLiteral("S,1,______,_,__;Хляб;1.20;;;;1;;;\n").toUtf8();
    const Answer json =
        request(inst.url("/v1/command-files"), "POST", cyrillic,
                {{"Content-Type", "text/plain; charset=utf-8"}, {"Accept", "application/json"}});
    QCOMPARE(json.status, 200);
    const QJsonArray lines = json.json().value(QStringLiteral("lines")).toArray();
    QCOMPARE(lines.size(), 1);
    const QJsonObject line = lines.at(0).toObject();
    QVERIFY2(line.value("line").toString().startsWith(QStringLiteral("S,1,ST0042,1,Ok;Хляб;1.20")),
             json.body.constData());
    QCOMPARE(line.value("seq").toInt(), 1);
    QCOMPARE(line.value("result").toInt(), 0);
    QCOMPARE(line.value("status").toString(), QStringLiteral("Ok"));
    // The device got the item in its own code page.
    QVERIFY(device.tape().contains(QByteArray("\xd5\xeb\xff\xe1")));
    stop(service);
    QVERIFY2(service.exitStatus() == QProcess::NormalExit && service.exitCode() == 0,
             service.readAllStandardError().constData());
    QCOMPARE(QDir(inst.data + "/Orvik Technology/Tillor Bulgaria/http").entryList(QDir::Files),
             QStringList());
}

void TestHttpInterface::errors_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("says");
    const QString files = QStringLiteral("/v1/command-files");
    QTest::newRow("no token") << QByteArray("POST") << files << sale("A") << PlainText << false
                              << 401 << QByteArray("Bearer");
    QTest::newRow("wrong token") << QByteArray("GET") << "/v1/status" << QByteArray()
                                 << Headers{{"Authorization", "Bearer s3cret-tokeN"}} << false
                                 << 401 << QByteArray("Bearer");
    QTest::newRow("origin not allowed") << QByteArray("GET") << "/v1/status" << QByteArray()
                                        << Headers{{"Origin", "https://evil.example"}} << true
                                        << 403 << QByteArray("https://evil.example");
    QTest::newRow("empty body") << QByteArray("POST") << files << QByteArray("\n\n") << PlainText
                                << true << 400 << QByteArray("no command line");
    QTest::newRow("body over the limit") << QByteArray("POST") << files << sale("A").repeated(200)
                                         << PlainText << true << 413 << QByteArray("4096");
    QTest::newRow("binary") << QByteArray("POST") << files
                            << QByteArray("S,1,______,_,__;A;1.00\n\x01\x02\x00", 26) << PlainText
                            << true << 400 << QByteArray("\"line\":2");
    QTest::newRow("not UTF-8") << QByteArray("POST") << files << QByteArray("S,1,_;\xff\xfe\n")
                               << Headers{{"Content-Type", "text/plain; charset=utf-8"}} << true
                               << 400 << QByteArray("UTF-8");
    QTest::newRow("JSON body") << QByteArray("POST") << files << QByteArray("{}")
                               << Headers{{"Content-Type", "application/json"}} << true << 415
                               << QByteArray("text/plain");
    QTest::newRow("receipt as text")
        << QByteArray("POST") << "/v1/receipts" << QByteArray(R"({"items": []})") << PlainText
        << true << 415 << QByteArray("application/json");
    QTest::newRow("bad key") << QByteArray("POST") << files << sale("A") << withKey("with blank")
                             << true << 400 << QByteArray("Idempotency-Key");
    QTest::newRow("unknown route")
        << QByteArray("GET") << "/v1/files/../../etc/passwd" << QByteArray() << Headers() << true
        << 404 << QByteArray("No route");
}

// Every refusal is a problem document, and none of them reaches the device.
void TestHttpInterface::errors()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(Headers, headers);
    QFETCH(bool, withToken);
    QFETCH(int, status);
    QFETCH(QByteArray, says);
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device)));
    const int framesBefore = int(device.received().size());
    const Answer answer = request(inst.url(path), method, body, headers, withToken);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.contentType, QByteArray("application/problem+json"));
    QCOMPARE(answer.json().value("status").toInt(), status);
    QVERIFY2(answer.body.contains(says), answer.body.constData());
    stop(service);
    QCOMPARE(int(device.received().size()), framesBefore);
}

void TestHttpInterface::statusAndDevice()
{
    const QString port = devicePort(device);
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, port));
    QCOMPARE(request(inst.url("/v1/command-files"), "POST", sale("Tea"), PlainText).status, 200);
    const Answer status = request(inst.url("/v1/status"), "GET");
    QCOMPARE(status.status, 200);
    QCOMPARE(status.json().value("service").toString(), QStringLiteral("running"));
    QCOMPARE(status.json().value("port").toString(), port);
    QCOMPARE(status.json().value("queue").toInt(), 0);
    QCOMPARE(status.json().value("lastFileResult").toInt(), 0);

    const Answer dev =
        request(inst.url("/v1/device"), "GET", {}, {{"Origin", "https://pos.example"}});
    QCOMPARE(dev.status, 200);
    const QJsonObject object = dev.json();
    QCOMPARE(object.value("serialNumber").toString(), QStringLiteral("XXST0042"));
    QCOMPARE(object.value("lastResult").toInt(), 0);
    const QJsonObject flags = object.value("status").toObject().value("flags").toObject();
    QVERIFY2(flags.contains("fiscalReceiptOpen"), dev.body.constData());
    QCOMPARE(flags.value("fiscalReceiptOpen").toBool(), false);
    stop(service);
}

// A JSON receipt becomes the dialect's lines: sales, a comment, client lines and the
// payments, as the device prints them; its sale number keeps it from printing twice.
void TestHttpInterface::receipt()
{
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device)));
    const QByteArray body = R"({"saleNumber": "S-77",
        "items": [{"text": "Coffee beans", "price": 12.5, "quantity": 2, "taxGroup": 2},
                  {"text": "Mug", "price": 4, "quantity": 1, "taxGroup": 2,
                   "discountPercent": -10}],
        "comments": ["Thank you"],
        "client": ["Client ACME Ltd"],
        "payments": [{"type": 0, "amount": 20}, {"type": 1, "amount": 8.6}]})";
    const int receiptsBefore = int(device.tape().count("END OF RECEIPT"));
    const Answer first =
        request(inst.url("/v1/receipts"), "POST", body, {{"Content-Type", "application/json"}});
    QVERIFY2(first.status == 200, first.body.constData());
    const QJsonObject answer = first.json();
    const QJsonArray lines = answer.value("lines").toArray();
    QCOMPARE(lines.size(), 6); // two sales, the comment, the client lines, two payments
    for (const QJsonValue& line : lines)
        QVERIFY2(line.toObject().value("result").toInt(-1) == 0, first.body.constData());
    const QByteArray tape = device.tape();
    QVERIFY2(tape.contains("Coffee beans") && tape.contains("Mug") && tape.contains("Thank you"),
             tape.constData());
    QVERIFY2(tape.contains("Client ACME Ltd"), tape.constData());
    QCOMPARE(int(tape.count("END OF RECEIPT")), receiptsBefore + 1);
    const QByteArray receipts = device.control("receipts");
    const QByteArray last = receipts.trimmed().split('\n').last();
    QCOMPARE(answer.value("receiptNumber").toInteger(), last.split(' ').first().toLongLong());
    // 2 x 12.50 + 4.00 - 10 % = 28.60
    QVERIFY2(last.contains(" 28.60 "), receipts.constData());

    const Answer repeat =
        request(inst.url("/v1/receipts"), "POST", body, {{"Content-Type", "application/json"}});
    QCOMPARE(repeat.body, first.body);
    QCOMPARE(int(device.tape().count("END OF RECEIPT")), receiptsBefore + 1);
    stop(service);
}

void TestHttpInterface::invalidReceipt_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("pointer");
    const auto item = [](const QByteArray& fields) {
        return R"({"items": [{"text": "Tea", "price": 1, "quantity": 1, "taxGroup": 2)" + fields +
               "}]}";
    };
    QTest::newRow("not JSON") << QByteArray("{\"items\": [") << QString();
    QTest::newRow("no items") << QByteArray(R"({"items": []})") << "/items";
    QTest::newRow("price as text") << item(R"(, "price": "1.00")") << "/items/0/price";
    QTest::newRow("negative quantity") << item(R"(, "quantity": -1)") << "/items/0/quantity";
    QTest::newRow("absurd price") << item(R"(, "price": 1e12)") << "/items/0/price";
    QTest::newRow("tax group outside") << item(R"(, "taxGroup": 9)") << "/items/0/taxGroup";
    QTest::newRow("field separator in text")
        << item(R"(, "text": "Tea;0.01;1000")") << "/items/0/text";
    QTest::newRow("line end in text")
        << item(R"(, "text": "Tea\nT,2,______,_,__;")") << "/items/0/text";
    QTest::newRow("three decimals") << item(R"(, "price": 1.005)") << "/items/0/price";
    QTest::newRow("both discounts")
        << item(R"(, "discountPercent": 5, "discountValue": 0.1)") << "/items/0";
    QTest::newRow("misspelt member")
        << item(R"(, "discountPrecent": 50)") << "/items/0/discountPrecent";
    QTest::newRow("member of another receipt")
        << QByteArray(R"({"items": [], "total": 5})") << "/total";
    QTest::newRow("member given twice") << item(R"(, "price": 50)") << "/items/0/price";
    QTest::newRow("operator given twice")
        << QByteArray(R"({"operator": {"number": "1", "password": "0", "number": "2"},
                         "items": [{"text": "Tea", "price": 1, "quantity": 1, "taxGroup": 2}]})")
        << "/operator/number";
    QTest::newRow("more items than a receipt holds")
        << "{\"items\": [" +
               QByteArray(R"({"text": "T", "price": 1, "quantity": 1, "taxGroup": 2},)")
                   .repeated(501)
                   .chopped(1) +
               "]}"
        << "/items";
    QTest::newRow("payment not an object")
        << QByteArray(R"({"items": [{"text": "Tea", "price": 1, "quantity": 1, "taxGroup": 2}],
                         "payments": [5]})")
        << "/payments/0";
    QTest::newRow("unknown payment")
        << QByteArray(R"({"items": [{"text": "Tea", "price": 1, "quantity": 1, "taxGroup": 2}],
                         "payments": [{"type": 4, "amount": 1}]})")
        << "/payments/0/type";
}

// A receipt that does not hold is refused with the member at fault; nothing is sent.
void TestHttpInterface::invalidReceipt()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, pointer);
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device),
                          {{"Http/MaxBodySize", 65536}})); // room for a long list of items
    const int framesBefore = int(device.received().size());
    const Answer answer =
        request(inst.url("/v1/receipts"), "POST", body, {{"Content-Type", "application/json"}});
    // What does not parse is malformed; what parses and does not hold is unprocessable.
    QCOMPARE(answer.status, pointer.isEmpty() ? 400 : 422);
    QCOMPARE(answer.contentType, QByteArray("application/problem+json"));
    if (!pointer.isEmpty())
        QCOMPARE(answer.json().value("pointer").toString(), pointer);
    else
        QVERIFY(answer.json().contains("offset"));
    stop(service);
    QCOMPARE(int(device.received().size()), framesBefore);
}

void TestHttpInterface::operations_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("z report") << "/v1/reports/z" << QByteArray() << 200 << 69 << QByteArray("0");
    QTest::newRow("x report") << "/v1/reports/x" << QByteArray() << 200 << 69 << QByteArray("2");
    QTest::newRow("periodical") << "/v1/reports/periodical" << QByteArray() << 200 << 69
                                << QByteArray("8");
    QTest::newRow("operators") << "/v1/reports/operators" << QByteArray() << 200 << 104
                               << QByteArray("0,1");
    QTest::newRow("cash in") << "/v1/cash" << QByteArray(R"({"direction": "in", "amount": 25.5})")
                             << 200 << 70 << QByteArray("25.50");
    QTest::newRow("cash out") << "/v1/cash" << QByteArray(R"({"direction": "out", "amount": 5})")
                              << 200 << 70 << QByteArray("-5.00");
    QTest::newRow("clock") << "/v1/clock" << QByteArray(R"({"time": "24-12-26 10:30:00"})") << 200
                           << 61 << QByteArray("24-12-26 10:30:00");
    QTest::newRow("cash without direction")
        << "/v1/cash" << QByteArray(R"({"amount": 5})") << 422 << -1 << QByteArray();
    QTest::newRow("negative cash")
        << "/v1/cash" << QByteArray(R"({"direction": "in", "amount": -5})") << 422 << -1
        << QByteArray();
    QTest::newRow("cash with a member it does not take")
        << "/v1/cash" << QByteArray(R"({"direction": "in", "amount": 5, "reason": "float"})") << 422
        << -1 << QByteArray();
    QTest::newRow("direction as a number")
        << "/v1/cash" << QByteArray(R"({"direction": 1, "amount": 5})") << 422 << -1
        << QByteArray();
    QTest::newRow("clock as a number")
        << "/v1/clock" << QByteArray(R"({"time": 1735689600})") << 422 << -1 << QByteArray();
    QTest::newRow("clock not a time")
        << "/v1/clock" << QByteArray(R"({"time": "tomorrow"})") << 422 << -1 << QByteArray();
}

// The operator's operations send the same command as the window and tillorctl.
void TestHttpInterface::operations()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device), {{"Device/OperPass", "1"}}));
    const int before = command >= 0 ? int(device.received(command).size()) : 0;
    const int framesBefore = int(device.received().size());
    const Answer answer =
        request(inst.url(path), "POST", body, {{"Content-Type", "application/json"}});
    QVERIFY2(answer.status == status, answer.body.constData());
    if (command < 0) {
        QCOMPARE(answer.contentType, QByteArray("application/problem+json"));
        QCOMPARE(int(device.received().size()), framesBefore);
    } else {
        QCOMPARE(answer.json().value("result").toInt(-1), 0);
        const QList<EmulatorProcess::Command> sent = device.received(command);
        QCOMPARE(int(sent.size()), before + 1);
        QCOMPARE(sent.last().data, data);
    }
    stop(service);
}

// A request store that cannot record keys stops every printing route; reading goes on.
void TestHttpInterface::unusableStoreRefusesPrinting()
{
    const QString port = devicePort(device);
    QVERIFY(!port.isEmpty());
    Installation inst;
    inst.configure(port);
    const QString folder = inst.data + QStringLiteral("/Orvik Technology/Tillor Bulgaria");
    QDir().mkpath(folder);
    QFile damaged(folder + QStringLiteral("/runs.sqlite"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();
    QProcess service;
    QVERIFY(inst.startListening(service));
    const int framesBefore = int(device.received().size());
    const Answer refused =
        request(inst.url("/v1/command-files"), "POST", sale("A"), withKey("never-printed"));
    QCOMPARE(refused.status, 503);
    QVERIFY2(refused.body.contains("cannot be used"), refused.body.constData());
    QCOMPARE(request(inst.url("/v1/reports/x"), "POST").status, 503);
    QCOMPARE(request(inst.url("/v1/status"), "GET").status, 200);
    QCOMPARE(int(device.received().size()), framesBefore);
    stop(service);
}

// The client gives up on its first request (a time-out, a dropped connection) and sends
// it again with the same key: one receipt, and every repeat gets the same answer.
void TestHttpInterface::retryWithTheSameKey()
{
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device)));
    const int receiptsBefore = int(device.tape().count("END OF RECEIPT"));
    {
        QNetworkAccessManager manager;
        QNetworkReply* first =
            send(manager, inst.url("/v1/command-files"), "POST", ThreeSales, withKey("sale-0001"));
        QVERIFY(
            waitFor([&] { return device.received(48).size() > 0 || first->isFinished(); }, 30000));
        first->abort();
        first->deleteLater();
    }
    const Answer second =
        request(inst.url("/v1/command-files"), "POST", ThreeSales, withKey("sale-0001"));
    QCOMPARE(second.status, 200);
    QCOMPARE(second.body.count(",Ok;"), 4);
    const Answer third =
        request(inst.url("/v1/command-files"), "POST", ThreeSales, withKey("sale-0001"));
    QCOMPARE(third.status, 200);
    QCOMPARE(third.body, second.body);
    QCOMPARE(int(device.tape().count("END OF RECEIPT")), receiptsBefore + 1);

    const Answer other =
        request(inst.url("/v1/command-files"), "POST", sale("Other"), withKey("sale-0001"));
    QCOMPARE(other.status, 422);
    QCOMPARE(int(device.tape().count("END OF RECEIPT")), receiptsBefore + 1);
    stop(service);
}

void TestHttpInterface::keyKeptAcrossRestartAndCrash()
{
    const QString port = devicePort(device);
    QVERIFY(!port.isEmpty());
    Installation inst;
    inst.configure(port);
    const int receiptsBefore = int(device.tape().count("END OF RECEIPT"));

    // A restart between a request and its repeat.
    QProcess service;
    QVERIFY(inst.startListening(service));
    const Answer first = request(inst.url("/v1/command-files"), "POST", ThreeSales, withKey("k-1"));
    QCOMPARE(first.status, 200);
    stop(service);
    QProcess again;
    QVERIFY(inst.startListening(again));
    const Answer repeat =
        request(inst.url("/v1/command-files"), "POST", ThreeSales, withKey("k-1"));
    QCOMPARE(repeat.status, 200);
    QCOMPARE(repeat.body, first.body);
    QCOMPARE(int(device.tape().count("END OF RECEIPT")), receiptsBefore + 1);
    stop(again);

    // Killed right after the device answered the closing: the receipt is registered and
    // the repeat is answered from the run journal, not printed again.
    QProcess crashing;
    QVERIFY(inst.startListening(crashing, "closing"));
    const Answer cut = request(inst.url("/v1/command-files"), "POST", ThreeSales, withKey("k-2"));
    QVERIFY(crashing.state() == QProcess::NotRunning || crashing.waitForFinished(30000));
    QVERIFY2(crashing.exitCode() == 86, (cut.body + crashing.readAllStandardError()).constData());
    QCOMPARE(crashing.exitCode(), 86);
    QCOMPARE(cut.status, 0); // the connection went with the process
    QCOMPARE(int(device.tape().count("END OF RECEIPT")), receiptsBefore + 2);
    QProcess recovered;
    QVERIFY(inst.startListening(recovered));
    const Answer answered =
        request(inst.url("/v1/command-files"), "POST", ThreeSales, withKey("k-2"));
    QCOMPARE(answered.status, 200);
    QCOMPARE(answered.body.count(",Ok;"), 4);
    QCOMPARE(int(device.tape().count("END OF RECEIPT")), receiptsBefore + 2);
    stop(recovered);
    // The runs are the journal's, under an origin of their own.
    const QString journal =
        RunJournal::defaultPath(inst.data + QStringLiteral("/Orvik Technology/Tillor Bulgaria"));
    int httpRuns = 0;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(journal);
        QVERIFY(db.open());
        QSqlQuery count(db);
        QVERIFY(count.exec(QStringLiteral("SELECT count(*) FROM runs WHERE origin = 'http'")));
        QVERIFY(count.next());
        httpRuns = count.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    QCOMPARE(httpRuns, 2);
}

void TestHttpInterface::operationCutOffByACrash_data()
{
    QTest::addColumn<QByteArray>("spoolName"); // the operation's file the crash left
    QTest::addColumn<bool>("sentAgain");
    // Queued and never taken by the output thread: nothing went out, it runs now.
    QTest::newRow("never taken") << QByteArray("op") << true;
    // Taken and maybe sent, the store's running entry lost with the crash: the file's new
    // name tells, and a cash entry is not registered twice.
    QTest::newRow("taken, its running entry lost") << QByteArray("sent") << false;
}

// A crash leaves an operation recorded as queued. The restart sends it only when the
// output thread had not taken it yet.
void TestHttpInterface::operationCutOffByACrash()
{
    QFETCH(QByteArray, spoolName);
    QFETCH(bool, sentAgain);
    const QString port = devicePort(device);
    QVERIFY(!port.isEmpty());
    Installation inst;
    inst.configure(port);
    const QByteArray body = R"({"direction": "in", "amount": 12})";
    const Headers headers = withKey("cash-1", {{"Content-Type", "application/json"}});
    const int before = int(device.received(70).size());
    QProcess service;
    QVERIFY(inst.startListening(service));
    QCOMPARE(request(inst.url("/v1/cash"), "POST", body, headers).status, 200);
    stop(service);
    QCOMPARE(int(device.received(70).size()), before + 1);

    // Put the store and the spool back as a crash during the run would have left them.
    const QString data = inst.data + QStringLiteral("/Orvik Technology/Tillor Bulgaria");
    qint64 id = -1;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crash"));
        db.setDatabaseName(RunJournal::defaultPath(data));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("UPDATE http_requests SET state = 0, answer = x'' "
                                          "WHERE idem_key = 'cash-1'")));
        QVERIFY(
            query.exec(QStringLiteral("SELECT id FROM http_requests WHERE idem_key = 'cash-1'")));
        QVERIFY(query.next());
        id = query.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crash"));
    QFile spool(data + QStringLiteral("/http/") + QString::number(id) + QLatin1Char('.') +
                QString::fromLatin1(spoolName));
    QVERIFY(spool.open(QIODevice::WriteOnly));
    spool.write("70\n12.00");
    spool.close();

    QProcess again;
    QVERIFY(inst.startListening(again));
    const Answer repeat = request(inst.url("/v1/cash"), "POST", body, headers);
    stop(again);
    QCOMPARE(int(device.received(70).size()), before + (sentAgain ? 2 : 1));
    QVERIFY2(repeat.json().value("result").toInt(-1) == (sentAgain ? 0 : 201),
             repeat.body.constData());
    QVERIFY(!spool.exists());
}

void TestHttpInterface::answerWrittenBeforeACrash_data()
{
    QTest::addColumn<QByteArray>("exitAfter"); // the commit point the service dies after
    QTest::addColumn<QStringList>("deviceArgs");
    QTest::addColumn<int>("status"); // of the repeat after the restart
    QTest::addColumn<int>("openings");
    const QStringList wrongPassword = {QStringLiteral("--password"), QStringLiteral("9999")};
    // The command file is still there: the restart only disposes of it.
    QTest::newRow("printed, before its disposal")
        << QByteArray("answer") << QStringList() << 200 << 1;
    // Nothing was registered: the repeat runs it again, and is refused again.
    QTest::newRow("refused, before its disposal")
        << QByteArray("answer") << wrongPassword << 502 << 2;
    // Disposed of: the restart records the answer file.
    QTest::newRow("printed, after its disposal")
        << QByteArray("disposal") << QStringList() << 200 << 1;
    QTest::newRow("refused, after its disposal")
        << QByteArray("disposal") << wrongPassword << 502 << 1;
}

// The service dies after the answer file was written and before it was recorded: the
// repeat after the restart gets that run's outcome, a failure as a failure.
void TestHttpInterface::answerWrittenBeforeACrash()
{
    QFETCH(QByteArray, exitAfter);
    QFETCH(QStringList, deviceArgs);
    QFETCH(int, status);
    QFETCH(int, openings);
    EmulatorProcess own;
    QVERIFY(own.start(deviceArgs));
    Installation inst;
    inst.configure(own.portPath());
    QProcess crashing;
    QVERIFY(inst.startListening(crashing, exitAfter));
    const Answer cut =
        request(inst.url("/v1/command-files"), "POST", ThreeSales, withKey("crash-1"));
    QVERIFY(crashing.state() == QProcess::NotRunning || crashing.waitForFinished(30000));
    QVERIFY2(crashing.exitCode() == 86, (cut.body + crashing.readAllStandardError()).constData());
    QProcess again;
    QVERIFY(inst.startListening(again));
    // The repeat comes once the restart has finished the cut-off request: one that came
    // earlier would wait for it and get its outcome instead.
    QVERIFY(waitFor(
        [&] {
            return request(inst.url("/v1/requests/crash-1"), "GET").json().value("state") ==
                   QStringLiteral("done");
        },
        30000));
    const Answer repeat =
        request(inst.url("/v1/command-files"), "POST", ThreeSales, withKey("crash-1"));
    stop(again);
    QVERIFY2(repeat.status == status, repeat.body.constData());
    QCOMPARE(int(own.received(48).size()), openings);
}

void TestHttpInterface::keyReusedForAnotherRequest_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<Headers>("headers");
    QTest::addColumn<int>("command"); // that the second must not send
    const Headers json = {{"Content-Type", "application/json"}};
    QTest::newRow("cash 12, then cash 50 under its key")
        << "/v1/cash" << QByteArray(R"({"direction": "in", "amount": 12})")
        << QByteArray(R"({"direction": "in", "amount": 50})") << withKey("cash-2", json) << 70;
    QTest::newRow("another receipt under the same sale number")
        << "/v1/receipts"
        << QByteArray(R"({"saleNumber": "S-9", "items": [{"text": "Tea", "price": 1,
                          "quantity": 1, "taxGroup": 2}]})")
        << QByteArray(R"({"saleNumber": "S-9", "items": [{"text": "Tea", "price": 1,
                          "quantity": 2, "taxGroup": 2}]})")
        << json << 48;
}

// A key stands for one request: another body under it is refused and sends nothing.
void TestHttpInterface::keyReusedForAnotherRequest()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(Headers, headers);
    QFETCH(int, command);
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device)));
    const Answer done = request(inst.url(path), "POST", first, headers);
    QVERIFY2(done.status == 200, done.body.constData());
    const int sent = int(device.received(command).size());
    const Answer refused = request(inst.url(path), "POST", second, headers);
    stop(service);
    QCOMPARE(refused.status, 422);
    QCOMPARE(refused.json().value("type").toString(),
             QStringLiteral("urn:tillor:problem:key-reused"));
    QCOMPARE(int(device.received(command).size()), sent);
}

// An operation's file takes its "sent" name before its command goes out, so that a crash
// while the device works on it is not taken for "never sent".
void TestHttpInterface::operationMarkedSentBeforeItGoesOut()
{
    EmulatorProcess slow;
    QVERIFY(slow.start({QStringLiteral("--fault"), QStringLiteral("syn:2000 cmd=70 count=1")}));
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, slow.portPath()));
    QNetworkAccessManager manager;
    QNetworkReply* reply =
        send(manager, inst.url("/v1/cash"), "POST", R"({"direction": "in", "amount": 12})",
             {{"Content-Type", "application/json"}});
    QVERIFY(waitFor([&] { return !slow.received(70).isEmpty(); }, 30000));
    const QDir spool(inst.data + QStringLiteral("/Orvik Technology/Tillor Bulgaria/http"));
    const QStringList files = spool.entryList(QDir::Files);
    QVERIFY2(!reply->isFinished(), "the device answered before the spool was looked at");
    QVERIFY2(files.size() == 1 && files.first().endsWith(QLatin1String(".sent")),
             qPrintable(files.join(QLatin1Char(' '))));
    QVERIFY(waitFor([&] { return reply->isFinished(); }, 30000));
    QCOMPARE(answerOf(reply).status, 200);
    stop(service);
}

// A request's state by its key while it runs, then its answer, without running it again.
void TestHttpInterface::requestByKey()
{
    EmulatorProcess slow;
    QVERIFY(slow.start({QStringLiteral("--fault"), QStringLiteral("syn:2000 cmd=48 count=1")}));
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, slow.portPath()));
    QNetworkAccessManager manager;
    QNetworkReply* reply =
        send(manager, inst.url("/v1/command-files"), "POST", ThreeSales, withKey("sale/7"));
    QVERIFY(waitFor([&] { return !slow.received(48).isEmpty(); }, 30000));
    const Answer running = request(inst.url("/v1/requests/sale%2F7"), "GET");
    QVERIFY2(running.status == 200, running.body.constData());
    QCOMPARE(running.json().value("state").toString(), QStringLiteral("running"));
    QVERIFY(!running.json().contains("answer"));
    QVERIFY(waitFor([&] { return reply->isFinished(); }, 30000));
    const Answer done = request(inst.url("/v1/requests/sale%2F7"), "GET");
    QCOMPARE(done.json().value("state").toString(), QStringLiteral("done"));
    QCOMPARE(done.json().value("status").toInt(), 200);
    QCOMPARE(done.json().value("answer").toObject().value("lines").toArray().size(), 4);
    const Answer missing = request(inst.url("/v1/requests/sale-8"), "GET");
    QCOMPARE(missing.status, 404);
    stop(service);
    QCOMPARE(int(slow.received(48).size()), 1);
}

// Health as a load balancer reads it, and the interface's description from the program.
void TestHttpInterface::healthAndDescription()
{
    Installation inst;
    const QString link = inst.root.filePath(QStringLiteral("device"));
    QProcess service;
    QVERIFY(inst.listenOn(service, link));
    // The device is not there: a run finds it unreachable, and health says so.
    QCOMPARE(request(inst.url("/v1/command-files"), "POST", sale("A"), PlainText).status, 503);
    const Answer sick = request(inst.url("/v1/health"), "GET");
    QCOMPARE(sick.status, 503);
    QCOMPARE(sick.json().value("device").toObject().value("link").toString(),
             QStringLiteral("unreachable"));
    EmulatorProcess device;
    QVERIFY(device.start({QStringLiteral("--link"), link}));
    QCOMPARE(request(inst.url("/v1/command-files"), "POST", sale("B"), PlainText).status, 200);
    const Answer well = request(inst.url("/v1/health"), "GET");
    QVERIFY2(well.status == 200, well.body.constData());
    QCOMPARE(well.json().value("device").toObject().value("receiptOpen").toBool(true), false);

    const Answer description = request(inst.url("/v1/openapi.yaml"), "GET");
    QCOMPARE(description.status, 200);
    QCOMPARE(description.body, readAll(QStringLiteral(TILLOR_SOURCE_DIR "/docs/openapi.yaml")));
    stop(service);
}

void TestHttpInterface::receiptVoid_data()
{
    QTest::addColumn<QByteArray>("leftOpen"); // the emulator's control request, if any
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("command"); // the one sent to clear it
    QTest::newRow("fiscal receipt left open")
        << QByteArray("receipt fiscal") << "fiscal voided" << 130;
    QTest::newRow("non-fiscal receipt left open")
        << QByteArray("receipt nonfiscal") << "non-fiscal closed" << 39;
    QTest::newRow("nothing open") << QByteArray() << "none open" << -1;
}

// Only a receipt that the device shows open is voided (or closed), as by tillorctl.
void TestHttpInterface::receiptVoid()
{
    QFETCH(QByteArray, leftOpen);
    QFETCH(QString, answer);
    QFETCH(int, command);
    EmulatorProcess own;
    QVERIFY(own.start());
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, own.portPath()));
    if (!leftOpen.isEmpty())
        own.control(leftOpen);
    const Answer voided = request(inst.url("/v1/receipt/void"), "POST");
    stop(service);
    QVERIFY2(voided.status == 200, voided.body.constData());
    QCOMPARE(voided.json().value("receipt").toString(), answer);
    QVERIFY2(own.state("receipt") == "none", own.control("state").constData());
    QCOMPARE(int(own.received(130).size() + own.received(39).size()), command < 0 ? 0 : 1);
    if (command >= 0)
        QCOMPARE(int(own.received(command).size()), 1);
}

// A JSON receipt of one sale.
const QByteArray TeaReceipt =
    R"({"items": [{"text": "Tea", "price": 1.5, "quantity": 1, "taxGroup": 2}]})";

// The receipts that requests registered, a page at a time; a failed run is not one.
void TestHttpInterface::receiptsListed()
{
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device)));
    const Headers json = {{"Content-Type", "application/json"}};
    QCOMPARE(request(inst.url("/v1/receipts"), "POST", TeaReceipt, withKey("list-1", json)).status,
             200);
    QCOMPARE(request(inst.url("/v1/command-files"), "POST", sale("Bun"), withKey("list-2")).status,
             200);
    QCOMPARE(request(inst.url("/v1/command-files"), "POST", QByteArray("Q,1,______,_,__;x;\n"),
                     withKey("list-3"))
                 .status,
             422);
    QCOMPARE(request(inst.url("/v1/receipts"), "POST", TeaReceipt, withKey("list-4", json)).status,
             200);
    QCOMPARE(request(inst.url("/v1/reports/x"), "POST", {}, withKey("list-5", {})).status, 200);

    const Answer first = request(inst.url("/v1/receipts?limit=2"), "GET");
    QCOMPARE(first.status, 200);
    QJsonArray page = first.json().value("receipts").toArray();
    QCOMPARE(page.size(), 2);
    QCOMPARE(page.at(0).toObject().value("key").toString(), QStringLiteral("list-1"));
    QVERIFY(page.at(0).toObject().value("receiptNumber").toInt() > 0);
    QCOMPARE(page.at(1).toObject().value("key").toString(), QStringLiteral("list-2"));
    const QString next = first.json().value("next").toString();
    QVERIFY2(!next.isEmpty(), first.body.constData());
    const Answer second = request(inst.url(next), "GET");
    page = second.json().value("receipts").toArray();
    QCOMPARE(page.size(), 1);
    QCOMPARE(page.at(0).toObject().value("key").toString(), QStringLiteral("list-4"));
    QVERIFY(second.json().value("next").isNull());

    const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    const Answer later = request(inst.url("/v1/receipts?from=" + tomorrow), "GET");
    QCOMPARE(later.json().value("receipts").toArray().size(), 0);
    QCOMPARE(request(inst.url("/v1/receipts?limit=0"), "GET").status, 400);
    stop(service);
}

// Folder files and requests (a JSON receipt, a command file) in one list, in the order they
// came, each with its source and the number the device gave its receipt; a page ends in one source
// and the next goes on in the other. A folder file the parser refused registered nothing and is not
// listed.
void TestHttpInterface::receiptsListedFromFolderAndRequests()
{
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device)));
    const Headers json = {{"Content-Type", "application/json"}};
    const auto dropAndWait = [&](const QString& name, const QByteArray& content) {
        inst.drop(name, content);
        return waitFor([&] { return !QFile::exists(inst.in + QLatin1Char('/') + name); }, 60000);
    };
    QVERIFY(dropAndWait(QStringLiteral("first.txt"), sale("Folder-1")));
    QCOMPARE(request(inst.url("/v1/receipts"), "POST", TeaReceipt, withKey("mixed-1", json)).status,
             200);
    QVERIFY(dropAndWait(QStringLiteral("refused.txt"), "Q,1,______,_,__;x;\n"));
    QVERIFY(dropAndWait(QStringLiteral("second.txt"), sale("Folder-2")));
    QCOMPARE(
        request(inst.url("/v1/command-files"), "POST", sale("Sent-1"), withKey("mixed-2")).status,
        200);

    // One at a time: each page's cursor hands over to the other source.
    QJsonArray listed;
    QString next = QStringLiteral("/v1/receipts?limit=1");
    for (int page = 0; !next.isEmpty() && page < 6; ++page) {
        const Answer answer = request(inst.url(next), "GET");
        QVERIFY2(answer.status == 200, answer.body.constData());
        const QJsonArray receipts = answer.json().value("receipts").toArray();
        QVERIFY2(receipts.size() <= 1, answer.body.constData());
        for (const QJsonValue& receipt : receipts)
            listed.append(receipt);
        next = answer.json().value("next").toString();
    }
    stop(service);
    const QList<QPair<QString, QString>> expected = {{"folder", "first.txt"},
                                                     {"http", "mixed-1"},
                                                     {"folder", "second.txt"},
                                                     {"http", "mixed-2"}};
    QVERIFY2(listed.size() == expected.size(), QJsonDocument(listed).toJson().constData());
    const qint64 firstNumber = listed.at(0).toObject().value("receiptNumber").toInteger(-1);
    QVERIFY(firstNumber > 0);
    for (int i = 0; i < expected.size(); ++i) {
        const QJsonObject receipt = listed.at(i).toObject();
        const QString name =
            receipt.value(expected.at(i).first == "folder" ? "file" : "key").toString();
        QVERIFY2(receipt.value("source").toString() == expected.at(i).first &&
                     name == expected.at(i).second,
                 QJsonDocument(listed).toJson().constData());
        // The device numbers its receipts one after another, whatever sent them.
        QCOMPARE(receipt.value("receiptNumber").toInteger(-1), firstNumber + i);
    }
    QVERIFY(listed.at(0).toObject().value("status").isNull());
    QCOMPARE(listed.at(1).toObject().value("status").toInt(), 200);
}

void TestHttpInterface::textAndReprint_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("command"); // never sent when refused
    QTest::addColumn<int>("sends");   // how often when answered 200
    QTest::newRow("non-fiscal text")
        << "/v1/receipts/non-fiscal" << QByteArray(R"({"lines": ["Table 4", "Guests: 3"]})") << 200
        << 42 << 2;
    QTest::newRow("more texts than a slip takes")
        << "/v1/receipts/non-fiscal" << QByteArray(R"({"lines": ["1", "2", "3", "4", "5", "6"]})")
        << 422 << 38 << 0;
    QTest::newRow("text with a field separator")
        << "/v1/receipts/non-fiscal" << QByteArray(R"({"lines": ["a;b"]})") << 422 << 38 << 0;
    QTest::newRow("reprint of the last receipt")
        << "/v1/receipts/last/reprint" << QByteArray() << 200 << 109 << 1;
}

void TestHttpInterface::textAndReprint()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, command);
    QFETCH(int, sends);
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device)));
    const int before = int(device.received(command).size());
    const Answer answer =
        request(inst.url(path), "POST", body, {{"Content-Type", "application/json"}});
    stop(service);
    QVERIFY2(answer.status == status, answer.body.constData());
    QCOMPARE(int(device.received(command).size()), before + sends);
    if (status == 200 && command == 42)
        QVERIFY(device.tape().contains("Guests: 3"));
}

// Ten clients, twenty receipts each, all at once: every one printed once and answered.
void TestHttpInterface::tenClientsAtOnce()
{
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device)));
    const int receiptsBefore = int(device.tape().count("END OF RECEIPT"));
    constexpr int Clients = 10;
    constexpr int Receipts = 20;
    std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
    QList<QNetworkReply*> replies;
    for (int c = 0; c < Clients; ++c) {
        managers.push_back(std::make_unique<QNetworkAccessManager>());
        for (int r = 0; r < Receipts; ++r) {
            const QByteArray key = "c" + QByteArray::number(c) + "-r" + QByteArray::number(100 + r);
            replies << send(*managers.back(), inst.url("/v1/command-files"), "POST",
                            sale("Item " + key), withKey(key, {{"Prefer", "wait=600"}}));
        }
    }
    QVERIFY(waitFor(
        [&] {
            return std::all_of(replies.begin(), replies.end(),
                               [](QNetworkReply* r) { return r->isFinished(); });
        },
        590000));
    for (QNetworkReply* reply : replies) {
        const Answer answer = answerOf(reply);
        QVERIFY2(answer.status == 200, answer.body.constData());
        QCOMPARE(answer.body.count(",Ok;"), 2);
    }
    const QByteArray tape = device.tape();
    QCOMPARE(int(tape.count("END OF RECEIPT")), receiptsBefore + Clients * Receipts);
    for (int c = 0; c < Clients; ++c) {
        for (int r = 0; r < Receipts; ++r) {
            const QByteArray item =
                "Item c" + QByteArray::number(c) + "-r" + QByteArray::number(100 + r);
            QVERIFY2(tape.count(item) == 1, item.constData());
        }
    }
    stop(service);
}

// A folder file and requests that come after it run in that order.
void TestHttpInterface::keepsOrderWithFolderFiles()
{
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, devicePort(device)));
    QNetworkAccessManager manager;
    inst.drop(QStringLiteral("a.txt"), sale("First-A"));
    QNetworkReply* b =
        send(manager, inst.url("/v1/command-files"), "POST", sale("Second-B"), PlainText);
    QVERIFY(waitFor([&] { return b->isFinished(); }, 60000));
    QCOMPARE(answerOf(b).status, 200);
    inst.drop(QStringLiteral("c.txt"), sale("Third-C"));
    QNetworkReply* d =
        send(manager, inst.url("/v1/command-files"), "POST", sale("Fourth-D"), PlainText);
    QVERIFY(waitFor([&] { return d->isFinished(); }, 60000));
    QCOMPARE(answerOf(d).status, 200);
    QVERIFY(waitFor([&] { return !QFile::exists(inst.in + "/c.txt"); }, 30000));
    const QByteArray tape = device.tape();
    const qsizetype a = tape.indexOf("First-A"), bb = tape.indexOf("Second-B"),
                    c = tape.indexOf("Third-C"), dd = tape.indexOf("Fourth-D");
    QVERIFY2(a >= 0 && a < bb && bb < c && c < dd, tape.constData());
    stop(service);
}

QTEST_GUILESS_MAIN(TestHttpInterface)
#include "tst_httpinterface.moc"
