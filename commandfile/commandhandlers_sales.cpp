// Sales, totals, percentages and article programming.
#include "commandfile/commandfileparser.h"
#include "commandfile/commandhandlers.h"
#include "commandfile/recordcode.h"

#include "protocol/resultcode.h"

#include <QString>

using H = CommandHandlers;

namespace {

constexpr float maxPercentage = 100.0f;

QByteArray point(const QByteArray& field)
{
    return CommandFileParser::commaToPoint(field);
}

QByteArray tax(const QByteArray& field)
{
    return CommandFileParser::taxGroupChar(field);
}

// Only the online device (variant 2) carries the host's sale number.
// The field after the item's own ones, when present.
void keepSaleNumber(HandlerContext& p)
{
    constexpr int onlineVariant = 2;
    QByteArray number;
    if (H::deviceModifier(p) == onlineVariant && H::nextField(p, number))
        p.receiptOpening().saleNumber = number;
}

// The quantity when given, then a percentage or else an amount discount when set.
void appendQuantityAndDiscount(QByteArray& data, const QByteArray& quantity,
                               const QByteArray& percent, const QByteArray& amount)
{
    if (!quantity.isEmpty())
        data += '*' + point(quantity);
    if (H::isSet(percent))
        data += ',' + percent;
    else if (H::isSet(amount))
        data += '$' + amount;
}

// A percentage as the device wants it: two decimals, negative for a surcharge sign 1.
bool percentageText(const QByteArray& signField, const QByteArray& valueField, QByteArray* text)
{
    const float value = point(valueField).toFloat();
    if (!(value >= 0.0f && value <= maxPercentage))
        return false;
    const bool negative = signField == "1" && value != 0.0f;
    *text = QByteArray::number(negative ? -value : value, 'f', 2);
    return true;
}

} // namespace

void CommandHandlers::keyC(HandlerContext& p)
{
    begin(p, RecordCode::Percentage, 0);
    QByteArray f[2];
    if (!requireFields(p, f, 1, Result::SyntaxError))
        return;
    struct Keyword
    {
        const char* name;
        int deviceCommand; // 0: accepted, nothing to do
    };
    constexpr Keyword keywords[] = {
        {"DATE", 0x3D}, {"FP", 0x5E}, {"DFO", 0}, {"DOSN", 0}, {"DOBN", 0},
    };
    CommandRecord& r = work(p);
    if (f[0] == "0" || f[0] == "1") {
        if (!requireFields(p, &f[1], 1, Result::SyntaxError))
            return;
        if (!percentageText(f[0], f[1], &r.data))
            fail(p, Result::ValueOutOfRange);
        return;
    }
    for (const Keyword& k : keywords) {
        if (f[0] != k.name)
            continue;
        if (k.deviceCommand == 0) {
            // Nothing to send, and nothing to join to the sale before it.
            begin(p, RecordCode::Nothing, 0);
            return;
        }
        if (!requireFields(p, &f[1], 1, Result::SyntaxError))
            return;
        begin(p, RecordCode::PlainCommand, k.deviceCommand);
        r.data = f[1];
        return;
    }
    fail(p, Result::UnknownCommand);
}

void CommandHandlers::keyE(HandlerContext& p)
{
    begin(p, RecordCode::ArticleSale, 0x8A);
    QByteArray f[9];
    if (!requireFields(p, f, 6, Result::SyntaxError))
        return;
    const int more = optionalFields(p, &f[6], 3);
    bool negative = false;
    if (more >= 1 && !takeSign(p, f[6], &negative))
        return;
    if (more == 3)
        keepSaleNumber(p);
    QByteArray& data = work(p).data;
    data = (negative ? "-" : "") + f[5] + '@' + point(f[1]);
    appendQuantityAndDiscount(data, f[2], f[7], f[8]);
}

void CommandHandlers::keyG(HandlerContext& p)
{
    begin(p, 'G', 0x6B);
    QByteArray f[7];
    if (!requireFields(p, f, 7, Result::SyntaxError))
        return;
    if (f[2].isEmpty())
        f[2] = "1";
    if (f[5].isEmpty())
        f[5] = "1";
    QByteArray& data = work(p).data;
    data = 'P' + tax(f[2]) + f[0] + ',' + point(f[3]) + ',' + f[1] + '\n';
    constexpr int earlierModel = 1;
    if (deviceModifier(p) == earlierModel) {
        // The earlier model takes the tax group as a number offset by 50.
        constexpr int groupOffset = 50;
        const int group = ((toInt(f[2]) & 0xFF) + groupOffset) & 0xFF;
        data += "0," + QByteArray::number(group);
        return;
    }
    QByteArray name = f[4];
    name.replace('\n', ' ').replace(',', '.');
    data += name + ',' + f[5];
    if (!f[6].isEmpty())
        data += ",1," + point(f[6]);
}

void CommandHandlers::keyQ(HandlerContext& p)
{
    begin(p, 'Q', 0x83);
    QByteArray f[5];
    if (!requireFields(p, f, 5, Result::SyntaxError))
        return;
    if (f[2].isEmpty())
        f[2] = "1";
    if (f[4].isEmpty())
        f[4] = "9";
    work(p).data = 'P' + f[0] + ',' + f[1] + '\n' + tax(f[2]) + ',' + point(f[3]) + ',' + f[4];
}

void CommandHandlers::keyR(HandlerContext& p)
{
    begin(p, RecordCode::CodeSale, 0x3A);
    QByteArray f[6];
    if (!requireFields(p, f, 3, Result::SyntaxError))
        return;
    bool negative = false;
    if (!takeSign(p, f[2], &negative))
        return;
    const bool withF4 = optionalFields(p, &f[3], 1) == 1;
    if (withF4) {
        if (!requireFields(p, &f[4], 2, Result::SyntaxError))
            return;
        keepSaleNumber(p);
    }
    QByteArray& data = work(p).data;
    data = (negative ? "-" : "") + f[0] + '*' + point(f[1]);
    const QByteArray department = f[4].isEmpty() ? QByteArray() : '@' + f[4];
    if (isSet(f[3]))
        data += ',' + f[3] + department;
    else if (isSet(f[5]))
        data += department + '$' + f[5];
    else
        data += department;
}

void CommandHandlers::keyS(HandlerContext& p)
{
    begin(p, RecordCode::TextSale, 0x34);
    QByteArray f[8];
    if (!requireFields(p, f, 8, Result::ValueOutOfRange))
        return;
    keepSaleNumber(p);
    QByteArray& data = work(p).data;
    data = f[0] + '\t' + tax(f[5]) + point(f[1]);
    appendQuantityAndDiscount(data, f[2], f[6], f[7]);
}

void CommandHandlers::keyT(HandlerContext& p)
{
    begin(p, RecordCode::Total, 0x35);
    QByteArray f[3];
    CommandRecord& r = work(p);
    if (!nextField(p, f[0])) {
        r.data = "\t";
        return;
    }
    if (!nextField(p, f[1])) {
        fail(p, Result::ValueOutOfRange);
        return;
    }
    nextField(p, f[2]);
    // Payment kinds by the first byte of F1, '0' first; Z is the subtotal.
    constexpr char kinds[] = {'P', 'N', 'C', 'D', 'Z', 'B'};
    const int k = f[0].isEmpty() ? -1 : f[0].at(0) - '0';
    if (k < 0 || k >= int(sizeof kinds)) {
        fail(p, Result::ValueOutOfRange);
        return;
    }
    if (kinds[k] == 'Z') {
        r.deviceCommand = 0x33;
        r.data = "01";
        return;
    }
    r.data = '\t' + QByteArray(1, kinds[k]) + point(f[1]);
}

void CommandHandlers::keyW(HandlerContext& p)
{
    begin(p, RecordCode::ItemSale, 0x31);
    QByteArray f[6];
    if (!requireFields(p, f, 6, Result::ValueOutOfRange))
        return;
    keepSaleNumber(p);
    QByteArray& data = work(p).data;
    data = f[0] + '\t' + tax(f[5]) + point(f[1]) + '*' + point(f[2]);
    if (isSet(point(f[3])))
        data += ',' + point(f[3]);
    else if (isSet(point(f[4])))
        data += ",$" + point(f[4]);
}
