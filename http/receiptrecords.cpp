#include "http/receiptrecords.h"

#include "codecs/textencoding.h"
#include "http/httpjson.h"

#include <QJsonArray>
#include <QJsonValue>
#include <cmath>

namespace {

constexpr double MaxPrice = 99999999.99;
constexpr double MaxQuantity = 999999.999;
constexpr int TaxGroups = 8;      // tax groups 1 .. 8 of the device
constexpr int MaxTextLength = 72; // wider than any device line; the device cuts it
constexpr int PaymentKinds[] = {0, 1, 2, 3, 5};
constexpr int MaxClientLines = 6;
// More lines than a shop's receipt holds: a list this long is a client's mistake, and
// its run would hold the device (and every other request) for minutes.
constexpr int MaxItems = 500;
constexpr int MaxComments = 50;

struct Builder
{
    QByteArray file;
    int seq = 0;
    QString error;
    QString pointer;

    ReceiptRecords::Result result() const
    {
        ReceiptRecords::Result r;
        r.error = error;
        r.pointer = pointer;
        if (error.isEmpty())
            r.commandFile = file;
        return r;
    }

    bool fail(const QString& where, const QString& what)
    {
        if (error.isEmpty()) {
            pointer = where;
            error = what;
        }
        return false;
    }

    void line(char key, const QList<QByteArray>& fields)
    {
        seq = seq % 199 + 1;
        file += QByteArray(1, key) + ',' + QByteArray::number(seq) + ",______,_,__;";
        for (const QByteArray& f : fields)
            file += f + ';';
        file += '\n';
    }

    // A member the receipt has no use for is refused: a misspelt one would be dropped
    // silently (a discount not given, at full price).
    bool known(const QJsonObject& object, std::initializer_list<const char*> names,
               const QString& at = QString())
    {
        const QString unknown = HttpJson::unknownMember(object, names, at);
        return unknown.isEmpty() || fail(unknown, QStringLiteral("no such member"));
    }

    bool text(const QJsonValue& value, const QString& where, QByteArray* out, bool required = true)
    {
        if (value.isUndefined() && !required)
            return true;
        if (!value.isString())
            return fail(where, QStringLiteral("a text is expected"));
        const QString s = value.toString();
        if (required && s.trimmed().isEmpty())
            return fail(where, QStringLiteral("the text is empty"));
        if (s.size() > MaxTextLength)
            return fail(where,
                        QStringLiteral("the text is longer than %1 characters").arg(MaxTextLength));
        for (const QChar c : s) {
            if (c == QLatin1Char(';') || c.unicode() < 0x20 || c.unicode() == 0x7f)
                return fail(where, QStringLiteral("the text holds ';' or a control character"));
        }
        *out = TextEncoding::toDevice(s);
        if (TextEncoding::fromDevice(*out) != s)
            return fail(where, QStringLiteral("the text has characters the device cannot print"));
        return true;
    }

    bool number(const QJsonValue& value, const QString& where, double min, double max, int decimals,
                QByteArray* out, bool required = true)
    {
        if (value.isUndefined() && !required)
            return true;
        if (!value.isDouble())
            return fail(where, QStringLiteral("a number is expected"));
        const double v = value.toDouble();
        if (!std::isfinite(v) || v < min || v > max)
            return fail(where, QStringLiteral("the number is outside %1 .. %2").arg(min).arg(max));
        const double scaled = v * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) > 1e-6)
            return fail(where,
                        QStringLiteral("the number has more than %1 decimals").arg(decimals));
        *out = QByteArray::number(v, 'f', decimals);
        return true;
    }
};

} // namespace

namespace ReceiptRecords {

Result toCommandFile(const QJsonObject& receipt)
{
    Builder b;
    b.known(receipt, {"saleNumber", "operator", "items", "comments", "client", "payments"});
    const QJsonValue op = receipt.value(QLatin1String("operator"));
    if (!op.isUndefined() && b.error.isEmpty()) {
        QByteArray number, password;
        if (!op.isObject())
            b.fail(QStringLiteral("/operator"), QStringLiteral("an object is expected"));
        else if (b.known(op.toObject(), {"number", "password"}, QStringLiteral("/operator")) &&
                 b.text(op[QLatin1String("number")], QStringLiteral("/operator/number"), &number) &&
                 b.text(op[QLatin1String("password")], QStringLiteral("/operator/password"),
                        &password))
            // The opening that names its operator; its four further fields stay empty.
            b.line('N', {number, password, QByteArray(), QByteArray(), QByteArray(), QByteArray()});
    }

    const QJsonValue items = receipt.value(QLatin1String("items"));
    if (!items.isArray() || items.toArray().isEmpty())
        b.fail(QStringLiteral("/items"), QStringLiteral("a list of at least one item is expected"));
    else if (items.toArray().size() > MaxItems)
        b.fail(QStringLiteral("/items"),
               QStringLiteral("a receipt has at most %1 items").arg(MaxItems));
    const QJsonArray itemList = items.toArray();
    for (int i = 0; i < itemList.size() && b.error.isEmpty(); ++i) {
        const QString at = QStringLiteral("/items/%1").arg(i);
        if (!itemList.at(i).isObject()) {
            b.fail(at, QStringLiteral("an object is expected"));
            break;
        }
        const QJsonObject item = itemList.at(i).toObject();
        QByteArray text, price, quantity, group, percent, value;
        if (!b.known(item,
                     {"text", "price", "quantity", "taxGroup", "discountPercent", "discountValue"},
                     at) ||
            !b.text(item.value(QLatin1String("text")), at + QStringLiteral("/text"), &text) ||
            !b.number(item.value(QLatin1String("price")), at + QStringLiteral("/price"), 0.01,
                      MaxPrice, 2, &price) ||
            !b.number(item.value(QLatin1String("quantity")), at + QStringLiteral("/quantity"),
                      0.001, MaxQuantity, 3, &quantity) ||
            !b.number(item.value(QLatin1String("taxGroup")), at + QStringLiteral("/taxGroup"), 1,
                      TaxGroups, 0, &group) ||
            !b.number(item.value(QLatin1String("discountPercent")),
                      at + QStringLiteral("/discountPercent"), -99.99, 99.99, 2, &percent, false) ||
            !b.number(item.value(QLatin1String("discountValue")),
                      at + QStringLiteral("/discountValue"), -MaxPrice, MaxPrice, 2, &value, false))
            break;
        if (!percent.isEmpty() && !value.isEmpty()) {
            b.fail(at, QStringLiteral("a percentage or a value discount, not both"));
            break;
        }
        b.line('S', {text, price, quantity, QByteArray(), QByteArray(), group, percent, value});
    }

    const QJsonValue comments = receipt.value(QLatin1String("comments"));
    if (!comments.isUndefined() && (!comments.isArray() || comments.toArray().size() > MaxComments))
        b.fail(QStringLiteral("/comments"),
               QStringLiteral("a list of at most %1 texts is expected").arg(MaxComments));
    const QJsonArray commentList = comments.toArray();
    for (int i = 0; i < commentList.size() && b.error.isEmpty(); ++i) {
        QByteArray text;
        if (b.text(commentList.at(i), QStringLiteral("/comments/%1").arg(i), &text))
            b.line('P', {text});
    }

    const QJsonValue client = receipt.value(QLatin1String("client"));
    if (!client.isUndefined() && (!client.isArray() || client.toArray().size() > MaxClientLines))
        b.fail(QStringLiteral("/client"),
               QStringLiteral("a list of at most %1 texts is expected").arg(MaxClientLines));
    QList<QByteArray> clientLines;
    const QJsonArray clientList = client.toArray();
    for (int i = 0; i < clientList.size() && b.error.isEmpty(); ++i) {
        QByteArray text;
        if (b.text(clientList.at(i), QStringLiteral("/client/%1").arg(i), &text))
            clientLines << text;
    }
    if (!clientLines.isEmpty() && b.error.isEmpty())
        b.line('M', clientLines);

    const QJsonValue payments = receipt.value(QLatin1String("payments"));
    if (!payments.isUndefined() && !payments.isArray())
        b.fail(QStringLiteral("/payments"), QStringLiteral("a list of payments is expected"));
    const QJsonArray paymentList = payments.toArray();
    for (int i = 0; i < paymentList.size() && b.error.isEmpty(); ++i) {
        const QString at = QStringLiteral("/payments/%1").arg(i);
        if (!paymentList.at(i).isObject()) {
            b.fail(at, QStringLiteral("an object is expected"));
            break;
        }
        const QJsonObject payment = paymentList.at(i).toObject();
        QByteArray kind, amount;
        if (!b.known(payment, {"type", "amount"}, at) ||
            !b.number(payment.value(QLatin1String("type")), at + QStringLiteral("/type"), 0, 5, 0,
                      &kind) ||
            !b.number(payment.value(QLatin1String("amount")), at + QStringLiteral("/amount"), 0.01,
                      MaxPrice, 2, &amount))
            break;
        if (!std::count(std::begin(PaymentKinds), std::end(PaymentKinds), kind.toInt())) {
            b.fail(at + QStringLiteral("/type"),
                   QStringLiteral("the payment type is 0, 1, 2, 3 or 5"));
            break;
        }
        b.line('T', {kind, amount});
    }
    if (paymentList.isEmpty() && b.error.isEmpty())
        b.line('T', {}); // the exact total in the device's default payment

    const QJsonValue sale = receipt.value(QLatin1String("saleNumber"));
    if (!sale.isUndefined() && !sale.isString())
        b.fail(QStringLiteral("/saleNumber"), QStringLiteral("a text is expected"));

    return b.result();
}

Result nonFiscalCommandFile(const QJsonObject& receipt)
{
    Builder b;
    b.known(receipt, {"lines"});
    const QJsonValue lines = receipt.value(QLatin1String("lines"));
    // One Y line, one slip: the device takes five texts a line.
    constexpr int PerLine = 5;
    if (b.error.isEmpty() &&
        (!lines.isArray() || lines.toArray().isEmpty() || lines.toArray().size() > PerLine))
        b.fail(QStringLiteral("/lines"),
               QStringLiteral("a list of 1 to %1 texts is expected").arg(PerLine));
    const QJsonArray list = lines.toArray();
    QList<QByteArray> texts;
    for (int i = 0; i < list.size() && b.error.isEmpty(); ++i) {
        QByteArray text;
        if (b.text(list.at(i), QStringLiteral("/lines/%1").arg(i), &text))
            texts << text;
    }
    if (b.error.isEmpty()) {
        while (texts.size() < PerLine)
            texts << QByteArray();
        b.line('Y', texts);
    }
    return b.result();
}

} // namespace ReceiptRecords
