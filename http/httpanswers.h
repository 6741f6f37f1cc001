#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The JSON forms of the HTTP interface that do not depend on the server: problem
// details, the answer lines of a run, and the device's status bytes as named flags.
namespace HttpAnswers {

// One answer line split into the fields a client reads.
struct AnswerLine
{
    QByteArray line;   // as written, in the device's code page, without the line end
    int seq = -1;      // the line's sequence number; -1 when it has no header
    QByteArray status; // the two-character status code; empty without a header
};

// The lines of an answer file (empty lines skipped, line ends removed).
QList<AnswerLine> splitAnswer(const QByteArray& answer);

// {"lines": [{"line", "seq", "result", "text", "status"}]}; `results` holds the result of
// each line as far as it is known (a line beyond it takes 0 for "Ok", else null), `text`
// gives the result's text.
QJsonArray answerLines(const QByteArray& answer, const QList<int>& results,
                       const std::function<QString(int)>& text);

// The kinds of problem answers: each has a `type` URI of its own ("urn:tillor:problem:"
// and its name), one title and one status.
enum class Problem {
    MalformedBody,      // 400
    InvalidKey,         // 400
    InvalidQuery,       // 400: a query parameter at fault
    TokenRequired,      // 401
    OriginNotAllowed,   // 403
    NotFound,           // 404
    MethodNotAllowed,   // 405
    RequestTimeout,     // 408
    DeviceHeld,         // 409: the window holds the device
    ReceiptOpen,        // 409: a receipt left open on the device blocks the run
    LengthRequired,     // 411
    BodyTooLarge,       // 413
    UnsupportedMedia,   // 415
    InvalidBody,        // 422: a JSON member at fault
    CommandRefused,     // 422: the parser refused a command line
    KeyReused,          // 422
    HeadTooLarge,       // 431
    DeviceRefused,      // 502
    DeviceUnreachable,  // 503
    ServiceUnavailable, // 503: paused or stopping
    StoreUnavailable,   // 503: requests cannot be recorded
    RunPending,         // 504
};

int statusOf(Problem kind);
// Whether `result` tells that the device could not be reached (or its answers not read).
bool unreachable(int result);
// Every kind's type URI and title, for the documentation's check.
QList<QPair<QString, QString>> problemTypes();

// An RFC 9457 problem object of `kind`.
QJsonObject problem(Problem kind, const QString& detail);

// What a finished run tells its client: the HTTP status, the problem (when it failed),
// the result that decided it, and whether the same request may run again under its key
// (nothing was registered on the device).
struct Verdict
{
    int status = 200;
    std::optional<Problem> problem;
    int result = 0;
    bool retryable = false;
};

// `lineResults` are the results of the lines of `answer`, `receiptOpen` tells whether
// the device had a receipt open at the end, `receiptsClosed` how many receipts the run
// journal saw closed for the run (-1: it cannot tell). An operation is one device command
// without answer lines.
Verdict verdictOf(int runResult, const QList<int>& lineResults, const QList<AnswerLine>& answer,
                  bool receiptOpen, int receiptsClosed, bool operation);

// The status bytes as {"hex": ..., "flags": {name: bool}, "errorCode": n}; null fields
// without status bytes.
QJsonObject statusFlags(const QByteArray& status);

} // namespace HttpAnswers
