// Receipt openings and the customer lines printed after a total.
#include "commandfile/commandfileparser.h"
#include "commandfile/commandhandlers.h"
#include "commandfile/recordcode.h"

#include "codecs/textencoding.h"
#include "protocol/resultcode.h"

using H = CommandHandlers;

namespace {

constexpr int openReceipt = 0x30;
constexpr int openReceiptWith55 = 0x37;

int openingCommand(const HandlerContext& p)
{
    return p.receiptOpening().useCommand55 ? openReceiptWith55 : openReceipt;
}

} // namespace

void CommandHandlers::key37(HandlerContext& p)
{
    // Only a choice for the openings that follow; the line itself sends nothing.
    QByteArray f1;
    if (nextField(p, f1))
        p.receiptOpening().useCommand55 = toInt(f1) != 0;
}

void CommandHandlers::keyM(HandlerContext& p)
{
    begin(p, RecordCode::CustomerLines, 0);
    QByteArray f[7];
    optionalFields(p, f, 7);
    p.customerLines() = joinNonEmpty(f, 6);
}

void CommandHandlers::keyN(HandlerContext& p)
{
    begin(p, RecordCode::OpeningBounded, openingCommand(p));
    QByteArray f[6];
    if (!requireFields(p, f, 6, Result::SyntaxError))
        return;
    const OperatorOverride& override = p.operatorOverride();
    if (f[0].isEmpty()) {
        f[0] = TextEncoding::toDevice(override.name.isEmpty() ? p.options().operatorName
                                                              : override.name);
    }
    if (f[1].isEmpty()) {
        f[1] = TextEncoding::toDevice(override.password.isEmpty() ? p.options().operatorPassword
                                                                  : override.password);
    }
    work(p).data = f[0] + ',' + f[1] + ",0001,T" + f[2] + '\t' + f[3] + '\t' + f[4] + '\t' + f[5];
}

void CommandHandlers::keyO(HandlerContext& p)
{
    begin(p, RecordCode::Opening, openReceipt);
    const OperatorOverride& override = p.operatorOverride();
    const bool overridden = !override.name.isEmpty() && !override.password.isEmpty();
    const QString& name = overridden ? override.name : p.options().operatorName;
    const QString& password = overridden ? override.password : p.options().operatorPassword;
    QByteArray f[2];
    optionalFields(p, f, 2);
    if (f[0].isEmpty())
        f[0] = "0";
    QByteArray& data = work(p).data;
    data = TextEncoding::toDevice(name) + ',' + TextEncoding::toDevice(password) + ',' + f[0];
    if (!f[1].isEmpty())
        data += ',' + f[1];
}

void CommandHandlers::keyLowerC(HandlerContext& p)
{
    begin(p, RecordCode::OpeningWithC, openingCommand(p));
    QByteArray f[11];
    if (!requireFields(p, f, 6, Result::SyntaxError))
        return;
    optionalFields(p, &f[6], 5);
    p.receiptOpening().openDataC = 'C' + f[4] + ',' + f[0] + ',' + f[1] + ',' + f[2] + '\t' + f[3];
    p.customerLines() = joinNonEmpty(&f[5], 6);
}

void CommandHandlers::keyLowerR(HandlerContext& p)
{
    begin(p, RecordCode::OpeningWithR, openingCommand(p));
    QByteArray f[4];
    if (!requireFields(p, f, 4, Result::SyntaxError))
        return;
    p.receiptOpening().openDataR = 'R' + f[0] + ',' + f[1] + ',' + f[2] + '\t' + f[3];
}
