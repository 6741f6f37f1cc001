#pragma once

// The HTTP interface's tests: a service installation with the emulator as its device and
// the interface on a loopback port of its own, and a small blocking HTTP client.
#include "journal/runjournal.h"
#include "openapi.h"
#include "support/emulatorprocess.h"
#include "support/inprocessservice.h"
#include "support/serviceinstallation.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

inline const QByteArray ThreeSales = "S,1,______,_,__;Bread;1.20;;;;1;;;\n"
                                     "S,2,______,_,__;Milk;0.90;;;;1;;;\n"
                                     "S,3,______,_,__;Salt;0.50;;;;1;;;\n"
                                     "T,4,______,_,__;0;;\n";
inline constexpr char Token[] = "s3cret-token";

inline QByteArray sale(const QByteArray& item)
{
    return "S,1,______,_,__;" + item + ";1.00;;;;1;;;\nT,2,______,_,__;0;;\n";
}

// The port of `device`, the emulator that the cases of a test share: started with its
// serial number at its first use, empty when it does not start.
inline QString devicePort(EmulatorProcess& device)
{
    if (device.process().state() != QProcess::Running &&
        !device.start({QStringLiteral("--serial"), QStringLiteral("XXST0042")}))
        return QString();
    return device.portPath();
}

// A service installation in a temporary folder, the emulator as its device and the HTTP
// interface on a loopback port of its own.
struct Installation : ServiceInstallation
{
    quint16 port = freePort();

    Installation() : ServiceInstallation(OwnTempFolders) {}

    // `device` as the device and the interface on `port`, `more` over it all.
    void configure(const QString& device, const QVariantMap& more = QVariantMap()) const
    {
        QVariantMap values = {
            {"Device/PortName", device},
            {"Http/Listen", QStringLiteral("127.0.0.1:%1").arg(port)},
            {"Http/Token", QString::fromLatin1(Token)},
            {"Http/AllowedOrigins", "https://pos.example"},
            {"Http/MaxBodySize", 4096},
        };
        values.insert(more);
        ServiceInstallation::configure(values);
    }

    // Starts the service and waits until it answers on its port.
    bool startListening(QProcess& process, const QByteArray& exitAfter = QByteArray()) const
    {
        start(process, exitAfter);
        return waitFor(
            [&] {
                QTcpSocket socket;
                socket.connectToHost(QHostAddress::LocalHost, port);
                return socket.waitForConnected(200);
            },
            15000);
    }

    // `device` as the device, `more` over it all, started and answering on its port;
    // false when there is no device or the service does not answer.
    bool listenOn(QProcess& process, const QString& device, const QVariantMap& more = {},
                  const QByteArray& exitAfter = QByteArray()) const
    {
        if (device.isEmpty())
            return false;
        configure(device, more);
        return startListening(process, exitAfter);
    }

    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
    }
};

struct Answer
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

inline QNetworkReply* send(QNetworkAccessManager& manager, const QUrl& url,
                           const QByteArray& method, const QByteArray& body, const Headers& headers,
                           bool withToken = true)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(0);
    if (withToken)
        request.setRawHeader("Authorization", QByteArray("Bearer ") + Token);
    for (const auto& h : headers)
        request.setRawHeader(h.first, h.second);
    QNetworkReply* reply =
        method == "GET" ? manager.get(request) : manager.sendCustomRequest(request, method, body);
    reply->setProperty("requestBody", body); // for the check of a request the server took
    return reply;
}

inline Answer answerOf(QNetworkReply* reply)
{
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.body = reply->readAll();
    if (answer.status == 0) {
        answer.body = reply->errorString().toUtf8();
        return answer;
    }
    // Every answer the tests see holds to the interface's description.
    const QByteArray method =
        reply->operation() == QNetworkAccessManager::GetOperation    ? QByteArray("GET")
        : reply->operation() == QNetworkAccessManager::HeadOperation ? QByteArray("HEAD")
        : reply->operation() == QNetworkAccessManager::CustomOperation
            ? reply->request().attribute(QNetworkRequest::CustomVerbAttribute).toByteArray()
            : QByteArray("POST");
    const QString wrong = OpenApi::mismatch(method, reply->url().path(), answer.status,
                                            answer.contentType, answer.body);
    if (!wrong.isEmpty())
        QTest::qFail(qPrintable(wrong), __FILE__, __LINE__);
    if (answer.status >= 200 && answer.status < 300) {
        QList<QPair<QByteArray, QByteArray>> headers;
        for (const QByteArray& name : reply->request().rawHeaderList())
            headers.append({name, reply->request().rawHeader(name)});
        const QString taken =
            OpenApi::takenMismatch(method, reply->url().path(), QUrlQuery(reply->url()), headers,
                                   reply->property("requestBody").toByteArray());
        if (!taken.isEmpty())
            QTest::qFail(qPrintable(taken), __FILE__, __LINE__);
    }
    return answer;
}

inline Answer request(const QUrl& url, const QByteArray& method,
                      const QByteArray& body = QByteArray(), const Headers& headers = Headers(),
                      bool withToken = true)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = send(manager, url, method, body, headers, withToken);
    waitFor([&] { return reply->isFinished(); }, 120000);
    const Answer answer = answerOf(reply);
    reply->deleteLater();
    return answer;
}

inline const Headers PlainText = {{"Content-Type", "text/plain"}};

inline Headers withKey(const QByteArray& key, Headers headers = PlainText)
{
    headers.append({"Idempotency-Key", key});
    return headers;
}
