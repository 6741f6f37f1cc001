// What integrators look up rather than print: a request by its key, the service's health
// for load balancers and monitors, the interface's own description, and the void of a
// receipt left open.
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"
#include "http/httpanswers.h"
#include "http/httpinterface.h"
#include "settings/settingssource.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr char JsonType[] = "application/json";
constexpr char RequestsPath[] = "/v1/requests/";

QString stateName(RequestStore::State state)
{
    switch (state) {
    case RequestStore::Queued:
        return QStringLiteral("queued");
    case RequestStore::Running:
        return QStringLiteral("running");
    case RequestStore::Done:
        break;
    }
    return QStringLiteral("done");
}

} // namespace

HttpInterface::Response HttpInterface::jsonAnswer(const QJsonObject& object,
                                                  const QByteArray& origin, int status) const
{
    Response response(QByteArray(JsonType), QJsonDocument(object).toJson(QJsonDocument::Compact),
                      QHttpServerResponse::StatusCode(status));
    addOriginHeaders(response, origin);
    return response;
}

// GET /v1/requests/{key}: how far the request of a key got, and its answer once it has
// one (the answer a repeat of the request would get, without running anything).
HttpInterface::Future HttpInterface::getRequest(const QHttpServerRequest& request)
{
    const QByteArray origin = header(request, "Origin");
    const QString encoded = request.url().path(QUrl::FullyEncoded);
    const QString key = QUrl::fromPercentEncoding(
        encoded.mid(encoded.indexOf(QLatin1String(RequestsPath)) + int(qstrlen(RequestsPath)))
            .toLatin1());
    const std::optional<RequestStore::Entry> entry =
        m_store && m_store->isOpen() ? m_store->byKey(key) : std::nullopt;
    if (!entry)
        return ready(problem(HttpAnswers::Problem::NotFound,
                             QStringLiteral("No request is kept under the key %1.").arg(key),
                             origin));
    QJsonObject object;
    object.insert(QStringLiteral("key"), entry->key);
    object.insert(QStringLiteral("state"), stateName(entry->state));
    object.insert(
        QStringLiteral("created"),
        QDateTime::fromMSecsSinceEpoch(entry->created, Qt::UTC).toString(Qt::ISODateWithMs));
    if (entry->state == RequestStore::Done) {
        const Response answer = answerOf(*entry, QByteArray(), true);
        object.insert(QStringLiteral("status"), int(answer.statusCode()));
        object.insert(QStringLiteral("retryable"), entry->retryable);
        object.insert(QStringLiteral("answer"), QJsonDocument::fromJson(answer.data()).object());
    }
    return ready(jsonAnswer(object, origin));
}

// GET /v1/health: 200 while the service runs requests and the device was last reached,
// else 503; from what was last seen (GET /v1/device asks the device itself).
HttpInterface::Future HttpInterface::getHealth(const QHttpServerRequest& request)
{
    const bool running = m_service.serviceRunning();
    const QString service = !running              ? QStringLiteral("stopped")
                            : m_service.isPaused() ? QStringLiteral("paused")
                                                  : QStringLiteral("running");
    const QString link = m_linkResult < 0                         ? QStringLiteral("unknown")
                         : HttpAnswers::unreachable(m_linkResult) ? QStringLiteral("unreachable")
                                                                  : QStringLiteral("ok");
    const auto flag = [this](StatusBit::Bit bit) {
        return m_lastStatus.isEmpty() ? QJsonValue()
                                      : QJsonValue(StatusBit::isSet(m_lastStatus, bit));
    };
    const bool store = m_store && m_store->isOpen();
    QJsonObject device;
    device.insert(QStringLiteral("link"), link);
    device.insert(QStringLiteral("outOfPaper"), flag(StatusBit::OutOfPaper));
    device.insert(
        QStringLiteral("receiptOpen"),
        m_lastStatus.isEmpty()
            ? QJsonValue()
            : QJsonValue(StatusBit::isSet(m_lastStatus, StatusBit::FiscalReceiptOpen) ||
                         StatusBit::isSet(m_lastStatus, StatusBit::NonFiscalReceiptOpen)));
    QJsonObject object;
    object.insert(QStringLiteral("service"), service);
    object.insert(QStringLiteral("device"), device);
    object.insert(QStringLiteral("queue"), m_queue.size() + m_runsUnderway);
    object.insert(QStringLiteral("store"),
                  store ? QStringLiteral("ok") : QStringLiteral("unusable"));
    const bool healthy =
        service == QLatin1String("running") && store && link != QLatin1String("unreachable");
    object.insert(QStringLiteral("healthy"), healthy);
    Response response = jsonAnswer(object, header(request, "Origin"), healthy ? 200 : 503);
    if (!healthy)
        response.setHeader("Retry-After", QByteArray::number(RetryAfterSeconds));
    return ready(std::move(response));
}

// GET /v1/openapi.yaml: the description this program was built with.
HttpInterface::Future HttpInterface::getOpenApi(const QHttpServerRequest& request)
{
    QFile file(QStringLiteral(":/http/openapi.yaml"));
    file.open(QIODevice::ReadOnly);
    Response response(QByteArray("application/yaml"), file.readAll());
    addOriginHeaders(response, header(request, "Origin"));
    return ready(std::move(response));
}

// GET /v1/receipts?from=&to=&limit=&after=: the receipts that requests and the folder's
// command files registered, oldest first, a page at a time; `next` is the next page's
// address while there is more.
HttpInterface::Future HttpInterface::getReceipts(const QHttpServerRequest& request)
{
    const QByteArray origin = header(request, "Origin");
    const QUrlQuery query(request.url());
    const auto refuse = [&](const char* name, const QString& why) {
        QJsonObject extra;
        extra.insert(QStringLiteral("parameter"), QLatin1String(name));
        return ready(problem(HttpAnswers::Problem::InvalidQuery, why, origin, extra));
    };
    const auto time = [&](const char* name, qint64 fallback, bool* ok) {
        *ok = true;
        const QString text = query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
        if (text.isEmpty())
            return fallback;
        QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!when.isValid()) {
            const QDate day = QDate::fromString(text, Qt::ISODate);
            when = day.isValid() ? day.startOfDay(Qt::UTC) : QDateTime();
        }
        *ok = when.isValid();
        return when.toMSecsSinceEpoch();
    };
    bool ok = true;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 from =
        time("from", now - qint64(m_settings.snapshot()->HttpKeyDays) * 86400000, &ok);
    if (!ok)
        return refuse("from", QStringLiteral("from is a date or an ISO 8601 time (UTC)."));
    const qint64 to = time("to", now + 1, &ok);
    if (!ok)
        return refuse("to", QStringLiteral("to is a date or an ISO 8601 time (UTC)."));
    int limit = DefaultPage;
    if (query.hasQueryItem(QStringLiteral("limit"))) {
        limit = query.queryItemValue(QStringLiteral("limit")).toInt(&ok);
        if (!ok || limit < 1 || limit > MaxPage)
            return refuse("limit", QStringLiteral("limit is 1 to %1.").arg(MaxPage));
    }
    RequestStore::Cursor after;
    if (query.hasQueryItem(QStringLiteral("after"))) {
        // "time.kind.id", as next gives it: kind 0 a folder file, 1 a request.
        const QStringList parts = query.queryItemValue(QStringLiteral("after")).split('.');
        bool at = false, kind = false, id = false;
        if (parts.size() == 3) {
            after.at = parts.at(0).toLongLong(&at);
            const int k = parts.at(1).toInt(&kind);
            kind = kind && (k == 0 || k == 1);
            after.folder = k == 0;
            after.id = parts.at(2).toLongLong(&id);
        }
        if (!at || !kind || !id || after.at < 0 || after.id < 0)
            return refuse("after", QStringLiteral("after is the cursor of a page's next."));
    }
    if (!m_store || !m_store->isOpen())
        return ready(problem(HttpAnswers::Problem::StoreUnavailable,
                             QStringLiteral("The request store cannot be used."), origin));
    // One more than asked tells whether there is a next page.
    QList<RequestStore::Receipt> found =
        m_store->receipts(from, to, after, limit + 1, QFileInfo(m_spool).absoluteFilePath());
    const bool more = found.size() > limit;
    if (more)
        found.resize(limit);
    const auto orNull = [](bool known, const QJsonValue& value) {
        return known ? value : QJsonValue();
    };
    QJsonArray receipts;
    for (const RequestStore::Receipt& receipt : found) {
        QJsonObject item;
        item.insert(QStringLiteral("source"),
                    receipt.folder ? QStringLiteral("folder") : QStringLiteral("http"));
        item.insert(QStringLiteral("key"), orNull(!receipt.key.isEmpty(), receipt.key));
        item.insert(QStringLiteral("file"),
                    orNull(receipt.folder, QFileInfo(receipt.file).fileName()));
        item.insert(
            QStringLiteral("created"),
            QDateTime::fromMSecsSinceEpoch(receipt.at, Qt::UTC).toString(Qt::ISODateWithMs));
        item.insert(QStringLiteral("receiptNumber"),
                    orNull(receipt.receiptNumber >= 0, receipt.receiptNumber));
        item.insert(QStringLiteral("total"),
                    orNull(bool(receipt.totalCents), double(receipt.totalCents.value_or(0)) / 100));
        item.insert(QStringLiteral("status"),
                    orNull(!receipt.folder, receipt.status != 0   ? receipt.status
                                            : receipt.result != 0 ? 502
                                                                  : 200));
        receipts.append(item);
    }
    QJsonObject object;
    object.insert(QStringLiteral("receipts"), receipts);
    QUrlQuery next = query;
    next.removeAllQueryItems(QStringLiteral("after"));
    if (more)
        next.addQueryItem(QStringLiteral("after"), QStringLiteral("%1.%2.%3")
                                                       .arg(found.last().at)
                                                       .arg(found.last().folder ? 0 : 1)
                                                       .arg(found.last().id));
    object.insert(QStringLiteral("next"), more ? QJsonValue(QStringLiteral("/v1/receipts?") +
                                                            next.toString(QUrl::FullyEncoded))
                                               : QJsonValue());
    return ready(jsonAnswer(object, origin));
}

// POST /v1/receipt/void: as `tillorctl receipt void`, in the queue like any run: the
// device's status is read first, and only a receipt that it shows open is voided (a
// fiscal one) or closed (a non-fiscal one); the answer's status bytes tell whether it is
// gone.
HttpInterface::Future HttpInterface::postReceiptVoid(const QHttpServerRequest& request)
{
    const QByteArray origin = header(request, "Origin");
    if (std::optional<Response> refusal = notRunnable(origin))
        return ready(std::move(*refusal));
    auto promise = std::make_shared<QFutureInterface<QHttpServerResponse>>();
    promise->reportStarted();
    queueVoidStep({promise, origin, DeviceCommand::Identity});
    return promise->future();
}

void HttpInterface::queueVoidStep(const VoidStep& step)
{
    const qint64 id = --m_lastDeviceRead;
    m_voidSteps.insert(id, step);
    m_queue.enqueue(
        {id, QString(), QString(), QDateTime::currentMSecsSinceEpoch(), false, step.command, {}});
}

void HttpInterface::voidStepFinished(const QueuedRunOutcome& outcome)
{
    VoidStep step = m_voidSteps.take(outcome.id);
    if (!outcome.status.isEmpty())
        m_lastStatus = outcome.status;
    m_linkResult = outcome.result;
    const bool fiscal = StatusBit::isSet(outcome.status, StatusBit::FiscalReceiptOpen);
    const bool nonFiscal = StatusBit::isSet(outcome.status, StatusBit::NonFiscalReceiptOpen);
    const auto answer = [&step](Response&& response) {
        step.promise->reportAndMoveResult(std::move(response));
        step.promise->reportFinished();
    };
    if (outcome.result != Result::Ok) {
        QJsonObject extra;
        extra.insert(QStringLiteral("result"), outcome.result);
        answer(problem(HttpAnswers::unreachable(outcome.result)
                           ? HttpAnswers::Problem::DeviceUnreachable
                           : HttpAnswers::Problem::DeviceRefused,
                       resultText(outcome.result), step.origin, extra));
        return;
    }
    if (step.command == DeviceCommand::Identity && (fiscal || nonFiscal)) {
        step.command =
            fiscal ? DeviceCommand::VoidFiscalReceipt : DeviceCommand::CloseNonFiscalReceipt;
        queueVoidStep(step);
        return;
    }
    if (fiscal || nonFiscal) { // the device took the void and still has a receipt open
        QJsonObject extra;
        extra.insert(QStringLiteral("result"), outcome.result);
        answer(problem(HttpAnswers::Problem::DeviceRefused,
                       QStringLiteral("The receipt is still open after the void."), step.origin,
                       extra));
        return;
    }
    QJsonObject object;
    object.insert(QStringLiteral("receipt"), step.command == DeviceCommand::VoidFiscalReceipt
                                                 ? QStringLiteral("fiscal voided")
                                             : step.command == DeviceCommand::CloseNonFiscalReceipt
                                                 ? QStringLiteral("non-fiscal closed")
                                                 : QStringLiteral("none open"));
    answer(jsonAnswer(object, step.origin));
}
