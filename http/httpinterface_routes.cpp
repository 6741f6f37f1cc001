// The routes of the HTTP interface.
#include "codecs/textencoding.h"
#include "device/wserial.h"
#include "service/deviceoperations.h"
#include "http/httpanswers.h"
#include "http/httpinterface.h"
#include "http/httpjson.h"
#include "http/receiptrecords.h"
#include "settings/settingssource.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QPointer>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QTimer>
#include <QtHttpServer/QHttpServerResponder>
#include <cmath>

namespace {

using Method = QHttpServerRequest::Method;

constexpr char JsonType[] = "application/json";
constexpr int MaxKeyLength = 255;
constexpr int MaxWaitSeconds = 600;

// The titles and details of a problem answer are read by client programs: English,
// whatever the operator's language.

QString methodName(Method method)
{
    return QString::fromLatin1(QMetaEnum::fromType<Method>().valueToKey(int(method))).toUpper();
}

bool wantsJson(const QHttpServerRequest& request, const QByteArray& accept)
{
    // Only a command file may be answered as text; the other routes are JSON's.
    return accept.contains("application/json") ||
           request.url().path() != QLatin1String("/v1/command-files");
}

// A key of visible ASCII characters, as a client would make from a sale number or UUID.
bool validKey(const QByteArray& key)
{
    if (key.isEmpty() || key.size() > MaxKeyLength)
        return false;
    for (char c : key) {
        if (c < 0x21 || c > 0x7e)
            return false;
    }
    return true;
}

// The first line (from 1) holding a byte that no command file has (a control character
// other than tab, carriage return and line feed); 0 when there is none.
int lineWithControlByte(const QByteArray& body)
{
    int line = 1;
    for (char c : body) {
        if (c == '\n')
            ++line;
        else if (quint8(c) < 0x20 && c != '\r' && c != '\t')
            return line;
    }
    return 0;
}

} // namespace

const QList<HttpInterface::Route>& HttpInterface::routeTable()
{
    static const QList<Route> table = {
        {Method::Post, "/v1/command-files", &HttpInterface::postCommandFile},
        {Method::Post, "/v1/receipts", &HttpInterface::postReceipt},
        {Method::Post, "/v1/reports/z", &HttpInterface::postReport},
        {Method::Post, "/v1/reports/x", &HttpInterface::postReport},
        {Method::Post, "/v1/reports/periodical", &HttpInterface::postReport},
        {Method::Post, "/v1/reports/plu", &HttpInterface::postReport},
        {Method::Post, "/v1/reports/operators", &HttpInterface::postReport},
        {Method::Post, "/v1/cash", &HttpInterface::postCash},
        {Method::Post, "/v1/clock", &HttpInterface::postClock},
        {Method::Post, "/v1/receipts/non-fiscal", &HttpInterface::postNonFiscal},
        {Method::Post, "/v1/receipts/last/reprint", &HttpInterface::postReprint},
        {Method::Post, "/v1/receipt/void", &HttpInterface::postReceiptVoid},
        {Method::Get, "/v1/status", &HttpInterface::getStatus},
        {Method::Get, "/v1/device", &HttpInterface::getDevice},
        {Method::Get, "/metrics", &HttpInterface::getMetrics},
        {Method::Get, "/v1/health", &HttpInterface::getHealth},
        {Method::Get, "/v1/receipts", &HttpInterface::getReceipts},
        {Method::Get, "/v1/requests/<arg>", &HttpInterface::getRequest},
        {Method::Get, "/v1/openapi.yaml", &HttpInterface::getOpenApi},
    };
    return table;
}

QStringList HttpInterface::routes()
{
    QStringList names;
    // The one path argument there is, a request's key, by the name the description gives.
    for (const Route& route : routeTable())
        names << methodName(route.method) + QLatin1Char(' ') +
                     QString::fromLatin1(route.path)
                         .replace(QLatin1String("<arg>"), QLatin1String("{key}"));
    return names;
}

void HttpInterface::registerRoutes()
{
    for (const Route& route : routeTable()) {
        const Handler handler = route.handler;
        const QString path = QString::fromLatin1(route.path);
        // A handler reads its path argument from the request itself.
        if (path.contains(QLatin1String("<arg>")))
            m_server.route(path, route.method,
                           [this, handler](const QString&, const QHttpServerRequest& request,
                                           QHttpServerResponder&& responder) {
                               answer(request, checked(request, handler), std::move(responder));
                           });
        else
            m_server.route(path, route.method,
                           [this, handler](const QHttpServerRequest& request,
                                           QHttpServerResponder&& responder) {
                               answer(request, checked(request, handler), std::move(responder));
                           });
    }
    m_server.setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            answerMissing(request, std::move(responder));
        });
}

// Whether `path` is one that the router's `pattern` takes (<arg> for one segment).
static bool pathMatches(const char* pattern, const QString& path)
{
    const QStringList want = QString::fromLatin1(pattern).split(QLatin1Char('/'));
    QStringList have = path.split(QLatin1Char('/'));
    // A last argument takes the rest: a key may hold a '/', which the router's argument
    // does not.
    if (want.last() == QLatin1String("<arg>") && have.size() > want.size())
        have = have.mid(0, want.size() - 1) << have.mid(want.size() - 1).join(QLatin1Char('/'));
    if (want.size() != have.size())
        return false;
    for (qsizetype i = 0; i < want.size(); ++i) {
        if (want.at(i) == QLatin1String("<arg>") ? have.at(i).isEmpty() : want.at(i) != have.at(i))
            return false;
    }
    return true;
}

// The route of a path for the request counts: its pattern, or "unmatched", so that no path
// a client makes up adds a series.
QString HttpInterface::routeLabel(const QString& path)
{
    for (const Route& route : routeTable()) {
        if (pathMatches(route.path, path))
            return QString::fromLatin1(route.path).replace(QLatin1String("<arg>"),
                                                           QLatin1String("{key}"));
    }
    return QStringLiteral("unmatched");
}

void HttpInterface::countRequest(const QHttpServerRequest& request, int status)
{
    countRequest(methodName(request.method()), routeLabel(request.url().path()), status);
}

// What the router has no rule for: a browser's preflight, HEAD where GET is, a method
// the path does not take (405 with Allow), or no such path (404).
void HttpInterface::answerMissing(const QHttpServerRequest& request,
                                  QHttpServerResponder&& responder)
{
    const QByteArray origin = header(request, "Origin");
    const QString path = request.url().path();
    QStringList allowed;
    Handler get = nullptr;
    for (const Route& route : routeTable()) {
        if (!pathMatches(route.path, path))
            continue;
        if (route.method == request.method()) {
            answer(request, checked(request, route.handler), std::move(responder));
            return;
        }
        allowed << methodName(route.method);
        if (route.method == Method::Get) {
            allowed << QStringLiteral("HEAD");
            get = route.handler;
        }
    }
    const QByteArray allow = allowed.join(QLatin1String(", ")).toLatin1();
    if (request.method() == Method::Options && !origin.isEmpty()) {
        // A browser's preflight: it carries no token.
        if (!originAllowed(origin)) {
            answer(request, ready(problem(HttpAnswers::Problem::OriginNotAllowed,
                                 QStringLiteral("The origin %1 is not in Http/AllowedOrigins.")
                                     .arg(QString::fromLatin1(origin)),
                                 QByteArray())),
                   std::move(responder));
            return;
        }
        countRequest(request, 204);
        responder.write(
            {{"Access-Control-Allow-Origin", origin},
             {"Vary", "Origin"},
             {"Access-Control-Allow-Methods", allow.isEmpty() ? "GET, HEAD, POST" : allow},
             {"Access-Control-Allow-Headers",
              "Authorization, Content-Type, Accept, Idempotency-Key, Prefer"},
             {"Access-Control-Expose-Headers", "Retry-After, Idempotent-Replayed"},
             {"Access-Control-Max-Age", "600"}},
            QHttpServerResponder::StatusCode::NoContent);
        return;
    }
    if (request.method() == Method::Head && get) {
        answer(request, checked(request, get), std::move(responder), true);
        return;
    }
    if (!allowed.isEmpty()) {
        Response response =
            problem(HttpAnswers::Problem::MethodNotAllowed,
                    QStringLiteral("%1 takes %2.").arg(path, QLatin1String(allow)), origin);
        response.setHeader("Allow", allow);
        answer(request, ready(std::move(response)), std::move(responder));
        return;
    }
    answer(request, ready(problem(HttpAnswers::Problem::NotFound,
                         QStringLiteral("No route %1 %2.")
                             .arg(QString::fromLatin1(QMetaEnum::fromType<Method>().valueToKey(
                                      int(request.method()))),
                                  path),
                         origin)),
           std::move(responder));
}

// A client may hang up while its run goes on: its socket is then gone (the server deletes
// it), and an answer is written only to a connection that is still there. The run's
// answer is kept under its key all the same.
void HttpInterface::answer(const QHttpServerRequest& request, Future future,
                           QHttpServerResponder&& responder, bool headOnly)
{
    struct Held
    {
        explicit Held(QHttpServerResponder&& r)
            : responder(std::move(r)), socket(responder.socket())
        {
        }
        QHttpServerResponder responder;
        QPointer<QTcpSocket> socket;
    };
    auto held = std::make_shared<Held>(std::move(responder));
    // The request is gone once the future answers: what the count needs is taken now.
    const QString method = methodName(request.method());
    const QString route = routeLabel(request.url().path());
    future.then(this, [this, held, headOnly, method, route](Response&& response) {
        countRequest(method, route, int(response.statusCode()));
        if (!held->socket || held->socket->state() != QAbstractSocket::ConnectedState)
            return;
        if (!headOnly) {
            response.write(std::move(held->responder));
            return;
        }
        // The head that GET would send, its length included, without the body.
        QHttpServerResponder& r = held->responder;
        r.writeStatusLine(QHttpServerResponder::StatusCode(response.statusCode()));
        r.writeHeader("Content-Type", response.mimeType());
        for (const char* name :
             {"Access-Control-Allow-Origin", "Vary", "Retry-After", "WWW-Authenticate"}) {
            for (const QByteArray& value : response.headers(name))
                r.writeHeader(name, value);
        }
        r.writeHeader("Content-Length", QByteArray::number(response.data().size()));
        r.writeBody(QByteArray());
    });
}

HttpInterface::Future HttpInterface::checked(const QHttpServerRequest& request, Handler handler)
{
    if (std::optional<Response> refusal = refused(request))
        return ready(std::move(*refusal));
    return (this->*handler)(request);
}

// A body over Http/MaxBodySize. The connection guard refuses a declared length over it
// before the body arrives; this holds for whatever got past it.
std::optional<HttpInterface::Response> HttpInterface::bodyTooLarge(const QByteArray& body,
                                                                   const QByteArray& origin) const
{
    const int limit = m_settings.snapshot()->HttpMaxBodySize;
    if (body.size() <= limit)
        return std::nullopt;
    return problem(HttpAnswers::Problem::BodyTooLarge,
                   QStringLiteral("The body has %1 bytes; Http/MaxBodySize allows %2.")
                       .arg(body.size())
                       .arg(limit),
                   origin);
}

// The request's Idempotency-Key (empty without one), or the refusal of a key that is
// there and is not 1 to 255 visible characters (an empty one included).
std::optional<HttpInterface::Response>
HttpInterface::idempotencyKey(const QHttpServerRequest& request, QByteArray* key) const
{
    for (const auto& pair : request.headers()) {
        if (pair.first.compare("Idempotency-Key", Qt::CaseInsensitive) != 0)
            continue;
        *key = pair.second.trimmed();
        if (validKey(*key))
            return std::nullopt;
        return problem(HttpAnswers::Problem::InvalidKey,
                       QStringLiteral("A key is 1 to 255 visible ASCII characters."),
                       header(request, "Origin"));
    }
    key->clear();
    return std::nullopt;
}

HttpInterface::Future HttpInterface::postCommandFile(const QHttpServerRequest& request)
{
    const QByteArray origin = header(request, "Origin");
    const QByteArray body = request.body();
    if (std::optional<Response> tooLarge = bodyTooLarge(body, origin))
        return ready(std::move(*tooLarge));
    if (body.trimmed().isEmpty())
        return ready(problem(HttpAnswers::Problem::MalformedBody,
                             QStringLiteral("The body holds no command line."), origin));

    const QByteArray type = header(request, "Content-Type").toLower();
    const QByteArray mime = type.split(';').first().trimmed();
    if (!mime.isEmpty() && mime != "text/plain")
        return ready(problem(HttpAnswers::Problem::UnsupportedMedia,
                             QStringLiteral("A command file is sent as text/plain."), origin));
    QByteArray charset;
    for (const QByteArray& parameter : type.split(';').mid(1)) {
        const QByteArray p = parameter.trimmed();
        if (p.startsWith("charset="))
            charset = p.mid(8).replace('"', "");
    }
    const bool utf8 = charset == "utf-8" || charset == "utf8";
    const QString installed = TextEncoding::installedEncoding().toLower();
    QString shortName = installed;
    shortName.replace(QLatin1String("windows-"), QLatin1String("cp"));
    const QString asked = QString::fromLatin1(charset);
    if (!charset.isEmpty() && !utf8 && asked != installed && asked != shortName)
        return ready(problem(HttpAnswers::Problem::UnsupportedMedia,
                             QStringLiteral("The body is taken in UTF-8 or in the device's code "
                                            "page %1.")
                                 .arg(TextEncoding::installedEncoding()),
                             origin));
    QByteArray commandFile = body;
    if (utf8) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(body);
        if (decoder.hasError())
            return ready(problem(HttpAnswers::Problem::MalformedBody,
                                 QStringLiteral("The body is declared UTF-8 and is not."), origin));
        commandFile = TextEncoding::toDevice(text);
    }
    if (const int line = lineWithControlByte(commandFile)) {
        QJsonObject extra;
        extra.insert(QStringLiteral("line"), line);
        return ready(problem(HttpAnswers::Problem::MalformedBody,
                             QStringLiteral("Line %1 holds a control character.").arg(line), origin,
                             extra));
    }

    QByteArray key;
    if (std::optional<Response> refusal = idempotencyKey(request, &key))
        return ready(std::move(*refusal));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("POST /v1/command-files\n"));
    hash.addData(utf8 ? QByteArrayLiteral("utf-8\n") : QByteArrayLiteral("device\n"));
    hash.addData(body);
    return submit(request, QString::fromLatin1(key), hash.result(), commandFile, utf8);
}

// A JSON body's lines that do not hold (422 with the member's pointer), or the request's
// key that does not.
std::optional<HttpInterface::Response>
HttpInterface::recordsRefused(const QHttpServerRequest& request,
                              const ReceiptRecords::Result& records, QByteArray* key) const
{
    if (!records.error.isEmpty()) {
        QJsonObject extra;
        extra.insert(QStringLiteral("pointer"), records.pointer);
        return problem(HttpAnswers::Problem::InvalidBody, records.error, header(request, "Origin"),
                       extra);
    }
    return idempotencyKey(request, key);
}

HttpInterface::Future HttpInterface::postReceipt(const QHttpServerRequest& request)
{
    const QByteArray origin = header(request, "Origin");
    QJsonObject receipt;
    if (std::optional<Response> refusal = jsonBody(request, false, &receipt))
        return ready(std::move(*refusal));
    const ReceiptRecords::Result records = ReceiptRecords::toCommandFile(receipt);
    QByteArray key;
    if (std::optional<Response> refusal = recordsRefused(request, records, &key))
        return ready(std::move(*refusal));
    if (key.isEmpty() && receipt.value(QLatin1String("saleNumber")).isString()) {
        key = "sale:" + receipt.value(QLatin1String("saleNumber")).toString().toUtf8();
        if (!validKey(key)) {
            QJsonObject extra;
            extra.insert(QStringLiteral("pointer"), QStringLiteral("/saleNumber"));
            return ready(problem(HttpAnswers::Problem::InvalidBody,
                                 QStringLiteral("A sale number is 1 to 250 visible ASCII "
                                                "characters."),
                                 origin, extra));
        }
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("POST /v1/receipts\n"));
    hash.addData(QJsonDocument(receipt).toJson(QJsonDocument::Compact));
    return submit(request, QString::fromLatin1(key), hash.result(), records.commandFile, true,
                  true);
}

// POST /v1/receipts/non-fiscal: text lines on a non-fiscal receipt.
HttpInterface::Future HttpInterface::postNonFiscal(const QHttpServerRequest& request)
{
    const QByteArray origin = header(request, "Origin");
    QJsonObject body;
    if (std::optional<Response> refusal = jsonBody(request, false, &body))
        return ready(std::move(*refusal));
    const ReceiptRecords::Result records = ReceiptRecords::nonFiscalCommandFile(body);
    QByteArray key;
    if (std::optional<Response> refusal = recordsRefused(request, records, &key))
        return ready(std::move(*refusal));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("POST /v1/receipts/non-fiscal\n"));
    hash.addData(QJsonDocument(body).toJson(QJsonDocument::Compact));
    return submit(request, QString::fromLatin1(key), hash.result(), records.commandFile, false);
}

// POST /v1/receipts/last/reprint: the device's duplicate of its last receipt (a D line).
HttpInterface::Future HttpInterface::postReprint(const QHttpServerRequest& request)
{
    QByteArray key;
    if (std::optional<Response> refusal = idempotencyKey(request, &key))
        return ready(std::move(*refusal));
    const QByteArray commandFile = "D,1,______,_,__;\n";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("POST /v1/receipts/last/reprint\n"));
    return submit(request, QString::fromLatin1(key), hash.result(), commandFile, false);
}

HttpInterface::Future HttpInterface::submitOperation(const QHttpServerRequest& request,
                                                     const char* route, int command,
                                                     const QByteArray& data)
{
    QByteArray key;
    if (std::optional<Response> refusal = idempotencyKey(request, &key))
        return ready(std::move(*refusal));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray(route) + '\n' + QByteArray::number(command) + '\n' + data);
    return submit(request, QString::fromLatin1(key), hash.result(), QByteArray(), false, false,
                  command, data);
}

HttpInterface::Future HttpInterface::postReport(const QHttpServerRequest& request)
{
    using Ops = DeviceOperations::Report;
    const QString kind = request.url().path().section(QLatin1Char('/'), -1);
    DeviceOperations::Request op;
    if (kind == QLatin1String("z"))
        op = DeviceOperations::report(Ops::Z);
    else if (kind == QLatin1String("x"))
        op = DeviceOperations::report(Ops::X);
    else if (kind == QLatin1String("periodical"))
        op = DeviceOperations::report(Ops::Periodical);
    else if (kind == QLatin1String("plu"))
        op = DeviceOperations::report(Ops::Plu);
    else
        op = DeviceOperations::operatorsReport(m_settings.snapshot()->OperPass);
    return submitOperation(request, "POST /v1/reports", op.command, op.data);
}

// The body as a JSON object, read strictly, or the refusal: another content type (415),
// JSON that does not parse (400) or a member given twice (422). An empty body is an
// empty object where `emptyAllowed`.
std::optional<HttpInterface::Response> HttpInterface::jsonBody(const QHttpServerRequest& request,
                                                               bool emptyAllowed,
                                                               QJsonObject* object) const
{
    const QByteArray origin = header(request, "Origin");
    const QByteArray body = request.body();
    if (std::optional<Response> tooLarge = bodyTooLarge(body, origin))
        return tooLarge;
    if (emptyAllowed && body.trimmed().isEmpty())
        return std::nullopt;
    const QByteArray mime = header(request, "Content-Type").toLower().split(';').first().trimmed();
    if (mime != "application/json")
        return problem(
            HttpAnswers::Problem::UnsupportedMedia,
            QStringLiteral("%1 takes its body as application/json.").arg(request.url().path()),
            origin);
    const HttpJson::Body parsed = HttpJson::parseObject(body);
    if (!parsed.error.isEmpty()) {
        QJsonObject extra;
        if (!parsed.pointer.isEmpty())
            extra.insert(QStringLiteral("pointer"), parsed.pointer);
        else
            extra.insert(QStringLiteral("offset"), parsed.offset);
        return problem(parsed.pointer.isEmpty() ? HttpAnswers::Problem::MalformedBody
                                                : HttpAnswers::Problem::InvalidBody,
                       parsed.error, origin, extra);
    }
    *object = parsed.object;
    return std::nullopt;
}

// A member that the route does not take, refused by its pointer.
std::optional<HttpInterface::Response>
HttpInterface::unknownMember(const QJsonObject& object, std::initializer_list<const char*> known,
                             const QByteArray& origin) const
{
    const QString pointer = HttpJson::unknownMember(object, known);
    if (pointer.isEmpty())
        return std::nullopt;
    QJsonObject extra;
    extra.insert(QStringLiteral("pointer"), pointer);
    return problem(HttpAnswers::Problem::InvalidBody,
                   QStringLiteral("%1 is no member of this request.").arg(pointer), origin, extra);
}

HttpInterface::Future HttpInterface::postCash(const QHttpServerRequest& request)
{
    const QByteArray origin = header(request, "Origin");
    QJsonObject body;
    if (std::optional<Response> refusal = jsonBody(request, false, &body))
        return ready(std::move(*refusal));
    if (std::optional<Response> refusal = unknownMember(body, {"direction", "amount"}, origin))
        return ready(std::move(*refusal));
    const QJsonValue given = body.value(QLatin1String("direction"));
    const QString direction = given.isString() ? given.toString() : QString();
    const QJsonValue amount = body.value(QLatin1String("amount"));
    if (direction != QLatin1String("in") && direction != QLatin1String("out")) {
        QJsonObject extra;
        extra.insert(QStringLiteral("pointer"), QStringLiteral("/direction"));
        return ready(problem(HttpAnswers::Problem::InvalidBody,
                             QStringLiteral("direction is \"in\" or \"out\"."), origin, extra));
    }
    const double value = amount.toDouble(-1);
    if (!amount.isDouble() || !(value > 0) || value > 99999999.99 ||
        std::fabs(value * 100 - std::round(value * 100)) > 1e-6) {
        QJsonObject extra;
        extra.insert(QStringLiteral("pointer"), QStringLiteral("/amount"));
        return ready(
            problem(HttpAnswers::Problem::InvalidBody,
                    QStringLiteral("amount is a positive number with at most two decimals."),
                    origin, extra));
    }
    const DeviceOperations::Request op =
        DeviceOperations::amount(QString::number(value, 'f', 2), direction == QLatin1String("out"));
    return submitOperation(request, "POST /v1/cash", op.command, op.data);
}

HttpInterface::Future HttpInterface::postClock(const QHttpServerRequest& request)
{
    const QByteArray origin = header(request, "Origin");
    QJsonObject body;
    if (std::optional<Response> refusal = jsonBody(request, true, &body))
        return ready(std::move(*refusal));
    if (std::optional<Response> refusal = unknownMember(body, {"time"}, origin))
        return ready(std::move(*refusal));
    QDateTime time = QDateTime::currentDateTime();
    const QJsonValue given = body.value(QLatin1String("time"));
    if (!given.isUndefined()) {
        time = given.isString()
                   ? QDateTime::fromString(given.toString(), QStringLiteral("dd-MM-yy HH:mm:ss"))
                   : QDateTime();
        if (!time.isValid()) {
            QJsonObject extra;
            extra.insert(QStringLiteral("pointer"), QStringLiteral("/time"));
            return ready(problem(HttpAnswers::Problem::InvalidBody,
                                 QStringLiteral("time is \"dd-MM-yy hh:mm:ss\"."), origin, extra));
        }
        time = time.addYears(100); // two-digit years are this century's
    }
    const DeviceOperations::Request op = DeviceOperations::setClock(time);
    return submitOperation(request, "POST /v1/clock", op.command, op.data);
}

HttpInterface::Future HttpInterface::submit(const QHttpServerRequest& request, const QString& key,
                                            const QByteArray& digest, const QByteArray& commandFile,
                                            bool utf8, bool receipt, int command,
                                            const QByteArray& data)
{
    const QByteArray origin = header(request, "Origin");
    if (!m_store || !m_store->isOpen())
        return ready(
            problem(HttpAnswers::Problem::StoreUnavailable,
                    QStringLiteral("The request store cannot be used: %1")
                        .arg(m_store ? m_store->errorText() : QStringLiteral("no data folder")),
                    origin));
    // Keys are kept Http/KeyDays days; looked at once a day.
    if (m_purged != QDate::currentDate()) {
        m_purged = QDate::currentDate();
        m_store->purge(m_settings.snapshot()->HttpKeyDays);
    }
    if (!key.isEmpty()) {
        if (const std::optional<RequestStore::Entry> existing = m_store->byKey(key)) {
            if (existing->digest != digest)
                return ready(problem(
                    HttpAnswers::Problem::KeyReused,
                    QStringLiteral("The key %1 was used for another request.").arg(key), origin));
            if (existing->state != RequestStore::Done)
                return waitFor(existing->id, request, true);
            // A failure that registered nothing on the device is not kept: the same request
            // runs again under its key (a sale can then still be printed under its number).
            if (!existing->retryable || !m_store->remove(existing->id))
                return ready(answerOf(*existing, origin,
                                      wantsJson(request, header(request, "Accept")), true));
        }
    }
    if (std::optional<Response> refusal = notRunnable(origin))
        return ready(std::move(*refusal));
    const qint64 id = m_store->add(key, digest, utf8, command != 0);
    if (id < 0)
        return ready(problem(
            HttpAnswers::Problem::StoreUnavailable,
            QStringLiteral("The request store cannot record it: %1").arg(m_store->errorText()),
            origin));
    // An operation's file holds its command and data, for a restart to tell what it was.
    const QString path = spoolPath(id, command != 0 ? "op" : "txt");
    const QByteArray content =
        command != 0 ? QByteArray::number(command) + '\n' + data : commandFile;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        m_store->remove(id);
        return ready(problem(
            HttpAnswers::Problem::StoreUnavailable,
            QStringLiteral("Its command file cannot be written: %1").arg(file.errorString()),
            origin));
    }
    const QueuedRun run{
        id,      path, spoolPath(id, "ans"), QDateTime::currentMSecsSinceEpoch(), receipt,
        command, data};
    m_queue.enqueue(run);
    return waitFor(id, request);
}

// The window holding the device (409), or a service that does not run requests (503).
std::optional<HttpInterface::Response> HttpInterface::notRunnable(const QByteArray& origin) const
{
    if (m_deviceHeld && m_deviceHeld())
        return problem(HttpAnswers::Problem::DeviceHeld,
                       QStringLiteral("An operation of the window holds the device; send the "
                                      "request again when it has ended."),
                       origin);
    if (m_service.isPaused() || !m_service.serviceRunning())
        return problem(HttpAnswers::Problem::ServiceUnavailable,
                       QStringLiteral("The service does not run requests now."), origin);
    return std::nullopt;
}

HttpInterface::Future HttpInterface::waitFor(qint64 id, const QHttpServerRequest& request,
                                             bool joined)
{
    const QByteArray origin = header(request, "Origin");
    auto promise = std::make_shared<QFutureInterface<QHttpServerResponse>>();
    promise->reportStarted();

    int seconds = DefaultWaitMs / 1000;
    const QByteArray prefer = header(request, "Prefer");
    const int at = prefer.indexOf("wait=");
    if (at >= 0) {
        bool ok = false;
        const int asked = prefer.mid(at + 5).split(',').first().trimmed().toInt(&ok);
        if (ok && asked > 0)
            seconds = std::min(asked, MaxWaitSeconds);
    }
    const quint64 serial = ++m_waiterSerial;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id, serial]() {
        auto it = m_waiting.find(id);
        if (it == m_waiting.end())
            return;
        for (qsizetype i = 0; i < it->size(); ++i) {
            const Waiter waiter = it->at(i);
            if (waiter.serial != serial)
                continue;
            it->removeAt(i);
            if (it->isEmpty())
                m_waiting.erase(it);
            QJsonObject extra;
            extra.insert(QStringLiteral("request"), id);
            waiter.promise->reportAndMoveResult(
                problem(HttpAnswers::Problem::RunPending,
                        QStringLiteral("The run goes on; send the request again with the same "
                                       "Idempotency-Key for its answer."),
                        waiter.origin, extra));
            waiter.promise->reportFinished();
            waiter.timer->deleteLater();
            return;
        }
    });
    timer->start(seconds * 1000);
    m_waiting[id].append(
        {promise, origin, wantsJson(request, header(request, "Accept")), joined, serial, timer});
    return promise->future();
}

HttpInterface::Future HttpInterface::getStatus(const QHttpServerRequest& request)
{
    QJsonObject object;
    const bool running = m_service.serviceRunning();
    object.insert(QStringLiteral("service"), !running              ? QStringLiteral("stopped")
                                             : m_service.isPaused() ? QStringLiteral("paused")
                                                                   : QStringLiteral("running"));
    object.insert(QStringLiteral("port"), m_settings.snapshot()->PortName);
    object.insert(QStringLiteral("queue"), m_queue.size());
    object.insert(QStringLiteral("lastFile"),
                  m_lastFile.isEmpty() ? QJsonValue() : QJsonValue(m_lastFile));
    object.insert(QStringLiteral("lastFileResult"),
                  m_lastFileResult < 0 ? QJsonValue() : QJsonValue(m_lastFileResult));
    object.insert(QStringLiteral("lastFileResultText"),
                  m_lastFileResult < 0 ? QJsonValue() : QJsonValue(resultText(m_lastFileResult)));
    Response response(QByteArray(JsonType), QJsonDocument(object).toJson(QJsonDocument::Compact));
    addOriginHeaders(response, header(request, "Origin"));
    return ready(std::move(response));
}
