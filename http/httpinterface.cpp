#include "http/httpinterface.h"

#include "codecs/textencoding.h"
#include "device/resulttext.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"
#include "http/guardedtcpserver.h"
#include "http/httpanswers.h"
#include "journal/runjournal.h"
#include "settings/logfile.h"
#include "settings/settingssource.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>

namespace {

constexpr char ProblemType[] = "application/problem+json";
constexpr char JsonType[] = "application/json";
constexpr char SpoolFolder[] = "http";

// For the operator's texts (start errors, log lines); problem answers stay in English for
// the client programs that read them.
QString translated(const char* text)
{
    return QCoreApplication::translate("HttpInterface", text);
}

// Compares without stopping at the first difference, so that the time taken does not
// tell how much of a guess was right.
bool sameSecret(const QByteArray& a, const QByteArray& b)
{
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (int i = 0; i < a.size(); ++i)
        difference |= quint8(a.at(i)) ^ quint8(i < b.size() ? b.at(i) : 0);
    return difference == 0;
}

} // namespace

HttpInterface::HttpInterface(ServiceStatus& service, const SettingsSource& settings,
                             QObject* parent)
    : QObject(parent), m_service(service), m_settings(settings)
{
    m_service.setRunQueue(&m_queue);
    m_queue.setHandlers(
        [this](qint64 id) {
            // Called on the output thread right before the device hears of the run.
            markOperationStarted(id);
            QMetaObject::invokeMethod(
                this, [this, id]() { runStarted(id); }, Qt::QueuedConnection);
        },
        [this](const QueuedRunOutcome& outcome) {
            QMetaObject::invokeMethod(
                this, [this, outcome]() { runFinished(outcome); }, Qt::QueuedConnection);
        });
    m_service.watchIdentity(
        this, [this](const QByteArray& serial, const QByteArray& fm, const QByteArray& vat) {
            m_serialNumber = serial;
            m_fmNumber = fm;
            m_vatNumber = vat;
        });
    m_service.watchCommandFiles(this, [this](const QString& name, int, int result) {
        m_lastFile = name;
        m_lastFileResult = result;
        m_linkResult = result;
    });
}

HttpInterface::~HttpInterface()
{
    // Requests still waiting go unanswered with their connections.
    m_service.setRunQueue(nullptr);
    m_queue.setHandlers({}, {});
}

bool HttpInterface::parseListen(const QString& text, QHostAddress* address, quint16* port)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:\\[([0-9A-Fa-f:.]+)\\]|([^:\\[\\]]+)):([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    const uint number = match.captured(3).toUInt();
    if (number == 0 || number > 65535)
        return false;
    const QString host = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    QHostAddress parsed;
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        parsed = QHostAddress(QHostAddress::LocalHost);
    else if (!parsed.setAddress(host))
        return false; // names other than localhost are not resolved: say the address
    *address = parsed;
    *port = quint16(number);
    return true;
}

bool HttpInterface::start(QString* error)
{
    const SettingsSource::Snapshot snapshot = m_settings.snapshot();
    const AppSettings& settings = *snapshot;
    if (settings.HttpListen.isEmpty())
        return true;
    if (!parseListen(settings.HttpListen, &m_address, &m_port)) {
        *error = translated(QT_TRANSLATE_NOOP(
                                "HttpInterface",
                                "The HTTP interface is not started: Http/Listen \"%1\" is not an "
                                "address and port such as 127.0.0.1:4567."))
                     .arg(settings.HttpListen);
        return false;
    }
    if (!m_address.isLoopback() && settings.HttpToken.isEmpty()) {
        *error =
            translated(QT_TRANSLATE_NOOP(
                           "HttpInterface",
                           "The HTTP interface is not started: Http/Listen %1 is not a loopback "
                           "address and Http/Token is empty. Set a token (tillorctl config set "
                           "Http/Token ...) or listen on 127.0.0.1."))
                .arg(settings.HttpListen);
        return false;
    }
    m_origins = settings.HttpAllowedOrigins.split(QRegularExpression(QStringLiteral("[\\s,]+")),
                                                  Qt::SkipEmptyParts);
    if (!settings.DataFolder.isEmpty()) {
        m_spool = settings.DataFolder + QLatin1Char('/') + QLatin1String(SpoolFolder);
        QDir().mkpath(m_spool);
        QFile::setPermissions(m_spool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_store = std::make_unique<RequestStore>(RunJournal::defaultPath(settings.DataFolder));
        if (!m_store->isOpen())
            writeToLogFile(
                translated(QT_TRANSLATE_NOOP("HttpInterface",
                                             "The HTTP request store cannot be used (%1): printing "
                                             "requests are refused."))
                    .arg(m_store->errorText()));
        else {
            recoverRequests();
        }
    }
    registerRoutes();
    auto* tcp = new GuardedTcpServer(this);
    tcp->setLimits(settings.HttpMaxBodySize, settings.HttpBodyTimeout);
    const quint16 bound = tcp->listen(m_address, m_port) ? tcp->serverPort() : 0;
    if (bound != 0)
        m_server.bind(tcp); // the server takes it over
    else
        delete tcp;
    if (bound == 0) {
        *error =
            translated(QT_TRANSLATE_NOOP("HttpInterface",
                                         "The HTTP interface is not started: cannot listen on %1."))
                .arg(settings.HttpListen);
        return false;
    }
    m_port = bound;
    m_listening = true;
    writeToLogFile(QStringLiteral("HTTP interface listening on %1").arg(address()));
    return true;
}

QString HttpInterface::address() const
{
    const QString host = m_address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + m_address.toString() + QLatin1Char(']')
                             : m_address.toString();
    return host + QLatin1Char(':') + QString::number(m_port);
}

QByteArray HttpInterface::header(const QHttpServerRequest& request, const char* name)
{
    for (const auto& pair : request.headers()) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second.trimmed();
    }
    return QByteArray();
}

bool HttpInterface::originAllowed(const QByteArray& origin) const
{
    const QString text = QString::fromLatin1(origin);
    for (const QString& allowed : m_origins) {
        if (allowed.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void HttpInterface::addOriginHeaders(Response& response, const QByteArray& origin) const
{
    if (origin.isEmpty() || !originAllowed(origin))
        return;
    response.setHeader("Access-Control-Allow-Origin", origin);
    response.setHeader("Vary", "Origin");
}

std::optional<HttpInterface::Response>
HttpInterface::refused(const QHttpServerRequest& request) const
{
    const QByteArray origin = header(request, "Origin");
    if (!origin.isEmpty() && !originAllowed(origin))
        return problem(HttpAnswers::Problem::OriginNotAllowed,
                       QStringLiteral("The origin %1 is not in Http/AllowedOrigins.")
                           .arg(QString::fromLatin1(origin)),
                       QByteArray());
    const QString token = m_settings.snapshot()->HttpToken;
    if (token.isEmpty())
        return std::nullopt;
    const QByteArray authorization = header(request, "Authorization");
    const QByteArray scheme = "Bearer ";
    if (authorization.size() > scheme.size() &&
        authorization.left(scheme.size()).compare(scheme, Qt::CaseInsensitive) == 0 &&
        sameSecret(authorization.mid(scheme.size()).trimmed(), token.toUtf8()))
        return std::nullopt;
    Response response =
        problem(HttpAnswers::Problem::TokenRequired,
                QStringLiteral("Send the token as \"Authorization: Bearer TOKEN\"."), origin);
    response.setHeader("WWW-Authenticate", "Bearer");
    return response;
}

HttpInterface::Response HttpInterface::problem(HttpAnswers::Problem kind, const QString& detail,
                                               const QByteArray& origin,
                                               const QJsonObject& extra) const
{
    QJsonObject object = HttpAnswers::problem(kind, detail);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    const int status = HttpAnswers::statusOf(kind);
    Response response(QByteArray(ProblemType), QJsonDocument(object).toJson(QJsonDocument::Compact),
                      QHttpServerResponse::StatusCode(status));
    // What the device or the service could not do now may be asked again later (with the
    // same key, which does not run twice what was registered).
    if (status == 502 || status == 503 || status == 504)
        response.setHeader("Retry-After", QByteArray::number(RetryAfterSeconds));
    addOriginHeaders(response, origin);
    return response;
}

QString HttpInterface::resultText(int code) const
{
    return ::resultText(quint16(code)).trimmed();
}

HttpInterface::Future HttpInterface::ready(Response&& response)
{
    QFutureInterface<QHttpServerResponse> promise;
    promise.reportStarted();
    Future future = promise.future();
    promise.reportAndMoveResult(std::move(response));
    promise.reportFinished();
    return future;
}

QString HttpInterface::spoolPath(qint64 id, const char* extension) const
{
    return m_spool + QLatin1Char('/') + QString::number(id) + QLatin1Char('.') +
           QLatin1String(extension);
}

// The verdict kept with a finished request; entries recorded without one (by an older
// version, or from an answer file after a crash) say only whether the run failed.
static HttpAnswers::Verdict storedVerdict(const RequestStore::Entry& entry)
{
    using HttpAnswers::Problem;
    HttpAnswers::Verdict verdict;
    verdict.result = entry.result;
    verdict.retryable = entry.retryable;
    verdict.status = entry.status != 0 ? entry.status : entry.result != 0 ? 502 : 200;
    switch (verdict.status) {
    case 200:
        break;
    case 409:
        verdict.problem = Problem::ReceiptOpen;
        break;
    case 422:
        verdict.problem = Problem::CommandRefused;
        break;
    case 503:
        verdict.problem = Problem::DeviceUnreachable;
        break;
    default:
        verdict.problem = Problem::DeviceRefused;
        break;
    }
    return verdict;
}

HttpInterface::Response HttpInterface::answerOf(const RequestStore::Entry& entry,
                                                const QByteArray& origin, bool json,
                                                bool replayed) const
{
    const auto text = [this](int code) { return resultText(code); };
    const HttpAnswers::Verdict verdict = storedVerdict(entry);
    const auto finish = [&](Response&& response) {
        if (replayed)
            response.setHeader("Idempotent-Replayed", "true");
        addOriginHeaders(response, origin);
        return std::move(response);
    };
    if (verdict.problem) {
        QJsonObject extra;
        extra.insert(QStringLiteral("result"), verdict.result);
        extra.insert(QStringLiteral("retryable"), verdict.retryable);
        QString detail = resultText(verdict.result);
        if (entry.operation) // the device's own answer data, if it gave any
            extra.insert(QStringLiteral("answer"), TextEncoding::fromDevice(entry.answer));
        else {
            const QJsonArray lines =
                HttpAnswers::answerLines(entry.answer, entry.lineResults, text);
            extra.insert(QStringLiteral("lines"), lines);
            // The line that ended the run, as the answer file has it.
            for (const QJsonValue& value : lines) {
                const QJsonObject line = value.toObject();
                if (line.value(QLatin1String("result")).toInt(0) == 0 &&
                    line.value(QLatin1String("status")).toString() == QLatin1String("Ok"))
                    continue;
                extra.insert(QStringLiteral("seq"), line.value(QLatin1String("seq")));
                detail = QStringLiteral("%1 (result %2)")
                             .arg(line.value(QLatin1String("line")).toString())
                             .arg(line.value(QLatin1String("result")).toInt(verdict.result));
                break;
            }
            if (lines.isEmpty() && verdict.result == Result::ApplicationError)
                detail = QStringLiteral("The body holds no command line.");
        }
        return finish(problem(*verdict.problem, detail, QByteArray(), extra));
    }
    if (entry.operation) {
        QJsonObject object;
        object.insert(QStringLiteral("result"), 0);
        object.insert(QStringLiteral("text"), resultText(0));
        object.insert(QStringLiteral("answer"), TextEncoding::fromDevice(entry.answer));
        object.insert(QStringLiteral("retryable"), false);
        return finish(
            Response(QByteArray(JsonType), QJsonDocument(object).toJson(QJsonDocument::Compact)));
    }
    if (json) {
        QJsonObject object;
        object.insert(QStringLiteral("lines"),
                      HttpAnswers::answerLines(entry.answer, entry.lineResults, text));
        object.insert(QStringLiteral("retryable"), false);
        if (entry.receiptNumber >= 0) {
            object.insert(QStringLiteral("receiptNumber"), entry.receiptNumber);
            // In the unit of the receipt's prices; null when the device did not report it.
            object.insert(QStringLiteral("total"), entry.totalCents
                                                       ? QJsonValue(double(*entry.totalCents) / 100)
                                                       : QJsonValue());
        }
        return finish(
            Response(QByteArray(JsonType), QJsonDocument(object).toJson(QJsonDocument::Compact)));
    }
    const QByteArray body =
        entry.utf8 ? TextEncoding::fromDevice(entry.answer).toUtf8() : entry.answer;
    const QByteArray charset =
        entry.utf8 ? QByteArray("utf-8") : TextEncoding::installedEncoding().toLatin1();
    return finish(Response(QByteArray("text/plain; charset=") + charset, body));
}

void HttpInterface::runStarted(qint64 id)
{
    ++m_runsUnderway;
    if (id < 0)
        return; // a device read: not a stored request
    if (m_store)
        m_store->setRunning(id);
}

void HttpInterface::runFinished(const QueuedRunOutcome& outcome)
{
    m_runsUnderway = std::max(0, m_runsUnderway - 1);
    if (outcome.id < 0) {
        if (m_voidSteps.contains(outcome.id))
            voidStepFinished(outcome);
        else
            deviceReadFinished(outcome);
        return;
    }
    m_lastStatus = outcome.status;
    m_lastResult = outcome.result;
    m_linkResult = outcome.result;
    QFile file(spoolPath(outcome.id, "ans"));
    RequestStore::Entry entry;
    entry.id = outcome.id;
    entry.result = outcome.result;
    entry.lineResults = outcome.lineResults;
    entry.receiptNumber = outcome.receiptNumber;
    entry.totalCents = outcome.totalCents;
    if (file.open(QIODevice::ReadOnly))
        entry.answer = file.readAll();
    file.close();
    if (m_store) {
        if (const std::optional<RequestStore::Entry> stored = m_store->byId(outcome.id)) {
            entry.utf8 = stored->utf8;
            entry.operation = stored->operation;
        }
        if (entry.operation)
            entry.answer = outcome.answer;
    }
    const bool receiptOpen = !outcome.status.isEmpty() &&
                             (StatusBit::isSet(outcome.status, StatusBit::FiscalReceiptOpen) ||
                              StatusBit::isSet(outcome.status, StatusBit::NonFiscalReceiptOpen));
    const QList<HttpAnswers::AnswerLine> answer = HttpAnswers::splitAnswer(entry.answer);
    const int answerLines = int(answer.size());
    int runResult = outcome.result;
    int closed = 0;
    if (!entry.operation) {
        const std::optional<RequestStore::JournalRun> run =
            m_store
                ? m_store->journalRun(QFileInfo(spoolPath(outcome.id, "txt")).absoluteFilePath())
                : std::nullopt;
        closed = run ? run->receiptsClosed : -1;
        // A run that a crash cut off after its answer was written is only disposed of on
        // the next start: its lines are the journal's.
        if (run && entry.lineResults.isEmpty() && answerLines > 0 &&
            run->lineResults.size() == answerLines) {
            entry.lineResults = run->lineResults;
            runResult = Result::Ok;
        }
    }
    const HttpAnswers::Verdict verdict = HttpAnswers::verdictOf(
        runResult, entry.lineResults, answer, receiptOpen, closed, entry.operation);
    entry.result = verdict.result;
    entry.status = verdict.status;
    entry.retryable = verdict.retryable;
    // The number read after the run is this request's only when its receipt was closed.
    if (verdict.problem)
        entry.receiptNumber = -1;
    if (m_store) {
        // The answer file stays until its answer is recorded: a restart records it then.
        if (m_store->setDone(outcome.id, entry.result, entry.answer, entry.lineResults,
                             entry.receiptNumber, entry.totalCents, entry.status,
                             entry.retryable)) {
            file.remove();
            if (entry.operation)
                QFile::remove(spoolPath(outcome.id, "sent"));
        } else
            writeToLogFile(
                translated(
                    QT_TRANSLATE_NOOP("HttpInterface",
                                      "The answer of HTTP request %1 could not be recorded: %2"))
                    .arg(outcome.id)
                    .arg(m_store->errorText()));
    }
    const QList<Waiter> waiters = m_waiting.take(outcome.id);
    for (const Waiter& waiter : waiters) {
        waiter.promise->reportAndMoveResult(
            answerOf(entry, waiter.origin, waiter.json, waiter.joined));
        waiter.promise->reportFinished();
        delete waiter.timer;
    }
}

// Requests that a stop or crash cut off. One with a key is finished: queued again when
// its command file is still there (the run journal then completes a run whose receipt
// was registered instead of printing it again), or recorded from its answer file. One
// without a key has nobody to answer and is dropped, unrun.
// An operation that was queued runs; one that had started is not sent again (a second Z
// report is not the first one): it is answered as cut off.
void HttpInterface::recoverOperation(const RequestStore::Entry& entry)
{
    const QString path = spoolPath(entry.id, "op");
    const QString started = spoolPath(entry.id, "sent");
    if (entry.key.isEmpty() || (!QFileInfo::exists(path) && !QFileInfo::exists(started))) {
        QFile::remove(path);
        QFile::remove(started);
        m_store->remove(entry.id);
        return;
    }
    // Still under its queued name: the output thread never took it, so nothing was sent.
    QFile file(path);
    if (entry.state == RequestStore::Queued && file.open(QIODevice::ReadOnly)) {
        const QByteArray content = file.readAll();
        file.close();
        const int end = content.indexOf('\n');
        if (end > 0) {
            m_queue.enqueue({entry.id, path, QString(), entry.created, false,
                             content.left(end).toInt(), content.mid(end + 1)});
            return;
        }
    }
    if (m_store->setDone(entry.id, Result::UserBreak, QByteArray(), {})) {
        QFile::remove(path);
        QFile::remove(started);
    }
}

// On the output thread, before the operation's command goes out: its file takes another
// name, which a restart reads as "may have been sent" even when the store's running entry,
// written on the main thread, did not make it before a crash.
void HttpInterface::markOperationStarted(qint64 id) const
{
    if (id < 0 || m_spool.isEmpty())
        return;
    const QString path = spoolPath(id, "op");
    if (QFileInfo::exists(path))
        QFile::rename(path, spoolPath(id, "sent"));
}

void HttpInterface::recoverRequests()
{
    for (const RequestStore::Entry& entry : m_store->unfinished()) {
        if (entry.operation) {
            recoverOperation(entry);
            continue;
        }
        const QString command = spoolPath(entry.id, "txt");
        const QString answer = spoolPath(entry.id, "ans");
        if (entry.key.isEmpty()) {
            QFile::remove(command);
            QFile::remove(answer);
            m_store->remove(entry.id);
            continue;
        }
        if (QFileInfo::exists(command)) {
            m_queue.enqueue({entry.id, command, answer, entry.created, false, 0, QByteArray()});
            writeToLogFile(QStringLiteral("HTTP request %1 (key %2) is run again or recovered")
                               .arg(entry.id)
                               .arg(entry.key));
            continue;
        }
        QFile file(answer);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            int result = Result::Ok;
            for (const HttpAnswers::AnswerLine& line : HttpAnswers::splitAnswer(bytes)) {
                if (line.status != "Ok")
                    result = Result::OperationFailed;
            }
            if (m_store->setDone(entry.id, result, bytes, {}))
                file.remove();
        } else {
            // Recorded, never written out: nothing of it ran.
            m_store->remove(entry.id);
        }
    }
}
