#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <initializer_list>
#include <optional>

// The JSON bodies of the HTTP interface, read strictly: an object whose members each
// appear once. QJsonDocument alone would keep the last of two equal members, and a
// client's mistake would pass unseen.
namespace HttpJson {

struct Body
{
    QJsonObject object;
    QString error;   // empty when the body is a JSON object without repeated members
    QString pointer; // the repeated member, as a JSON pointer
    int offset = -1; // where the body stops parsing
};

Body parseObject(const QByteArray& body);

// The JSON pointer of the first member of `object` that `known` does not name, under
// `at`; empty when there is none.
QString unknownMember(const QJsonObject& object, std::initializer_list<const char*> known,
                      const QString& at = QString());

// A JSON pointer segment for `key` ("~" and "/" escaped).
QString pointerSegment(const QString& key);

} // namespace HttpJson
