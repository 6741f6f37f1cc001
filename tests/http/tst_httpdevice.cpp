// test-labels: slow
// What the HTTP interface reports of the device itself: the total a receipt registered,
// and the device's state, asked afresh when the service can and as last seen otherwise.
#include "settings/appsettings.h"
#include "support/inprocessservice.h"
#include "support/linkhost.h"
#include "tst_httpinterface/httpfixture.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The interface in this process, on an output thread of its own, the emulator as device.
struct Service
{
    QTemporaryDir root;
    LinkHost host;
    std::unique_ptr<InProcessService> running;
    bool held = false;

    bool start(const QString& device)
    {
        AppSettings& s = AppSettings::instance();
        s.PortName = device;
        s.ExecFileName = root.filePath(QStringLiteral("in"));
        s.ExecFileNameParam = false;
        s.AnswFileName = root.filePath(QStringLiteral("out"));
        s.AnswFileOpts = 2;
        s.DataFolder = root.filePath(QStringLiteral("data"));
        s.ScanTime = 100;
        s.OperName = QStringLiteral("1");
        s.OperPass = QStringLiteral("0000");
        for (const QString& folder : {s.ExecFileName, s.AnswFileName, s.DataFolder})
            QDir().mkpath(folder);
        running = std::make_unique<InProcessService>(host);
        QString error;
        if (!running->listen(&error, [this]() { return held; }))
            return false;
        running->run();
        return true;
    }

    ~Service()
    {
        running.reset();
        host.closeDeviceLink();
    }

    QJsonObject call(const QByteArray& method, const QString& path, const QByteArray& body = {},
                     int* status = nullptr)
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(running->port).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = method == "GET" ? manager.get(request)
                                               : manager.sendCustomRequest(request, method, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (status)
            *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return object;
    }
};

bool paperOut(const QJsonObject& device)
{
    return device.value("status").toObject().value("flags").toObject().value("outOfPaper").toBool();
}

} // namespace

class TestHttpDevice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void receiptTotal_data();
    void receiptTotal();
    void freshOrLastSeen();

private:
    EmulatorProcess device; // shared by the cases
};

void TestHttpDevice::receiptTotal_data()
{
    QTest::addColumn<QByteArray>("payments");
    QTest::addColumn<QVariant>("total"); // null: the device's answer does not tell it
    // 2 x 12.50 + 4.00 - 10 % = 28.60, whatever was paid.
    QTest::newRow("paid in full") << QByteArray(R"([{"type": 0, "amount": 28.6}])")
                                  << QVariant(28.6);
    QTest::newRow("two payments, change given")
        << QByteArray(R"([{"type": 1, "amount": 8.6}, {"type": 0, "amount": 50}])")
        << QVariant(28.6);
    QTest::newRow("the exact total, no amount") << QByteArray("[]") << QVariant();
}

void TestHttpDevice::receiptTotal()
{
    QFETCH(QByteArray, payments);
    QFETCH(QVariant, total);
    const QString port = devicePort(device);
    QVERIFY(!port.isEmpty());
    Service service;
    QVERIFY(service.start(port));
    int status = 0;
    const QJsonObject answer = service.call(
        "POST", QStringLiteral("/v1/receipts"),
        R"({"items": [{"text": "Coffee beans", "price": 12.5, "quantity": 2, "taxGroup": 2},
                      {"text": "Mug", "price": 4, "quantity": 1, "taxGroup": 2,
                       "discountPercent": -10}], "payments": )" +
            payments + "}",
        &status);
    QCOMPARE(status, 200);
    const QByteArray registered = device.control("receipts").trimmed().split('\n').last();
    QCOMPARE(answer.value("receiptNumber").toInteger(), registered.split(' ').first().toLongLong());
    QVERIFY2(registered.contains(" 28.60 "), registered.constData());
    QVERIFY(answer.contains("total"));
    if (total.isNull())
        QVERIFY(answer.value("total").isNull());
    else
        QCOMPARE(answer.value("total").toDouble(), total.toDouble());
}

// The service asks the device when it runs and nothing holds it; paused, or while the
// window holds the device, it says what it saw last, and says so.
void TestHttpDevice::freshOrLastSeen()
{
    const QString port = devicePort(device);
    QVERIFY(!port.isEmpty());
    Service service;
    QVERIFY(service.start(port));
    QJsonObject seen = service.call("GET", QStringLiteral("/v1/device"));
    QCOMPARE(seen.value("fresh").toBool(), true);
    QCOMPARE(seen.value("serialNumber").toString(), QStringLiteral("XXST0042"));
    QCOMPARE(paperOut(seen), false);

    device.control("paper out");
    seen = service.call("GET", QStringLiteral("/v1/device"));
    QCOMPARE(seen.value("fresh").toBool(), true);
    QCOMPARE(paperOut(seen), true);

    // The paper is back, but neither a held device nor a paused service is asked.
    device.control("paper in");
    service.held = true;
    seen = service.call("GET", QStringLiteral("/v1/device"));
    QCOMPARE(seen.value("fresh").toBool(), false);
    QCOMPARE(paperOut(seen), true);
    service.held = false;
    service.running->thread.setPaused(true);
    seen = service.call("GET", QStringLiteral("/v1/device"));
    QCOMPARE(seen.value("fresh").toBool(), false);
    QCOMPARE(seen.value("serialNumber").toString(), QStringLiteral("XXST0042"));
    QCOMPARE(paperOut(seen), true);

    service.running->thread.setPaused(false);
    seen = service.call("GET", QStringLiteral("/v1/device"));
    QCOMPARE(seen.value("fresh").toBool(), true);
    QCOMPARE(paperOut(seen), false);
}

QTEST_MAIN(TestHttpDevice)
#include "tst_httpdevice.moc"
