#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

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

// An RFC 9457 problem object.
QJsonObject problem(int status, const QString& title, const QString& detail);

// The status bytes as {"hex": ..., "flags": {name: bool}, "errorCode": n}; null fields
// without status bytes.
QJsonObject statusFlags(const QByteArray& status);

} // namespace HttpAnswers
