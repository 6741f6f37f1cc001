#include "service/executor.h"

#include "codecs/textencoding.h"
#include "commandfile/recordcode.h"
#include "device/devicelink.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"
#include "service/journalexport.h"
#include "service/receiptrecovery.h"
#include "service/receiptsum.h"

#include <QCoreApplication>

namespace {

constexpr int AttemptsBounded = 3;
constexpr int AttemptsUnbounded = -1;

bool isComment(const CommandRecord& record)
{
    return record.command == RecordCode::Percentage && record.result == Result::Ok;
}

// P and Y print nothing without their first line.
bool lacksFirstTextLine(const CommandRecord& record)
{
    return (record.command == RecordCode::ReceiptText ||
            record.command == RecordCode::NonFiscalText) &&
           (record.data.isEmpty() || record.data.startsWith('\t'));
}

// Why a line's header was refused, for its answer line.
QString headerFaultText(CommandFileParser::HeaderFault fault)
{
    using Fault = CommandFileParser::HeaderFault;
    switch (fault) {
    case Fault::Sequence:
        return QCoreApplication::translate("OutputThread",
                                           "malformed header: SEQ must be a number from 0 to 199");
    case Fault::Form:
    case Fault::None:
        break;
    }
    return QCoreApplication::translate("OutputThread",
                                       "malformed header: write it as CMD,SEQ,______,_,__;");
}

} // namespace

ParserOptions parserOptions(const AppSettings& settings)
{
    ParserOptions options;
    options.deviceModifier = settings.DeviceModifier;
    options.operatorName = settings.OperName;
    options.operatorPassword = settings.OperPass;
    options.maxFileSize = settings.ExecFileMaxSize;
    return options;
}

Executor::Executor(RunChannel& channel, const AppSettings& settings)
    : m_channel(channel), m_settings(settings)
{
}

void Executor::executeRecords(CommandFileParser& parser, Result::Code& runResult)
{
    setOperatorOverride(parser.operatorOverride());
    executeRecords(parser.records(), parser.count(), parser.receiptOpening(),
                   parser.customerLines(), parser.deviceParameters(), runResult);
}

void Executor::executeRecords(QList<CommandRecord>& records, int count, ReceiptOpening& opening,
                              QByteArray& customerLines, const QList<quint32>& deviceParameters,
                              Result::Code& runResult)
{
    m_records = &records;
    m_count = qBound(0, count, int(records.size()));
    m_opening = &opening;
    m_customerLines = &customerLines;
    m_parameters = &deviceParameters;
    m_runResult = &runResult;

    m_lastTotal = -1;
    for (int j = 0; j < m_count; ++j) {
        const CommandRecord& record = records.at(j);
        if (record.command == RecordCode::Total && record.deviceCommand == DeviceCommand::Total)
            m_lastTotal = j;
    }

    m_voidReason.clear();
    bool completed = true;
    for (int j = 0; j < m_count && !m_channel.stopRequested() && runResult == Result::Ok; ++j) {
        if (!executeRecord(j) || m_channel.answerLost()) {
            completed = false;
            break;
        }
    }
    if (!completed || runResult != Result::Ok)
        voidAfterFailure();
}

// A run that failed inside its fiscal receipt must leave nothing of the file registered:
// the receipt is voided instead of closed, and the answer says so. After a stop nothing
// can be sent; the receipt is left for the recovery of the next start.
void Executor::voidAfterFailure()
{
    if (m_channel.stopRequested() || m_channel.receiptLeftForRecovery() ||
        !m_channel.fiscalReceiptOpen())
        return;
    voidRunReceipt(m_channel, m_voidReason);
    // Should the void itself have failed, the end of the run must still not close the
    // receipt: it stays open on the device for the operator or the next recovery.
    m_channel.setFiscalReceiptOpen(false);
}

// One record; false when the loop must end.
bool Executor::executeRecord(int index)
{
    CommandRecord& record = (*m_records)[index];
    record.answer.clear();
    if (record.command == 0)
        return true;
    if (!m_channel.fiscalReceiptOpen())
        m_receiptSum.reset();
    if (record.command == RecordCode::BrokenHeader)
        record.answer = ' ' + TextEncoding::toDevice(
                                  headerFaultText(CommandFileParser::headerFault(record.line)));

    if (record.result == Result::Ok && RecordCode::isNotExecuted(record.command)) {
        record.result = Result::NotPassed;
    } else if (record.result == Result::Ok && lacksFirstTextLine(record)) {
        // The host's own mistake: refused before a receipt is opened for it.
        record.result = Result::ValueOutOfRange;
    } else if (record.result == Result::Ok) {
        const Result::Code opened = prepareReceipt(index);
        if (opened == Result::UserBreak) {
            if (m_channel.stopRequested())
                return false;
            // The operator left a receipt that is not this run's open: the record that
            // needed a receipt is answered with the failure, so the host learns why
            // nothing was printed.
            record.result = Result::UserBreak;
            record.answer = TextEncoding::toDevice(
                m_channel.link().resultText(Result::UserBreak, false) + QStringLiteral(": ") +
                QCoreApplication::translate("OutputThread",
                                            "A fiscal receipt is open on the device"));
            m_channel.writeAnswerLine(record);
            return false;
        }
        const int lastCommand = m_channel.lastCommand();
        // A device that went away, or a paper wait given up, tells nothing of the opening:
        // the record says so.
        if (opened == Result::PortRemoved || opened == Result::PaperOut) {
            record.result = opened;
        } else if (!m_channel.fiscalReceiptOpen() && !m_channel.nonFiscalReceiptOpen() &&
                   (lastCommand == DeviceCommand::OpenFiscalReceipt ||
                    lastCommand == DeviceCommand::OpenFiscalReceipt55)) {
            writeFailedToOpenBon(opened);
            return false;
        } else if (opened != Result::Ok) {
            record.result = Result::ReceiptOpenFailed;
        } else {
            joinComment(index);
            record.result = carryOut(record, index);
            if (record.result == Result::Ok && m_channel.fiscalReceiptOpen())
                record.result = countInReceipt(record);
            // A total that failed does not close its receipt: the run has failed.
            if (record.result == Result::Ok && index == m_lastTotal) {
                closeAfterTotal(record, index);
                return record.result == Result::Ok;
            }
            if (record.result == Result::Ok)
                afterRecord(index);
        }
    }

    if (record.result == Result::PaperOut)
        record.answer +=
            TextEncoding::toDevice(QLatin1Char(' ') + paperGivenUpText(m_settings.PaperWaitTime));
    if (!record.special)
        m_channel.writeAnswerLine(record);
    return record.result == Result::Ok;
}

// The closing after the file's last total decides the total's line: a receipt that the
// closing left open is not registered, so the total fails and the receipt is voided. A
// closing refused because no receipt is open any more (a repeat whose first sending was
// carried out, or a device that closes on its total) left the receipt registered: the
// total's line then shows the total's own status, not the refusal's error. A closing that
// got no answer at all tells neither.
void Executor::closeAfterTotal(CommandRecord& record, int index)
{
    const QByteArray totalStatus = m_channel.lastStatus();
    const bool fiscal = m_channel.fiscalReceiptOpen();
    const Result::Code closed = afterRecord(index);
    // Without an answer nothing is known of the receipt: the line stays as it was.
    const bool failed = fiscal && closed != Result::Ok && !m_channel.lastStatus().isEmpty();
    if (failed && m_channel.fiscalReceiptOpen()) {
        record.result = closed;
        m_voidReason = QCoreApplication::translate("OutputThread",
                                                   "the device did not close it (%1)")
                           .arg(m_channel.link().resultText(quint16(closed), false).trimmed());
    }
    if (failed && !m_channel.fiscalReceiptOpen())
        m_channel.writeAnswerLine(record, totalStatus);
    else
        m_channel.writeAnswerLine(record);
}

Result::Code Executor::prepareReceipt(int index)
{
    if (m_channel.fiscalReceiptOpen())
        return Result::Ok;
    const quint8 code = m_records->at(index).command;
    if (RecordCode::isSale(code) ||
        (code == RecordCode::ReceiptText && !m_channel.nonFiscalReceiptOpen()))
        return openFiscalReceipt(false, false);
    return Result::Ok;
}

Result::Code Executor::openFiscalReceipt(bool withR, bool withC)
{
    const OperatorOverride& override = m_override;
    const bool overridden = !override.name.isEmpty() && !override.password.isEmpty();
    const QByteArray name =
        TextEncoding::toDevice(overridden ? override.name : m_settings.OperName);
    const QByteArray password =
        TextEncoding::toDevice(overridden ? override.password : m_settings.OperPass);
    m_opening->operatorName = name;

    const bool online = m_settings.DeviceModifier == 2;
    QByteArray data = name + ',' + password + ',';
    data += online ? m_opening->saleNumber : QByteArray("00001");
    if (online && withR)
        data += '\t' + m_opening->openDataR;
    else if (online && withC)
        data += '\t' + m_opening->openDataC;

    const int command = m_opening->useCommand55 ? DeviceCommand::OpenFiscalReceipt55
                                                : DeviceCommand::OpenFiscalReceipt;
    return sendRepeated(command, data, AttemptsUnbounded);
}

Result::Code Executor::openNonFiscalReceipt()
{
    return sendRepeated(DeviceCommand::OpenNonFiscalReceipt, QByteArray(), AttemptsUnbounded);
}

Result::Code Executor::afterRecord(int index)
{
    if (*m_runResult != Result::Ok || (index != m_lastTotal && index != -1))
        return Result::Ok;
    Result::Code result = Result::Ok;
    if (m_channel.fiscalReceiptOpen())
        result = m_channel.closeFiscalReceipt();
    if (m_channel.nonFiscalReceiptOpen())
        result = m_channel.closeNonFiscalReceipt();
    return result;
}

// A comment record right after a sale (or after the subtotal form of a total) travels
// with it; the comment is later answered on its own without an exchange.
void Executor::joinComment(int index)
{
    if (index + 1 >= m_count)
        return;
    CommandRecord& record = (*m_records)[index];
    const CommandRecord& next = m_records->at(index + 1);
    if (!isComment(next))
        return;
    if (RecordCode::isSale(record.command)) {
        record.data += ',' + next.data;
    } else if (record.command == RecordCode::Total &&
               record.deviceCommand == DeviceCommand::Subtotal) {
        record.data.replace("01", "11");
        record.data += ',' + next.data;
    }
}

Result::Code Executor::carryOut(CommandRecord& record, int index)
{
    switch (record.command) {
    case RecordCode::OpeningWithC:
    case RecordCode::OpeningWithR: {
        const Result::Code result = openFiscalReceipt(record.command == RecordCode::OpeningWithR,
                                                      record.command == RecordCode::OpeningWithC);
        if (result != Result::Ok)
            *m_runResult = result;
        return result;
    }
    case RecordCode::CustomerLines:
        return Result::Ok;
    case RecordCode::OpeningBounded:
        return sendRepeated(record.deviceCommand, record.data, AttemptsBounded);
    case RecordCode::Opening:
        return sendRepeated(record.deviceCommand, record.data, AttemptsUnbounded);
    case RecordCode::ReceiptText:
        return sendLines(m_channel.fiscalReceiptOpen() ? DeviceCommand::FiscalText
                                                       : DeviceCommand::NonFiscalText,
                         record.data);
    case RecordCode::Total:
        return procedureTotal(record);
    case RecordCode::NonFiscalBlock:
        return procedureTextBlock(record);
    case RecordCode::Keyword:
        return procedureKeyword(record);
    case RecordCode::NonFiscalText: {
        record.result = openNonFiscalReceipt();
        if (record.result != Result::Ok)
            return Result::CommError;
        return sendLines(DeviceCommand::NonFiscalText, record.data);
    }
    case RecordCode::Journal:
        return exportJournal(m_channel, m_settings, *m_records, index);
    default:
        break;
    }
    if (RecordCode::carriesAnswer(record.command)) {
        const Result::Code result = m_channel.sendCommand(record.deviceCommand, record.data);
        record.answer = m_channel.lastAnswer();
        return result;
    }
    if (record.special)
        return procedureListing(record);
    if (record.command == RecordCode::Percentage || record.command == RecordCode::OperatorOverride)
        return Result::Ok;
    return m_channel.sendCommand(record.deviceCommand, record.data);
}

// Sends until the receipt recovery is done, or `attempts` sendings were made (a
// negative bound: no bound).
Result::Code Executor::sendRepeated(int command, const QByteArray& data, int attempts)
{
    Result::Code result = Result::Ok;
    for (int attempt = 0; attempts < 0 || attempt < attempts; ++attempt) {
        result = m_channel.sendCommand(command, data);
        if (recoverReceipt(m_channel, result))
            break;
    }
    return result;
}

// Up to five TAB-separated text lines, empty ones skipped, stopping at the first
// failure (a record without a first line never comes here).
Result::Code Executor::sendLines(int deviceCommand, const QByteArray& data)
{
    const QList<QByteArray> lines = data.split('\t');
    Result::Code result = Result::Ok;
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        result = m_channel.sendCommand(deviceCommand, line);
        if (result != Result::Ok)
            break;
    }
    return result;
}

// What the sales of the open receipt add up to, for the check at its total. A sale's own
// answer already shows a retry that the device carried out twice: the receipt is failed,
// and so voided, for the host to send once more.
Result::Code Executor::countInReceipt(const CommandRecord& record)
{
    if (record.deviceCommand == DeviceCommand::Subtotal)
        m_receiptSum.addSubtotal(record.data);
    if (!RecordCode::isSale(record.command))
        return Result::Ok;
    m_receiptSum.addSale(record.deviceCommand, record.data);
    const QByteArray answer = m_channel.lastAnswer();
    if (m_receiptSum.checkSaleAnswer(answer) != ReceiptSum::Check::Repeated)
        return Result::Ok;
    const int counted = answer.left(answer.indexOf(',')).toInt();
    if (counted > m_receiptSum.salesSent())
        m_voidReason =
            QCoreApplication::translate(
                "OutputThread", "the device registered a sale twice (it counts %1 sales, the sales "
                                "sent %2)")
                .arg(counted)
                .arg(m_receiptSum.salesSent());
    else
        m_voidReason = doubledSaleText(answer.mid(answer.indexOf(',') + 1));
    return Result::OperationFailed;
}

// Why a receipt whose device sum `deviceSum` the sales sent explain only twice is voided.
QString Executor::doubledSaleText(const QByteArray& deviceSum) const
{
    return QCoreApplication::translate("OutputThread", "the device registered a sale twice (its "
                                                       "total %1, the sales sent %2)")
        .arg(QString::fromLatin1(deviceSum),
             QString::fromLatin1(ReceiptSum::amountText(m_receiptSum.sentCents())));
}

Result::Code Executor::procedureTotal(CommandRecord& record)
{
    Result::Code result = m_channel.sendCommand(record.deviceCommand, record.data);
    if (result == Result::Ok && record.deviceCommand == DeviceCommand::Total &&
        m_channel.fiscalReceiptOpen())
        result = checkTotal(record.data);
    if (result == Result::Ok && !m_customerLines->isEmpty())
        result = m_channel.sendCommand(DeviceCommand::CustomerLines, *m_customerLines);
    m_customerLines->clear();
    *m_opening = ReceiptOpening();
    return result;
}

// A device that lost its answer to a sale and was then switched off forgets the frame
// it carried out, so the link's identical retry registers the sale again; the same for a
// total registers its payment again. Its total shows either: such a receipt is failed,
// and so voided, for the host to send once more.
Result::Code Executor::checkTotal(const QByteArray& data)
{
    const ReceiptSum::Check check = m_receiptSum.addTotal(data, m_channel.lastAnswer());
    m_registeredTotal.reset();
    if (check != ReceiptSum::Check::Unknown)
        m_registeredTotal = m_receiptSum.deviceCents();
    const QByteArray deviceSum = ReceiptSum::amountText(m_receiptSum.deviceCents());
    if (check == ReceiptSum::Check::Repeated)
        m_voidReason = doubledSaleText(deviceSum);
    else if (check == ReceiptSum::Check::PaymentRepeated)
        m_voidReason =
            QCoreApplication::translate("OutputThread", "the device registered a payment twice "
                                                        "(its total %1, the sales sent %2)")
                .arg(QString::fromLatin1(deviceSum),
                     QString::fromLatin1(ReceiptSum::amountText(m_receiptSum.sentCents())));
    else
        return Result::Ok;
    return Result::OperationFailed;
}

Result::Code Executor::procedureTextBlock(CommandRecord& record)
{
    QByteArray rest = record.data;
    QByteArray fields[5];
    for (QByteArray& field : fields)
        CommandFileParser::takeField(rest, field, ';');

    Result::Code result =
        sendRepeated(DeviceCommand::OpenNonFiscalReceipt, 'L' + fields[0], AttemptsBounded);
    if (m_channel.nonFiscalReceiptOpen() && result == Result::Ok) {
        for (int i = 1; i < 5; ++i) {
            if (m_channel.sendCommand(DeviceCommand::NonFiscalText, fields[i]) != Result::Ok)
                break;
        }
    }
    return m_channel.closeNonFiscalReceipt();
}

Result::Code Executor::procedureKeyword(CommandRecord& record)
{
    switch (record.deviceCommand) {
    case 61:
    case 62:
    case 79:
    case 84:
    case 94:
    case 103:
    case 113: {
        const Result::Code result = m_channel.sendCommand(record.deviceCommand, record.data);
        record.answer = m_channel.lastAnswer();
        return result;
    }
    case 69: {
        const bool withAnswer = record.data.endsWith('R');
        if (withAnswer)
            record.data.chop(1);
        const Result::Code result = m_channel.sendCommand(record.deviceCommand, record.data);
        if (withAnswer)
            record.answer = m_channel.lastAnswer();
        return result;
    }
    case 116: {
        const Result::Code result = m_channel.sendCommand(record.deviceCommand, record.data);
        const QByteArray answer = m_channel.lastAnswer();
        record.answer = answer.mid(answer.lastIndexOf(',') + 1);
        return result;
    }
    default:
        return Result::SyntaxError;
    }
}

void Executor::writeFailedToOpenBon(Result::Code result)
{
    const QByteArray status = m_channel.lastStatus();
    QString text = QCoreApplication::translate("OutputThread", "Failed to open bon");
    if (StatusBit::errorCode(status) == StatusBit::IncorrectPasswordCode)
        text += QStringLiteral(": ") +
                QCoreApplication::translate("OutputThread", "Incorrect Password");
    else if (StatusBit::isSet(status, StatusBit::ForbiddenCommand))
        text += QStringLiteral(": ") + m_channel.link().resultText(quint16(result), true);

    CommandRecord failure;
    failure.deviceCommand = m_channel.lastCommand();
    failure.result = Result::FailedToOpenBon;
    failure.line = TextEncoding::toDevice(text);
    m_channel.writeAnswerLine(failure);
}

quint32 Executor::deviceParameter(int position) const
{
    return position >= 0 && position < m_parameters->size() ? m_parameters->at(position) : 0;
}
