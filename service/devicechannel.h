#pragma once

#include "device/devicelink.h"
#include "service/operatorquestion.h"

#include <QByteArray>

// The device's side of a run: the sending path with the last answer, the receipt state
// the answers showed, and the operator's choice about a receipt left open. Identification
// and the receipt check need no more, so that they run for every caller the same way.
// DeviceSession implements it; tests may implement it over a link of their own.
class DeviceChannel
{
public:
    virtual ~DeviceChannel() = default;

    // The one sending path to the device: 201 without sending once a stop was requested,
    // the paper-out handling included. Copies the link's answer data and status bytes into
    // lastAnswer()/lastStatus() (both stay empty after 200).
    virtual Result::Code sendCommand(int command, const QByteArray& data) = 0;
    virtual QByteArray lastAnswer() const = 0;
    virtual QByteArray lastStatus() const = 0;

    virtual DeviceLink& link() = 0;
    // Device command of the link's most recent exchange (the receipt-opening check
    // looks at it); a channel without a real link reports what it sent last.
    virtual int lastCommand() { return link().lastCommand(); }
    virtual bool stopRequested() const = 0;

    // Receipt state as last seen in status byte 2 (bit 3 fiscal, bit 5 non-fiscal).
    virtual bool fiscalReceiptOpen() const = 0;
    virtual void setFiscalReceiptOpen(bool open) = 0;
    virtual bool nonFiscalReceiptOpen() const = 0;
    // True when an open fiscal receipt can only be the one this run's opening opened: the
    // status read right before its first sending showed none. A repeated opening that finds
    // it open then goes on in it instead of asking about somebody else's receipt.
    virtual bool receiptOpenedByRun() const { return false; }
    virtual void setNonFiscalReceiptOpen(bool open) = 0;

    // Sends 56 (and 106 when the drawer opens automatically) / 39, updating the flags.
    virtual Result::Code closeFiscalReceipt() = 0;
    virtual Result::Code closeNonFiscalReceipt() = 0;

    // Asks the owner (window, headless host or tool) the question `code` and waits for
    // the choice (OperatorQuestion).
    virtual OperatorQuestion::Choice stopAndWait(OperatorQuestion::Question question) = 0;
};
