#pragma once

#include "commandfile/commandrecord.h"
#include "service/runchannel.h"

#include <QString>

// No code of the table: the result handed to recoverReceipt without an exchange of the
// caller's own behind it.
constexpr Result::Code NoPreviousResult = Result::Code(0xFFFF);

// After an exchange that `result` reports: decides whether the caller must repeat the
// command (false) or is done (true). Refreshes the receipt flags from status byte 2,
// closes a left-open non-fiscal receipt by itself and asks the operator (stopAndWait
// with code 1) what to do with a fiscal one; "Cancel" turns `result` into 201.
// Called with NoPreviousResult it only examines the last exchange and clears an open
// receipt.
bool recoverReceipt(DeviceChannel& channel, Result::Code& result);

// Voids the open fiscal receipt (130) and refreshes the receipt flags from the answer
// (a device that did not answer leaves them as they were). Returns the result of the
// exchange.
Result::Code voidFiscalReceipt(DeviceChannel& channel);

// The answer line that tells the host what became of a receipt that a failed run had
// open: voided (`voidResult` 0) or not voided, with the void's failure. `reason`, when
// not empty, follows the text.
CommandRecord receiptVoidedRecord(DeviceChannel& channel, Result::Code voidResult,
                                  const QString& reason);

// Voids the open fiscal receipt of a run that failed and writes that line, so that a
// failed answer always means that nothing of the file is registered. Returns the result
// of the void.
Result::Code voidRunReceipt(RunChannel& channel, const QString& reason = QString());

// What a paper wait that ended without paper after `seconds` says to the operator and
// in the answer line of its command.
QString paperGivenUpText(int seconds);

// The amount of the answer to a receipt-amount read (116): "P", two ','-fields, four
// '*'-pieces, then the amount. False for an answer of another shape. An amount of 0 is
// a voided receipt.
bool receiptAmountFromAnswer(const QByteArray& answer, double* amount);
