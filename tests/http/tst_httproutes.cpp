#include "http/httpanswers.h"
#include "http/httpinterface.h"
#include "settings/appsettings.h"
#include "support/inprocessservice.h"
#include "support/linkhost.h"
#include "tst_httpinterface/openapi.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The interface description that integrators read names exactly the routes the server
// registers.
class TestHttpRoutes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void describedRoutesAreRegistered()
    {
        QFile file(QDir::cleanPath(QStringLiteral(TILLOR_TEST_DATA "/../../../docs/openapi.yaml")));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QRegularExpression pathLine(QStringLiteral("^  (/\\S+):\\s*$"));
        const QRegularExpression methodLine(
            QStringLiteral("^    (get|post|put|delete|patch):\\s*$"));
        QStringList described;
        QString path;
        bool inPaths = false;
        for (const QString& line : lines) {
            if (!line.startsWith(QLatin1Char(' ')) && !line.isEmpty())
                inPaths = line == QLatin1String("paths:");
            if (!inPaths)
                continue;
            if (const QRegularExpressionMatch m = pathLine.match(line); m.hasMatch())
                path = m.captured(1);
            else if (const QRegularExpressionMatch m = methodLine.match(line); m.hasMatch())
                described << m.captured(1).toUpper() + QLatin1Char(' ') + path;
        }
        QStringList registered = HttpInterface::routes();
        described.sort();
        registered.sort();
        QCOMPARE(described, registered);
    }

    // Each operation of the description has an id of its own and the answers a client
    // decides from: a success with its schema and the problem document.
    void describedOperationsAreComplete()
    {
        const QJsonObject& root = OpenApi::document();
        const QJsonObject paths = root.value("paths").toObject();
        QVERIFY(paths.size() >= 10);
        QStringList ids;
        for (auto path = paths.begin(); path != paths.end(); ++path) {
            const QJsonObject operations = path.value().toObject();
            for (auto op = operations.begin(); op != operations.end(); ++op) {
                const QString where = op.key() + QLatin1Char(' ') + path.key();
                const QJsonObject operation = op.value().toObject();
                const QString id = operation.value("operationId").toString();
                QVERIFY2(!id.isEmpty() && !ids.contains(id), qPrintable(where));
                ids << id;
                const QJsonObject responses = operation.value("responses").toObject();
                const QJsonObject success =
                    OpenApi::Detail::resolve(root, responses.value("200").toObject());
                QVERIFY2(!success.value("content").toObject().isEmpty(), qPrintable(where));
                for (const QJsonValue& media : success.value("content").toObject())
                    QVERIFY2(media.toObject().contains("schema"), qPrintable(where));
                QVERIFY2(OpenApi::Detail::resolve(root, responses.value("default").toObject())
                             .value("content")
                             .toObject()
                             .contains("application/problem+json"),
                         qPrintable(where));
            }
        }
        const QJsonArray required = root.value("components")
                                        .toObject()
                                        .value("schemas")
                                        .toObject()
                                        .value("Problem")
                                        .toObject()
                                        .value("required")
                                        .toArray();
        for (const char* member : {"type", "title", "status", "detail"})
            QVERIFY2(required.contains(QLatin1String(member)), member);
    }

    // Every problem type a client may meet is in the interface's document, under its name.
    void problemTypesAreDocumented()
    {
        QFile file(QDir::cleanPath(QStringLiteral(TILLOR_TEST_DATA "/../../../docs/http-api.md")));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
        const QString document = QString::fromUtf8(file.readAll());
        for (const auto& type : HttpAnswers::problemTypes()) {
            const QString name = type.first.section(QLatin1Char(':'), -1);
            QVERIFY2(document.contains(QLatin1Char('`') + name + QLatin1Char('`')),
                     qPrintable(name));
        }
    }

    // Without a running service nothing is queued: 503; while the window holds the
    // device for an operation: 409. Neither reaches the link.
    void refusedWhileTheDeviceIsNotFree_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("status");
        QTest::newRow("service not running") << false << 503;
        QTest::newRow("window holds the device") << true << 409;
    }

    void refusedWhileTheDeviceIsNotFree()
    {
        QFETCH(bool, held);
        QFETCH(int, status);
        QTemporaryDir dir;
        AppSettings& s = AppSettings::instance();
        s.DataFolder = dir.path();
        s.HttpMaxBodySize = 4096;
        ScriptedHost host;
        InProcessService service(host);
        QString error;
        QVERIFY2(service.listen(&error, [held]() { return held; }), qPrintable(error));
        QNetworkAccessManager manager;
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/v1/reports/x").arg(service.port)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = manager.post(request, QByteArray());
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        QCOMPARE(QJsonDocument::fromJson(reply->readAll()).object().value("status").toInt(),
                 status);
        QVERIFY(!host.link.isOpen());
        reply->deleteLater();
    }

    void listenAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("IPv4 loopback") << "127.0.0.1:4567" << true << true;
        QTest::newRow("localhost") << "localhost:80" << true << true;
        QTest::newRow("IPv6 loopback") << "[::1]:4567" << true << true;
        QTest::newRow("any address") << "0.0.0.0:4567" << true << false;
        QTest::newRow("network address") << "192.168.1.10:4567" << true << false;
        QTest::newRow("no port") << "127.0.0.1" << false << false;
        QTest::newRow("port 0") << "127.0.0.1:0" << false << false;
        QTest::newRow("host name") << "till.local:4567" << false << false;
        QTest::newRow("IPv6 without brackets") << "::1:4567" << false << false;
    }

    void listenAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, loopback);
        QHostAddress address;
        quint16 port = 0;
        QCOMPARE(HttpInterface::parseListen(text, &address, &port), valid);
        if (valid)
            QCOMPARE(address.isLoopback(), loopback);
    }
};

QTEST_GUILESS_MAIN(TestHttpRoutes)
#include "tst_httproutes.moc"
