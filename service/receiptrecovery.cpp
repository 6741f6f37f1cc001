#include "service/receiptrecovery.h"

#include "codecs/textencoding.h"
#include "device/devicelink.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"

#include <QCoreApplication>

namespace {

// Header of the line that answers a voided receipt: the host's own key for a void.
const QByteArray VoidedLineHeader = "V,1,______,_,__;";

// Time the device gets to settle before the caller repeats its command.
constexpr int SettleMs = 500;

void updateReceiptFlags(DeviceChannel& channel)
{
    const QByteArray status = channel.lastStatus();
    channel.setFiscalReceiptOpen(StatusBit::isSet(status, StatusBit::FiscalReceiptOpen));
    channel.setNonFiscalReceiptOpen(StatusBit::isSet(status, StatusBit::NonFiscalReceiptOpen));
}

} // namespace

bool recoverReceipt(DeviceChannel& channel, Result::Code& result)
{
    if (result == Result::CommError)
        return false;
    if (channel.stopRequested())
        return true;

    updateReceiptFlags(channel);
    if (result == Result::Ok)
        return !StatusBit::isSet(channel.lastStatus(), StatusBit::GeneralError);
    // A paper wait that was given up read the device's state itself: the run fails, and
    // voids what it finds open, without asking anybody.
    if (result == Result::PaperOut)
        return true;

    if (channel.fiscalReceiptOpen()) {
        const int command = channel.lastCommand();
        if ((command == DeviceCommand::OpenFiscalReceipt ||
             command == DeviceCommand::OpenFiscalReceipt55) &&
            channel.receiptOpenedByRun()) {
            // A repeat of the run's own opening, refused because its first sending was
            // carried out: the receipt is open as the run asked.
            result = Result::Ok;
            return true;
        }
        const OperatorQuestion::Choice choice =
            channel.stopAndWait(OperatorQuestion::OpenFiscalReceipt);
        if (choice == OperatorQuestion::VoidReceipt) {
            voidFiscalReceipt(channel);
        } else if (choice == OperatorQuestion::Cancel) {
            result = Result::UserBreak;
            updateReceiptFlags(channel);
            // The operator chose to leave that receipt as it is: it is not this run's,
            // so the end of the run must not close it either (closing would register
            // an interrupted sale that the host will send again).
            channel.setFiscalReceiptOpen(false);
            return true;
        }
        updateReceiptFlags(channel);
        channel.link().sleepWithEvents(SettleMs);
        return false;
    }
    if (channel.nonFiscalReceiptOpen()) {
        channel.sendCommand(DeviceCommand::CloseNonFiscalReceipt, QByteArray());
        channel.link().sleepWithEvents(SettleMs);
        return false;
    }
    return true;
}

Result::Code voidFiscalReceipt(DeviceChannel& channel)
{
    const Result::Code result = channel.sendCommand(DeviceCommand::VoidFiscalReceipt, QByteArray());
    // Without an answer nothing is known of the receipt: the flags stay as they were.
    if (!channel.lastStatus().isEmpty())
        updateReceiptFlags(channel);
    return result;
}

CommandRecord receiptVoidedRecord(DeviceChannel& channel, Result::Code voidResult,
                                  const QString& reason)
{
    QString text;
    if (voidResult == Result::Ok) {
        text = QCoreApplication::translate("OutputThread", "Receipt voided");
    } else {
        text = QCoreApplication::translate("OutputThread", "Receipt not voided") +
               QLatin1Char(':') + channel.link().resultText(quint16(voidResult), false);
    }
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    CommandRecord record;
    record.deviceCommand = DeviceCommand::VoidFiscalReceipt;
    record.result = voidResult;
    record.line = VoidedLineHeader + TextEncoding::toDevice(text) + '\n';
    return record;
}

Result::Code voidRunReceipt(RunChannel& channel, const QString& reason)
{
    const Result::Code result = voidFiscalReceipt(channel);
    channel.writeAnswerLine(receiptVoidedRecord(channel, result, reason));
    return result;
}

QString paperGivenUpText(int seconds)
{
    return QCoreApplication::translate("OutputThread",
                                       "No paper was loaded within %1 s: the command was given up")
        .arg(seconds);
}

bool receiptAmountFromAnswer(const QByteArray& answer, double* amount)
{
    bool shaped = answer.startsWith('P') && answer.indexOf(',') >= 2;
    qsizetype at = -1;
    for (int i = 0; shaped && i < 2; ++i) {
        at = answer.indexOf(',', at + 1);
        shaped = at >= 0;
    }
    for (int i = 0; shaped && i < 4; ++i) {
        const qsizetype end = answer.indexOf('*', at + 1);
        shaped = end > at + 1;
        at = end;
    }
    bool isNumber = false;
    const double value = shaped ? answer.mid(at + 1).toDouble(&isNumber) : 0;
    if (isNumber)
        *amount = value;
    return isNumber;
}
