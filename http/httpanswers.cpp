#include "http/httpanswers.h"

#include "codecs/textencoding.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"

#include <QJsonValue>
#include <iterator>

namespace {

struct NamedBit
{
    const char* name;
    StatusBit::Bit bit;
};

// The flags a client sees, by name.
constexpr NamedBit namedBits[] = {
    {"syntaxError", StatusBit::SyntaxError},
    {"invalidCommand", StatusBit::InvalidCommand},
    {"generalError", StatusBit::GeneralError},
    {"sumsOverflow", StatusBit::SumsOverflow},
    {"forbiddenCommand", StatusBit::ForbiddenCommand},
    {"zeroedMemory", StatusBit::ZeroedMemory},
    {"wrongPassword", StatusBit::WrongPassword},
    {"outOfPaper", StatusBit::OutOfPaper},
    {"paperLow", StatusBit::PaperLow},
    {"outOfJournalPaper", StatusBit::OutOfJournalPaper},
    {"fiscalReceiptOpen", StatusBit::FiscalReceiptOpen},
    {"journalPaperLow", StatusBit::JournalPaperLow},
    {"nonFiscalReceiptOpen", StatusBit::NonFiscalReceiptOpen},
};

const QByteArray OkCode = "Ok";

constexpr char TypePrefix[] = "urn:tillor:problem:";

struct ProblemKind
{
    const char* name;
    int status;
    const char* title;
};

// In the order of HttpAnswers::Problem.
constexpr ProblemKind problemKinds[] = {
    {"malformed-body", 400, "The body does not parse"},
    {"invalid-key", 400, "Invalid Idempotency-Key"},
    {"invalid-query", 400, "Invalid query parameter"},
    {"token-required", 401, "Token required"},
    {"origin-not-allowed", 403, "Origin not allowed"},
    {"not-found", 404, "Not found"},
    {"method-not-allowed", 405, "Method not allowed"},
    {"request-timeout", 408, "The request did not arrive in time"},
    {"device-held", 409, "The window holds the device"},
    {"receipt-open", 409, "A receipt is open on the device"},
    {"length-required", 411, "Length required"},
    {"body-too-large", 413, "Body too large"},
    {"unsupported-media-type", 415, "Unsupported media type"},
    {"invalid-body", 422, "Invalid request body"},
    {"command-refused", 422, "A command line was refused"},
    {"key-reused", 422, "Idempotency-Key used for another request"},
    {"head-too-large", 431, "Request head too large"},
    {"device-refused", 502, "The device refused the request"},
    {"device-unreachable", 503, "The device cannot be reached"},
    {"service-unavailable", 503, "The service does not run requests now"},
    {"store-unavailable", 503, "Requests cannot be recorded"},
    {"run-pending", 504, "The run has not ended"},
};

static_assert(std::size(problemKinds) == std::size_t(HttpAnswers::Problem::RunPending) + 1);

// How a failing result reads to a client.
enum class Kind { Parser, Unreachable, Refused, Other };

struct ResultKind
{
    Result::Code code;
    Kind kind;
};

constexpr ResultKind resultKinds[] = {
    {Result::UnknownCommand, Kind::Parser},     {Result::SyntaxError, Kind::Parser},
    {Result::ValueOutOfRange, Kind::Parser},    {Result::ApplicationError, Kind::Parser},
    {Result::CommError, Kind::Unreachable},     {Result::ParseError, Kind::Unreachable},
    {Result::ChecksumError, Kind::Unreachable}, {Result::DeviceBusy, Kind::Unreachable},
    {Result::PortRemoved, Kind::Unreachable},   {Result::WrongCommand, Kind::Unreachable},
    {Result::WrongSequence, Kind::Unreachable}, {Result::StatusBytesError, Kind::Unreachable},
    {Result::UnknownDevice, Kind::Unreachable}, {Result::PortOpenFailed, Kind::Unreachable},
    {Result::OperationFailed, Kind::Refused},   {Result::NotPassed, Kind::Refused},
    {Result::InvalidMode, Kind::Refused},       {Result::ReceiptOpenFailed, Kind::Refused},
    {Result::PaperOut, Kind::Refused},          {Result::FailedToOpenBon, Kind::Refused},
    {Result::JournalPaperOut, Kind::Refused},   {Result::InvalidCommand, Kind::Refused},
};

Kind kindOf(int result)
{
    for (const ResultKind& k : resultKinds) {
        if (k.code == result)
            return k.kind;
    }
    return Kind::Other;
}

} // namespace

namespace HttpAnswers {

QList<AnswerLine> splitAnswer(const QByteArray& answer)
{
    QList<AnswerLine> lines;
    for (QByteArray line : answer.split('\n')) {
        while (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        AnswerLine entry;
        entry.line = line;
        const int end = line.indexOf(';');
        const QList<QByteArray> fields = line.left(end).split(',');
        if (end > 0 && fields.size() == 5) {
            bool ok = false;
            const int seq = fields.at(1).toInt(&ok);
            entry.seq = ok ? seq : -1;
            entry.status = fields.at(4);
        }
        lines.append(entry);
    }
    return lines;
}

QJsonArray answerLines(const QByteArray& answer, const QList<int>& results,
                       const std::function<QString(int)>& text)
{
    QJsonArray array;
    const QList<AnswerLine> lines = splitAnswer(answer);
    for (int i = 0; i < lines.size(); ++i) {
        const AnswerLine& line = lines.at(i);
        QJsonObject object;
        object.insert(QStringLiteral("line"), TextEncoding::fromDevice(line.line));
        object.insert(QStringLiteral("seq"), line.seq >= 0 ? QJsonValue(line.seq) : QJsonValue());
        QJsonValue result;
        if (i < results.size())
            result = results.at(i);
        else if (line.status == OkCode)
            result = 0;
        object.insert(QStringLiteral("result"), result);
        object.insert(QStringLiteral("text"),
                      result.isNull() ? QJsonValue() : QJsonValue(text(result.toInt()).trimmed()));
        object.insert(QStringLiteral("status"), QString::fromLatin1(line.status));
        array.append(object);
    }
    return array;
}

int statusOf(Problem kind)
{
    return problemKinds[int(kind)].status;
}

bool unreachable(int result)
{
    return kindOf(result) == Kind::Unreachable;
}

QList<QPair<QString, QString>> problemTypes()
{
    QList<QPair<QString, QString>> types;
    for (const ProblemKind& kind : problemKinds)
        types.append(
            {QLatin1String(TypePrefix) + QLatin1String(kind.name), QLatin1String(kind.title)});
    return types;
}

QJsonObject problem(Problem kind, const QString& detail)
{
    const ProblemKind& k = problemKinds[int(kind)];
    QJsonObject object;
    object.insert(QStringLiteral("type"), QLatin1String(TypePrefix) + QLatin1String(k.name));
    object.insert(QStringLiteral("title"), QLatin1String(k.title));
    object.insert(QStringLiteral("status"), k.status);
    object.insert(QStringLiteral("detail"), detail);
    return object;
}

Verdict verdictOf(int runResult, const QList<int>& lineResults, const QList<AnswerLine>& answer,
                  bool receiptOpen, int receiptsClosed, bool operation)
{
    Verdict verdict;
    verdict.result = runResult;
    bool anyOk = false;
    for (qsizetype i = 0; i < lineResults.size(); ++i) {
        // A void (the service's own after a refused sale, or the host's) registers nothing.
        const bool voided = i < answer.size() && answer.at(i).line.startsWith("V,");
        if (lineResults.at(i) == Result::Ok)
            anyOk = anyOk || !voided;
        else if (verdict.result == Result::Ok)
            verdict.result = lineResults.at(i); // the first failing line decides: it ended the run
    }
    if (verdict.result == Result::Ok) {
        if (operation || !answer.isEmpty())
            return verdict;
        verdict.status = statusOf(Problem::CommandRefused); // not one command line in it
        verdict.problem = Problem::CommandRefused;
        verdict.result = Result::ApplicationError;
        verdict.retryable = false;
        return verdict;
    }
    const Kind kind = kindOf(verdict.result);
    // A run registered nothing when no line of it succeeded and no receipt of it was
    // closed. An operation's one command may have been carried out unless the device
    // said no or was never reached.
    if (operation)
        verdict.retryable = kind == Kind::Refused || verdict.result == Result::PortOpenFailed;
    else
        verdict.retryable = !anyOk && receiptsClosed == 0;
    Problem problem = Problem::DeviceRefused;
    if (kind == Kind::Parser)
        problem = Problem::CommandRefused;
    else if (kind == Kind::Unreachable && verdict.retryable)
        problem = Problem::DeviceUnreachable;
    else if (receiptOpen && (kind == Kind::Refused || verdict.result == Result::UserBreak))
        problem = Problem::ReceiptOpen;
    verdict.problem = problem;
    verdict.status = statusOf(problem);
    return verdict;
}

QJsonObject statusFlags(const QByteArray& status)
{
    QJsonObject object;
    if (status.isEmpty()) {
        object.insert(QStringLiteral("hex"), QJsonValue());
        object.insert(QStringLiteral("flags"), QJsonValue());
        object.insert(QStringLiteral("errorCode"), QJsonValue());
        return object;
    }
    object.insert(QStringLiteral("hex"), QString::fromLatin1(status.toHex()).toUpper());
    QJsonObject flags;
    for (const NamedBit& named : namedBits)
        flags.insert(QLatin1String(named.name), StatusBit::isSet(status, named.bit));
    object.insert(QStringLiteral("flags"), flags);
    object.insert(QStringLiteral("errorCode"), status.size() > StatusBit::ErrorCodeByte
                                                   ? QJsonValue(StatusBit::errorCode(status))
                                                   : QJsonValue());
    return object;
}

} // namespace HttpAnswers
