#include "service/executor.h"

#include "commandfile/recordcode.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "service/listings.h"
#include "service/receiptrecovery.h"

namespace {

// Positions of the device parameter list that give the counts inside listing 153.
constexpr int ParameterDepartments = 3;
constexpr int ParameterOperators = 15;

QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

// A count written after the listing's first byte ("R5" -> 5).
int countAfterFirstByte(const QByteArray& data)
{
    return data.mid(1).toInt();
}

} // namespace

Result::Code Executor::procedureListing(CommandRecord& record)
{
    switch (record.command) {
    case RecordCode::ListOperators:
        return listCounted(record, QByteArray(), false);
    case RecordCode::ListDepartments:
        return listPassNumbered(record, QByteArray());
    case RecordCode::ListArticles:
        return listEntries(record);
    case RecordCode::ListPayments:
        return listPositions(record);
    case RecordCode::ListSequence:
        return listSequence(record);
    case RecordCode::CheckReceiptNumber:
        return checkReceiptNumber(record);
    default:
        return Result::Ok;
    }
}

// One exchange per entry 1..n, data = first byte and the entry number.
Result::Code Executor::listCounted(CommandRecord& record, const QByteArray& prefix, bool inSequence)
{
    const int n = countAfterFirstByte(record.data);
    const QByteArray kind = record.data.left(1);
    for (int i = 1; i <= n; ++i) {
        record.data = kind + number(i);
        const Result::Code result = m_channel.sendCommand(record.deviceCommand, record.data);
        if (result != Result::Ok)
            return result;
        QByteArray answer = m_channel.lastAnswer();
        formatListingAnswer(RecordCode::ListOperators, answer, inSequence);
        record.answer = prefix + answer;
        m_channel.writeAnswerLine(record);
    }
    return Result::Ok;
}

// Passes 31, 32, ... and 30 for the last one; each answer is numbered by its pass unless
// `prefix` is given.
Result::Code Executor::listPassNumbered(CommandRecord& record, const QByteArray& prefix)
{
    const int n = countAfterFirstByte(record.data);
    for (int c = 0; c < n; ++c) {
        record.data = c == n - 1 ? QByteArray("30") : number(31 + c);
        const Result::Code result = m_channel.sendCommand(record.deviceCommand, record.data);
        if (result != Result::Ok)
            return result;
        const QByteArray head = prefix.isEmpty() ? number(c + 1) : prefix;
        record.answer = dropZeroFields(head + ',' + m_channel.lastAnswer());
        m_channel.writeAnswerLine(record);
    }
    return Result::Ok;
}

// First entry, then next entries until the device has no further one (205).
Result::Code Executor::listEntries(CommandRecord& record)
{
    QByteArray data("F0");
    for (;;) {
        const Result::Code result = m_channel.sendCommand(record.deviceCommand, data);
        if (result == Result::NotPassed)
            return Result::Ok;
        if (result != Result::Ok)
            return result;
        QByteArray answer = m_channel.lastAnswer();
        formatListingAnswer(RecordCode::ListArticles, answer, false);
        record.answer = answer;
        m_channel.writeAnswerLine(record);
        data = "N";
    }
}

Result::Code Executor::listPositions(CommandRecord& record)
{
    const int n = record.data.toInt();
    for (int i = 1; i <= n; ++i) {
        record.data = number(i);
        const Result::Code result = m_channel.sendCommand(record.deviceCommand, record.data);
        if (result != Result::Ok)
            return result;
        QByteArray answer = m_channel.lastAnswer();
        formatListingAnswer(RecordCode::ListPayments, answer, false);
        record.answer = number(i) + ',' + answer;
        m_channel.writeAnswerLine(record);
    }
    return Result::Ok;
}

Result::Code Executor::listSequence(CommandRecord& record)
{
    auto plainStep = [&](const char* step) {
        record.command = RecordCode::ListSequence;
        record.deviceCommand = DeviceCommand::SequenceRead;
        record.data = step;
        const Result::Code result = m_channel.sendCommand(record.deviceCommand, record.data);
        if (result == Result::Ok) {
            record.answer = record.data + ',' + m_channel.lastAnswer();
            m_channel.writeAnswerLine(record);
        }
        return result;
    };

    Result::Code result = Result::Ok;
    for (const char* step : {"1", "2"}) {
        if ((result = plainStep(step)) != Result::Ok)
            return result;
    }
    record.command = RecordCode::ListDepartments;
    record.deviceCommand = DeviceCommand::SequenceRead;
    record.data = 'R' + number(deviceParameter(ParameterDepartments));
    if ((result = listPassNumbered(record, "3")) != Result::Ok)
        return result;
    for (const char* step : {"4", "5", "6"}) {
        if ((result = plainStep(step)) != Result::Ok)
            return result;
    }
    record.command = RecordCode::ListOperators;
    record.deviceCommand = DeviceCommand::Operators;
    record.data = 'R' + number(deviceParameter(ParameterOperators));
    if ((result = listCounted(record, "7,", true)) != Result::Ok)
        return result;
    return plainStep("8");
}

// Whether the host's last receipt (its UNP in `data`) reached the device, and whether it
// still counts.
Result::Code Executor::checkReceiptNumber(CommandRecord& record)
{
    record.special = 0;
    qint64 receipt = 0;
    QByteArray unp;
    Result::Code result = readReceiptRecord(QByteArray(), receipt, unp);
    while (result == Result::Ok && unp.isEmpty() && receipt > 1)
        result = readReceiptRecord(number(receipt - 1), receipt, unp);
    if (result != Result::Ok)
        return result;

    if (unp != record.data) {
        record.answer = "Last_Receipt_Different_UNP:" + unp;
        return Result::Ok;
    }
    record.command = RecordCode::Keyword;
    double amount = 0;
    result = readReceiptAmount(number(receipt - 1), amount);
    if (result != Result::Ok)
        return result;
    record.answer = amount != 0 ? "Already_Issued" : "Already_Voided";
    return Result::Ok;
}

Result::Code Executor::readReceiptRecord(const QByteArray& data, qint64& number, QByteArray& unp)
{
    Result::Code result = m_channel.sendCommand(DeviceCommand::ReceiptRecord, data);
    if (result == Result::Ok) {
        const QList<QByteArray> fields = m_channel.lastAnswer().split('\t');
        bool isNumber = false;
        const qint64 receipt =
            fields.first().startsWith('P') ? fields.first().mid(1).toLongLong(&isNumber) : 0;
        if (fields.size() < 7 || !isNumber) {
            result = Result::ParseError;
        } else {
            number = receipt;
            unp = fields.at(6);
        }
    }
    if (result != Result::Ok)
        *m_runResult = result;
    return result;
}

Result::Code Executor::readReceiptAmount(const QByteArray& data, double& amount)
{
    Result::Code result = m_channel.sendCommand(DeviceCommand::ReceiptAmount, data);
    if (result == Result::Ok && !receiptAmountFromAnswer(m_channel.lastAnswer(), &amount))
        result = Result::ParseError;
    if (result != Result::Ok)
        *m_runResult = result;
    return result;
}
