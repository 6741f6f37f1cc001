#include "service/listings.h"

#include "commandfile/recordcode.h"

#include <QList>

namespace {

using Fields = QList<QByteArray>;

QByteArray joinFields(std::initializer_list<QByteArray> fields)
{
    QByteArray joined;
    bool first = true;
    for (const QByteArray& field : fields) {
        if (!first)
            joined += ',';
        joined += field;
        first = false;
    }
    return joined;
}

// The text before and after the first `separator`; false when there is none.
bool splitAt(const QByteArray& text, char separator, QByteArray& before, QByteArray& after)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return false;
    before = text.left(at);
    after = text.mid(at + 1);
    return true;
}

// Operator's entry: f0,f1,f2 LF f3,...,f11.
bool formatOperator(QByteArray& answer, bool inSequence)
{
    QByteArray head, tail;
    if (!splitAt(answer, '\n', head, tail))
        return false;
    const Fields first = head.split(',');
    const Fields second = tail.split(',');
    if (first.size() != 3 || second.size() != 9)
        return false;
    answer = inSequence ? joinFields({first[2], second[4], second[8]})
                        : joinFields({first[1], first[2], second[4], second[8]});
    return true;
}

bool isPlainTaxGroup(const QByteArray& group)
{
    return group == " " || group == "A" || group == "B" || group == "C" || group == "D";
}

// Article entry: f0,...,f7 LF f8,f9,f10,rest.
bool formatArticle(QByteArray& answer)
{
    QByteArray head, tail;
    if (!splitAt(answer, '\n', head, tail))
        return false;
    const Fields f = head.split(',');
    if (f.size() != 8)
        return false;
    qsizetype restAt = -1;
    for (int i = 0; i < 3; ++i) {
        restAt = tail.indexOf(',', restAt + 1);
        if (restAt < 0)
            return false;
    }
    const QByteArray rest = tail.mid(restAt + 1);
    const QByteArray group = isPlainTaxGroup(f[3]) ? QByteArray() : f[3];
    answer = joinFields({f[1], f[7], group, f[4], f[5], f[6], rest});
    return true;
}

// Payment-type entry: f0,f1;f2,f3;f4,f5;f6,f7;f8,f9 TAB six "v;v" groups separated by
// ',', optionally followed by ',' and a last text without ','.
bool formatPayment(QByteArray& answer)
{
    QByteArray head, tail;
    if (!splitAt(answer, '\t', head, tail))
        return false;
    Fields f;
    qsizetype from = 0;
    for (int i = 0; i < 9; ++i) {
        const char separator = i % 2 == 0 ? ',' : ';';
        const qsizetype at = head.indexOf(separator, from);
        if (at < 0)
            return false;
        const QByteArray field = head.mid(from, at - from);
        if (field.contains(',') || field.contains(';'))
            return false;
        f.append(field);
        from = at + 1;
    }
    const QByteArray last = head.mid(from);
    if (last.contains(',') || last.contains(';'))
        return false;

    const Fields groups = tail.split(',');
    if (groups.size() != 6 && groups.size() != 7)
        return false;
    for (int i = 0; i < 6; ++i) {
        if (groups[i].count(';') != 1)
            return false;
    }
    const QByteArray y6 =
        groups.size() == 7 ? groups[6] : groups[5].mid(groups[5].indexOf(';') + 1);
    answer = joinFields({f[0], y6, f[1], f[2], f[3], f[4], f[7], f[8]});
    return true;
}

bool isFieldSeparator(char c)
{
    return c == ',' || c == ';' || c == '\t' || c == '\n';
}

} // namespace

bool formatListingAnswer(int code, QByteArray& answer, bool inSequence)
{
    switch (code) {
    case RecordCode::ListOperators:
        return formatOperator(answer, inSequence);
    case RecordCode::ListArticles:
        return formatArticle(answer);
    case RecordCode::ListPayments:
        return formatPayment(answer);
    default:
        return false;
    }
}

QByteArray dropZeroFields(const QByteArray& answer)
{
    QByteArray result;
    result.reserve(answer.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= answer.size(); ++i) {
        if (i < answer.size() && !isFieldSeparator(answer.at(i)))
            continue;
        const QByteArray field = answer.mid(start, i - start);
        const QByteArray value = field.trimmed();
        if (value != "0.000" && value != "0.00")
            result += field;
        if (i < answer.size())
            result += answer.at(i);
        start = i + 1;
    }
    return result;
}
