#pragma once

#include "http/httpanswers.h"
#include "http/receiptrecords.h"
#include "journal/requeststore.h"
#include "service/runqueue.h"
#include "service/servicestatus.h"

#include <QByteArray>
#include <QDate>
#include <QFutureInterface>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtHttpServer/QHttpServer>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponse>
#include <functional>
#include <memory>

class ServiceMetrics;
class SettingsSource;

// The HTTP interface of the service: requests become runs of the service (handed in
// through its run queue), like a command file found in the folder, and are answered with the run's answer lines. A
// printing request with an Idempotency-Key is recorded before it is queued and a repeat
// of the key is answered from the record, also after a restart.
//
// Lives in the host's (main) thread, and must be gone before the service (the output
// thread) is.
class HttpInterface : public QObject
{
    Q_OBJECT
public:
    // `service` is the output thread; each request reads the settings in force from
    // `settings`. Both outlive the interface.
    HttpInterface(ServiceStatus& service, const SettingsSource& settings,
                  QObject* parent = nullptr);
    ~HttpInterface() override;

    // Listens as Http/Listen says (nothing to do while it is empty). False, with the
    // reason in *error, when the address cannot be used or it is not a loopback address
    // and Http/Token is empty.
    bool start(QString* error);
    bool isListening() const { return m_listening; }
    // Tells whether the window holds the device for an operation: requests that would
    // run are refused (409) meanwhile.
    void setDeviceHeld(std::function<bool()> held) { m_deviceHeld = std::move(held); }
    // "host:port" as it listens.
    QString address() const;
    // The figures GET /metrics answers with, and which counts the requests (none by
    // default: the route answers 404). Set before start().
    void setMetrics(ServiceMetrics* metrics) { m_metrics = metrics; }

    // Every route the server answers, as "METHOD /path" ({name} for a path argument).
    static QStringList routes();
    // "127.0.0.1:4567", "[::1]:80", "localhost:4567"; false for anything else.
    static bool parseListen(const QString& text, QHostAddress* address, quint16* port);
    // How long a request waits for its run (ms) unless it asks otherwise.
    static constexpr int DefaultWaitMs = 60000;
    // How long GET /v1/device waits for the device's own answer before it answers with
    // what was last seen (a file's run may hold the queue).
    static constexpr int DeviceReadWaitMs = 3000;
    // Retry-After of an answer that tells the client to come again (502, 503, 504).
    static constexpr int RetryAfterSeconds = 5;
    // Receipts on a page of GET /v1/receipts unless it asks otherwise, and at most.
    static constexpr int DefaultPage = 100;
    static constexpr int MaxPage = 500;

private:
    using Response = QHttpServerResponse;
    using Future = QFuture<QHttpServerResponse>;
    struct Waiter
    {
        std::shared_ptr<QFutureInterface<QHttpServerResponse>> promise;
        QByteArray origin;
        bool json = false;
        bool joined = false; // a repeat of the key that joined the run of an earlier request
        quint64 serial = 0;
        class QTimer* timer = nullptr; // the wait's end; a child of the interface
    };

    using Handler = Future (HttpInterface::*)(const QHttpServerRequest&);
    struct Route
    {
        QHttpServerRequest::Method method;
        const char* path; // as the router takes it, <arg> for an argument
        Handler handler;
    };
    static const QList<Route>& routeTable();
    void registerRoutes();
    void answerMissing(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    // Origin and token checks; an empty optional when the request may go on.
    std::optional<Response> refused(const QHttpServerRequest& request) const;
    std::optional<Response> bodyTooLarge(const QByteArray& body, const QByteArray& origin) const;
    std::optional<Response> notRunnable(const QByteArray& origin) const;
    std::optional<Response> recordsRefused(const QHttpServerRequest& request,
                                           const ReceiptRecords::Result& records,
                                           QByteArray* key) const;
    std::optional<Response> idempotencyKey(const QHttpServerRequest& request,
                                           QByteArray* key) const;
    std::optional<Response> jsonBody(const QHttpServerRequest& request, bool emptyAllowed,
                                     QJsonObject* object) const;
    std::optional<Response> unknownMember(const QJsonObject& object,
                                          std::initializer_list<const char*> known,
                                          const QByteArray& origin) const;
    Future checked(const QHttpServerRequest& request, Handler handler);
    // `headOnly`: HEAD, answered with the head of the GET answer.
    void answer(const QHttpServerRequest& request, Future future, QHttpServerResponder&& responder,
                bool headOnly = false);
    static QString routeLabel(const QString& path);
    Future postCommandFile(const QHttpServerRequest& request);
    Future postReceipt(const QHttpServerRequest& request);
    Future postNonFiscal(const QHttpServerRequest& request);
    Future postReprint(const QHttpServerRequest& request);
    Future postReport(const QHttpServerRequest& request);
    Future postCash(const QHttpServerRequest& request);
    Future postClock(const QHttpServerRequest& request);
    Future getStatus(const QHttpServerRequest& request);
    Future getDevice(const QHttpServerRequest& request);
    Future getMetrics(const QHttpServerRequest& request);
    // Counts one answered request in the metrics by method, route and status.
    void countRequest(const QString& method, const QString& route, int status);
    void countRequest(const QHttpServerRequest& request, int status);
    Future getRequest(const QHttpServerRequest& request);
    Future getReceipts(const QHttpServerRequest& request);
    Future getHealth(const QHttpServerRequest& request);
    Future getOpenApi(const QHttpServerRequest& request);
    Future postReceiptVoid(const QHttpServerRequest& request);

    // One step of a receipt's void: the status read, then the void or the closing.
    struct VoidStep
    {
        std::shared_ptr<QFutureInterface<QHttpServerResponse>> promise;
        QByteArray origin;
        int command = 0;
    };
    void queueVoidStep(const VoidStep& step);
    void voidStepFinished(const QueuedRunOutcome& outcome);
    Response jsonAnswer(const QJsonObject& object, const QByteArray& origin,
                        int status = 200) const;

    // Queues a run of `commandFile` (device bytes) under `key`, or joins the run the key
    // already has; the future answers when it ends or the wait is over.
    Future submit(const QHttpServerRequest& request, const QString& key, const QByteArray& digest,
                  const QByteArray& commandFile, bool utf8, bool receipt = false, int command = 0,
                  const QByteArray& data = QByteArray());
    // An operator's operation: one device command, recorded and queued like a file.
    Future submitOperation(const QHttpServerRequest& request, const char* route, int command,
                           const QByteArray& data);
    Future waitFor(qint64 id, const QHttpServerRequest& request, bool joined = false);
    void runStarted(qint64 id);
    void runFinished(const QueuedRunOutcome& outcome);
    // GET /v1/device: a status read queued like an operation, or what was last seen.
    bool deviceReadable() const;
    void deviceReadFinished(const QueuedRunOutcome& outcome);
    void answerDeviceWaiters(bool fresh);
    // `fresh`: the device answered this request; else the values were last seen.
    Response deviceAnswer(const QByteArray& origin, bool fresh) const;
    void recoverRequests();
    void recoverOperation(const RequestStore::Entry& entry);
    void markOperationStarted(qint64 id) const;
    Response answerOf(const RequestStore::Entry& entry, const QByteArray& origin, bool json,
                      bool replayed = false) const;
    Response problem(HttpAnswers::Problem kind, const QString& detail, const QByteArray& origin,
                     const QJsonObject& extra = {}) const;
    void addOriginHeaders(Response& response, const QByteArray& origin) const;
    bool originAllowed(const QByteArray& origin) const;
    QString resultText(int code) const;
    QString spoolPath(qint64 id, const char* extension) const;
    static Future ready(Response&& response);
    static QByteArray header(const QHttpServerRequest& request, const char* name);

    ServiceStatus& m_service;
    const SettingsSource& m_settings;
    QHttpServer m_server;
    RunQueue m_queue;
    std::unique_ptr<RequestStore> m_store;
    QHash<qint64, QList<Waiter>> m_waiting;
    int m_runsUnderway = 0; // HTTP runs started and not finished
    // The device read under way (its id, below 0 so that it never meets a stored request),
    // those waiting for it and the end of their wait.
    qint64 m_deviceRead = 0;
    qint64 m_lastDeviceRead = 0;
    QList<QPair<std::shared_ptr<QFutureInterface<QHttpServerResponse>>, QByteArray>>
        m_deviceWaiters;
    class QTimer* m_deviceTimer = nullptr;
    int m_deviceReadResult = -1; // of the last device read
    QHash<qint64, VoidStep> m_voidSteps;
    int m_linkResult = -1; // of the last exchange with the device that ended a run or read
    quint64 m_waiterSerial = 0;
    QDate m_purged;
    std::function<bool()> m_deviceHeld;
    ServiceMetrics* m_metrics = nullptr;
    QString m_spool;
    QHostAddress m_address;
    quint16 m_port = 0;
    bool m_listening = false;
    QStringList m_origins;

    // What was last seen of the device and the service.
    QByteArray m_serialNumber, m_fmNumber, m_vatNumber;
    QByteArray m_lastStatus;
    int m_lastResult = -1;
    QString m_lastFile;
    int m_lastFileResult = -1;
};
