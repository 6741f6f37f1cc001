#include "service/receiptrecovery.h"

#include "codecs/textencoding.h"
#include "device/devicelink.h"
#include "device/resultcode.h"

#include <QCoreApplication>

namespace {

constexpr int StatusByteError = 0;
constexpr int StatusByteReceipt = 2;
constexpr char GeneralErrorBit = 0x20;
constexpr char FiscalReceiptBit = 0x08;
constexpr char NonFiscalReceiptBit = 0x20;

constexpr int CommandOpenFiscal = 48;
constexpr int CommandOpenFiscal55 = 55;
constexpr int CommandVoidReceipt = 130;
constexpr int CommandCloseNonFiscal = 39;

// Header of the line that answers a voided receipt: the host's own key for a void.
const QByteArray VoidedLineHeader = "V,1,______,_,__;";

// Time the device gets to settle before the caller repeats its command.
constexpr int SettleMs = 500;

bool statusBit(const QByteArray& status, int byte, char bit)
{
    return status.size() > byte && (status.at(byte) & bit) != 0;
}

void updateReceiptFlags(RunChannel& channel)
{
    const QByteArray status = channel.lastStatus();
    channel.setFiscalReceiptOpen(statusBit(status, StatusByteReceipt, FiscalReceiptBit));
    channel.setNonFiscalReceiptOpen(statusBit(status, StatusByteReceipt, NonFiscalReceiptBit));
}

} // namespace

bool recoverReceipt(RunChannel& channel, int& result)
{
    if (result == Result::CommError)
        return false;
    if (channel.stopRequested())
        return true;

    updateReceiptFlags(channel);
    if (result == Result::Ok)
        return !statusBit(channel.lastStatus(), StatusByteError, GeneralErrorBit);

    if (channel.fiscalReceiptOpen()) {
        const int command = channel.lastCommand();
        if ((command == CommandOpenFiscal || command == CommandOpenFiscal55) &&
            channel.receiptOpenedByRun()) {
            // A repeat of the run's own opening, refused because its first sending was
            // carried out: the receipt is open as the run asked.
            result = Result::Ok;
            return true;
        }
        const int choice = channel.stopAndWait(OperatorQuestion::OpenFiscalReceipt);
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
        channel.sendCommand(CommandCloseNonFiscal, QByteArray());
        channel.link().sleepWithEvents(SettleMs);
        return false;
    }
    return true;
}

int voidFiscalReceipt(RunChannel& channel)
{
    const int result = channel.sendCommand(CommandVoidReceipt, QByteArray());
    // Without an answer nothing is known of the receipt: the flags stay as they were.
    if (!channel.lastStatus().isEmpty())
        updateReceiptFlags(channel);
    return result;
}

CommandRecord receiptVoidedRecord(RunChannel& channel, int voidResult, const QString& reason)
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
    record.deviceCommand = CommandVoidReceipt;
    record.result = voidResult;
    record.line = VoidedLineHeader + TextEncoding::toDevice(text) + '\n';
    return record;
}

int voidRunReceipt(RunChannel& channel, const QString& reason)
{
    const int result = voidFiscalReceipt(channel);
    channel.writeAnswerLine(receiptVoidedRecord(channel, result, reason));
    return result;
}
