#include "service/receiptrecovery.h"

#include "device/resultcode.h"
#include "device/wserial.h"

namespace {

constexpr int StatusByteError = 0;
constexpr int StatusByteReceipt = 2;
constexpr char GeneralErrorBit = 0x20;
constexpr char FiscalReceiptBit = 0x08;
constexpr char NonFiscalReceiptBit = 0x20;

constexpr int CommandVoidReceipt = 130;
constexpr int CommandCloseNonFiscal = 39;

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
        const int choice = channel.stopAndWait(OperatorQuestion::OpenFiscalReceipt);
        if (choice == OperatorQuestion::VoidReceipt) {
            channel.sendCommand(CommandVoidReceipt, QByteArray());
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
