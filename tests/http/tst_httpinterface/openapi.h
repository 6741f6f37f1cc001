#pragma once

// docs/openapi.yaml read into JSON, and the answers of the tests checked against it: the
// status is one the operation documents, the content type one it lists, and a JSON body
// holds to its schema. The reader takes the YAML that the document is written in (block
// mappings and lists, flow mappings and lists, plain and double-quoted scalars, folded
// blocks); the checker the parts of a schema that the document uses (type, nullable, enum,
// the bounds of numbers, strings and arrays, required and described members). A request
// the server took is held to what the operation takes, as a request it refused may not be.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QUrlQuery>
#include <optional>

namespace OpenApi {

namespace Detail {

inline QJsonValue scalar(QString text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')) && text.size() >= 2)
        return text.mid(1, text.size() - 2);
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true");
    if (text == QLatin1String("null") || text == QLatin1String("~"))
        return QJsonValue();
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok)
        return number;
    return text;
}

// A flow collection or scalar from `at` on; `at` ends after it.
inline QJsonValue flow(const QString& text, int& at)
{
    const auto blanks = [&] {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
    };
    blanks();
    if (at < text.size() && (text.at(at) == QLatin1Char('{') || text.at(at) == QLatin1Char('['))) {
        const bool mapping = text.at(at++) == QLatin1Char('{');
        const QChar close = mapping ? QLatin1Char('}') : QLatin1Char(']');
        QJsonObject object;
        QJsonArray array;
        for (;;) {
            blanks();
            if (at >= text.size() || text.at(at) == close) {
                ++at;
                break;
            }
            if (text.at(at) == QLatin1Char(',')) {
                ++at;
                continue;
            }
            if (mapping) {
                int colon = at;
                bool quoted = false;
                while (colon < text.size() && (quoted || (text.at(colon) != QLatin1Char(':')))) {
                    if (text.at(colon) == QLatin1Char('"'))
                        quoted = !quoted;
                    ++colon;
                }
                const QString key = scalar(text.mid(at, colon - at)).toVariant().toString();
                at = colon + 1;
                object.insert(key, flow(text, at));
            } else {
                array.append(flow(text, at));
            }
        }
        return mapping ? QJsonValue(object) : QJsonValue(array);
    }
    int end = at;
    bool quoted = false;
    while (end < text.size() && (quoted || !QStringLiteral(",}]").contains(text.at(end)))) {
        if (text.at(end) == QLatin1Char('"'))
            quoted = !quoted;
        ++end;
    }
    const QString part = text.mid(at, end - at);
    at = end;
    return scalar(part);
}

struct Line
{
    int indent;
    QString text;
};

// The "key: value" of a line, or false when it is no mapping entry.
inline bool entry(const QString& text, QString* key, QString* rest)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\"[^\"]*\"|[^\\s\"{\\[][^:]*?):(?:\\s+(.*))?$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    *key = scalar(m.captured(1)).toVariant().toString();
    *rest = m.captured(2);
    return true;
}

inline QJsonValue block(const QList<Line>& lines, int& at, int indent);

inline QJsonValue value(const QList<Line>& lines, int& at, int indent, const QString& rest)
{
    if (rest == QLatin1String(">") || rest == QLatin1String("|")) {
        QStringList parts;
        while (at < lines.size() && lines.at(at).indent > indent)
            parts << lines.at(at++).text;
        return parts.join(QLatin1Char(' '));
    }
    if (rest.startsWith(QLatin1Char('{')) || rest.startsWith(QLatin1Char('['))) {
        int pos = 0;
        return flow(rest, pos);
    }
    if (!rest.isEmpty())
        return scalar(rest);
    if (at < lines.size() &&
        (lines.at(at).indent > indent ||
         (lines.at(at).indent == indent && lines.at(at).text.startsWith(QLatin1String("- ")))))
        return block(lines, at, lines.at(at).indent);
    return QJsonValue();
}

inline QJsonValue block(const QList<Line>& lines, int& at, int indent)
{
    if (lines.at(at).text.startsWith(QLatin1String("- "))) {
        QJsonArray array;
        while (at < lines.size() && lines.at(at).indent == indent &&
               lines.at(at).text.startsWith(QLatin1String("- "))) {
            // The item's first line stands in for a line of its own, two further in.
            QList<Line> item = {{indent + 2, lines.at(at).text.mid(2)}};
            ++at;
            while (at < lines.size() && lines.at(at).indent > indent)
                item.append(lines.at(at++));
            QString key, rest;
            int pos = 0;
            if (entry(item.first().text, &key, &rest))
                array.append(block(item, pos, indent + 2));
            else
                array.append(flow(item.first().text, pos));
        }
        return array;
    }
    QJsonObject object;
    while (at < lines.size() && lines.at(at).indent == indent) {
        QString key, rest;
        if (!entry(lines.at(at).text, &key, &rest))
            break;
        ++at;
        object.insert(key, value(lines, at, indent, rest));
    }
    return object;
}

inline QJsonObject resolve(const QJsonObject& root, QJsonObject object)
{
    while (object.contains(QLatin1String("$ref"))) {
        QJsonValue target = root;
        for (const QString& part :
             object.value(QLatin1String("$ref")).toString().mid(2).split(QLatin1Char('/')))
            target = target.toObject().value(part);
        object = target.toObject();
    }
    return object;
}

inline QString check(const QJsonObject& root, const QJsonObject& given, const QJsonValue& value,
                     const QString& at)
{
    const QJsonObject schema = resolve(root, given);
    if (value.isNull())
        return schema.value(QLatin1String("nullable")).toBool() ||
                       !schema.contains(QLatin1String("type"))
                   ? QString()
                   : at + QStringLiteral(" is null");
    const QString type = schema.value(QLatin1String("type")).toString();
    const bool fits = type.isEmpty() || (type == QLatin1String("object") && value.isObject()) ||
                      (type == QLatin1String("array") && value.isArray()) ||
                      (type == QLatin1String("string") && value.isString()) ||
                      (type == QLatin1String("boolean") && value.isBool()) ||
                      (type == QLatin1String("number") && value.isDouble()) ||
                      (type == QLatin1String("integer") && value.isDouble() &&
                       value.toDouble() == double(qint64(value.toDouble())));
    if (!fits)
        return at + QStringLiteral(" is not of type ") + type;
    if (schema.contains(QLatin1String("enum")) &&
        !schema.value(QLatin1String("enum")).toArray().contains(value))
        return at + QStringLiteral(" is none of its enum");
    // The bounds: of a number its value, of a string its length in characters, of an
    // array its count of items.
    const double measure = value.isDouble()   ? value.toDouble()
                           : value.isString() ? double(value.toString().toUcs4().size())
                           : value.isArray()  ? double(value.toArray().size())
                                              : 0;
    const char* const bounds[][2] = {
        {"minimum", "maximum"}, {"minLength", "maxLength"}, {"minItems", "maxItems"}};
    const int kind = value.isDouble() ? 0 : value.isString() ? 1 : value.isArray() ? 2 : -1;
    if (kind >= 0) {
        const QJsonValue low = schema.value(QLatin1String(bounds[kind][0]));
        const QJsonValue high = schema.value(QLatin1String(bounds[kind][1]));
        if (low.isDouble() && measure < low.toDouble())
            return at + QStringLiteral(" is under its %1 %2")
                            .arg(QLatin1String(bounds[kind][0]))
                            .arg(low.toDouble());
        if (high.isDouble() && measure > high.toDouble())
            return at + QStringLiteral(" is over its %1 %2")
                            .arg(QLatin1String(bounds[kind][1]))
                            .arg(high.toDouble());
    }
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (int i = 0; i < items.size(); ++i) {
            const QString wrong = check(root, schema.value(QLatin1String("items")).toObject(),
                                        items.at(i), at + QLatin1Char('/') + QString::number(i));
            if (!wrong.isEmpty())
                return wrong;
        }
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        const QJsonObject properties = schema.value(QLatin1String("properties")).toObject();
        for (const QJsonValue& name : schema.value(QLatin1String("required")).toArray()) {
            if (!object.contains(name.toString()))
                return at + QLatin1Char('/') + name.toString() + QStringLiteral(" is missing");
        }
        const QJsonValue more = schema.value(QLatin1String("additionalProperties"));
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString where = at + QLatin1Char('/') + it.key();
            QString wrong;
            if (properties.contains(it.key()))
                wrong = check(root, properties.value(it.key()).toObject(), it.value(), where);
            else if (more.isBool() && !more.toBool())
                wrong = where + QStringLiteral(" is not described");
            else if (more.isObject())
                wrong = check(root, more.toObject(), it.value(), where);
            if (!wrong.isEmpty())
                return wrong;
        }
    }
    return QString();
}

// The document's name of an operation's method: HEAD is held to GET.
inline QString verb(const QByteArray& method)
{
    return method == "HEAD" ? QStringLiteral("get") : QString::fromLatin1(method).toLower();
}

// The operation of `method` on the document's path `described`; empty when it has none.
inline QJsonObject operation(const QJsonObject& root, const QString& described,
                             const QByteArray& method)
{
    return root.value(QLatin1String("paths"))
        .toObject()
        .value(described)
        .toObject()
        .value(verb(method))
        .toObject();
}

} // namespace Detail

// The document as JSON; an empty object when it cannot be read.
inline QJsonObject read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QJsonObject();
    QList<Detail::Line> lines;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (raw.trimmed().isEmpty())
            continue;
        int indent = 0;
        while (indent < raw.size() && raw.at(indent) == QLatin1Char(' '))
            ++indent;
        lines.append({indent, raw.trimmed()});
    }
    int at = 0;
    return Detail::block(lines, at, 0).toObject();
}

inline const QJsonObject& document()
{
    static const QJsonObject root = read(QStringLiteral(TILLOR_SOURCE_DIR "/docs/openapi.yaml"));
    return root;
}

// The document's path that `path` is, its arguments in braces; empty when none is.
inline QString describedPath(const QJsonObject& root, const QString& path)
{
    const QJsonObject paths = root.value(QLatin1String("paths")).toObject();
    for (auto it = paths.begin(); it != paths.end(); ++it) {
        QString pattern = QRegularExpression::escape(it.key());
        pattern.replace(QRegularExpression(QStringLiteral("\\\\\\{[^}]*\\\\\\}")),
                        QStringLiteral(".+"));
        if (QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'))
                .match(path)
                .hasMatch())
            return it.key();
    }
    return QString();
}

// Why the answer does not hold to the document; empty when it does. HEAD is held to GET's
// head. An answer of a path the document does not have (404) is held to nothing.
inline QString mismatch(const QByteArray& method, const QString& path, int status,
                        const QByteArray& contentType, const QByteArray& body)
{
    const QJsonObject& root = document();
    if (root.isEmpty())
        return QStringLiteral("docs/openapi.yaml cannot be read");
    // A browser's preflight is CORS's, not an operation: its refusal is a problem document.
    if (method == "OPTIONS") {
        if (status < 400)
            return QString();
        const QJsonObject problem{
            {QStringLiteral("$ref"), QStringLiteral("#/components/schemas/Problem")}};
        return contentType == "application/problem+json"
                   ? Detail::check(root, problem, QJsonDocument::fromJson(body).object(), QString())
                   : QStringLiteral("a refused preflight is not a problem document");
    }
    const QString described = describedPath(root, path);
    if (described.isEmpty())
        return status == 404 ? QString() : path + QStringLiteral(" is not described");
    const QString verb = Detail::verb(method);
    const QJsonObject operation = Detail::operation(root, described, method);
    if (operation.isEmpty())
        return status == 405 ? QString()
                             : QStringLiteral("%1 %2 is not described").arg(verb, described);
    const QJsonObject responses = operation.value(QLatin1String("responses")).toObject();
    const QString code = QString::number(status);
    const QJsonObject response = Detail::resolve(
        root,
        responses.value(responses.contains(code) ? code : QStringLiteral("default")).toObject());
    if (response.isEmpty())
        return QStringLiteral("%1 %2 does not document %3").arg(verb, described, code);
    const QString mime = QString::fromLatin1(contentType.split(';').first().trimmed());
    const QJsonObject content = response.value(QLatin1String("content")).toObject();
    if (!content.contains(mime))
        return QStringLiteral("%1 %2 %3 is not given as %4").arg(verb, described, code, mime);
    if (method == "HEAD" || !mime.contains(QLatin1String("json")))
        return QString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("the body is not JSON: ") + error.errorString();
    const QJsonValue value = json.isObject() ? QJsonValue(json.object()) : QJsonValue(json.array());
    const QString wrong = Detail::check(
        root, content.value(mime).toObject().value(QLatin1String("schema")).toObject(), value,
        QString());
    return wrong.isEmpty() ? QString()
                           : QStringLiteral("%1 %2 %3: %4").arg(verb, described, code, wrong);
}

// Why a request that the server took (answered 2xx) does not hold to what the operation
// takes: its header and query parameters to their schemas, its JSON body to the body's;
// empty when it does. A server that takes what its document says it refuses is wrong.
inline QString takenMismatch(const QByteArray& method, const QString& path, const QUrlQuery& query,
                             const QList<QPair<QByteArray, QByteArray>>& headers,
                             const QByteArray& body)
{
    const QJsonObject& root = document();
    const QJsonObject operation = Detail::operation(root, describedPath(root, path), method);
    const auto header = [&headers](const QString& name) -> std::optional<QString> {
        for (const auto& h : headers) {
            if (QString::fromLatin1(h.first).compare(name, Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(h.second);
        }
        return std::nullopt;
    };
    for (const QJsonValue& item : operation.value(QLatin1String("parameters")).toArray()) {
        const QJsonObject parameter = Detail::resolve(root, item.toObject());
        const QString name = parameter.value(QLatin1String("name")).toString();
        const QString in = parameter.value(QLatin1String("in")).toString();
        std::optional<QString> text;
        if (in == QLatin1String("header"))
            text = header(name);
        else if (in == QLatin1String("query") && query.hasQueryItem(name))
            text = query.queryItemValue(name, QUrl::FullyDecoded);
        if (!text)
            continue;
        const QJsonObject schema = parameter.value(QLatin1String("schema")).toObject();
        const QString type = Detail::resolve(root, schema).value(QLatin1String("type")).toString();
        QJsonValue value = *text;
        bool number = false;
        const double asNumber = text->toDouble(&number);
        if (number && (type == QLatin1String("integer") || type == QLatin1String("number")))
            value = asNumber;
        const QString wrong = Detail::check(root, schema, value, in + QLatin1Char(' ') + name);
        if (!wrong.isEmpty())
            return QStringLiteral("took a request whose ") + wrong;
    }
    const QString mime =
        header(QStringLiteral("Content-Type")).value_or(QString()).split(QLatin1Char(';')).first();
    const QJsonObject content = operation.value(QLatin1String("requestBody"))
                                    .toObject()
                                    .value(QLatin1String("content"))
                                    .toObject();
    if (body.isEmpty() || !mime.contains(QLatin1String("json")) ||
        !content.contains(mime.trimmed()))
        return QString();
    const QJsonDocument json = QJsonDocument::fromJson(body);
    const QString wrong = Detail::check(
        root, content.value(mime.trimmed()).toObject().value(QLatin1String("schema")).toObject(),
        json.isObject() ? QJsonValue(json.object()) : QJsonValue(json.array()),
        QStringLiteral("body"));
    return wrong.isEmpty() ? QString() : QStringLiteral("took a request whose ") + wrong;
}

} // namespace OpenApi
