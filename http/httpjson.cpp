#include "http/httpjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>

namespace {

// Walks a body that QJsonDocument has already parsed, so that only strings, nesting and
// member names need to be followed.
struct DuplicateFinder
{
    const QByteArray& text;
    qsizetype at = 0;
    QString pointer; // of the repeated member, once found

    void skipBlanks()
    {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
            ++at;
    }

    // The string at `at` (its quotes included), decoded.
    QString string()
    {
        const qsizetype start = at++;
        while (at < text.size() && text[at] != '"')
            at += text[at] == '\\' ? 2 : 1;
        ++at;
        const QJsonArray holder =
            QJsonDocument::fromJson('[' + text.mid(start, at - start) + ']').array();
        return holder.at(0).toString();
    }

    // False once a repeated member is found.
    bool value(const QString& where)
    {
        skipBlanks();
        if (at >= text.size())
            return true;
        const char c = text[at];
        if (c == '"') {
            string();
            return true;
        }
        if (c == '{') {
            ++at;
            QSet<QString> names;
            for (;;) {
                skipBlanks();
                if (at >= text.size() || text[at] == '}') {
                    ++at;
                    return true;
                }
                if (text[at] == ',') {
                    ++at;
                    continue;
                }
                const QString name = string();
                const QString member = where + QLatin1Char('/') + HttpJson::pointerSegment(name);
                if (names.contains(name)) {
                    pointer = member;
                    return false;
                }
                names.insert(name);
                skipBlanks();
                ++at; // the colon
                if (!value(member))
                    return false;
            }
        }
        if (c == '[') {
            ++at;
            for (int index = 0;; ++index) {
                skipBlanks();
                if (at >= text.size() || text[at] == ']') {
                    ++at;
                    return true;
                }
                if (text[at] == ',')
                    ++at;
                if (!value(where + QLatin1Char('/') + QString::number(index)))
                    return false;
            }
        }
        // A number, true, false or null.
        while (at < text.size() && !QByteArray(",}] \t\r\n").contains(text[at]))
            ++at;
        return true;
    }
};

} // namespace

namespace HttpJson {

Body parseObject(const QByteArray& body)
{
    Body result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = parseError.errorString();
        result.offset = parseError.offset;
        return result;
    }
    if (!document.isObject()) {
        result.error = QStringLiteral("The body is not a JSON object.");
        result.offset = 0;
        return result;
    }
    DuplicateFinder finder{body, 0, QString()};
    if (!finder.value(QString())) {
        result.error = QStringLiteral("The member %1 is given twice.").arg(finder.pointer);
        result.pointer = finder.pointer;
        return result;
    }
    result.object = document.object();
    return result;
}

QString unknownMember(const QJsonObject& object, std::initializer_list<const char*> known,
                      const QString& at)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool named = false;
        for (const char* name : known)
            named = named || it.key() == QLatin1String(name);
        if (!named)
            return at + QLatin1Char('/') + pointerSegment(it.key());
    }
    return QString();
}

QString pointerSegment(const QString& key)
{
    QString segment = key;
    segment.replace(QLatin1Char('~'), QLatin1String("~0"));
    segment.replace(QLatin1Char('/'), QLatin1String("~1"));
    return segment;
}

} // namespace HttpJson
