#include "service/httpanswers.h"

#include "codecs/textencoding.h"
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

QJsonObject problem(int status, const QString& title, const QString& detail)
{
    QJsonObject object;
    object.insert(QStringLiteral("type"), QStringLiteral("about:blank"));
    object.insert(QStringLiteral("title"), title);
    object.insert(QStringLiteral("status"), status);
    if (!detail.isEmpty())
        object.insert(QStringLiteral("detail"), detail);
    return object;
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
