#pragma once

#include "service/runchannel.h"

// After an exchange that `result` reports: decides whether the caller must repeat the
// command (false) or is done (true). Refreshes the receipt flags from status byte 2,
// closes a left-open non-fiscal receipt by itself and asks the operator (stopAndWait
// with code 1) what to do with a fiscal one; "Cancel" turns `result` into 201.
// Called with result -1 it only examines the last exchange and clears an open receipt.
bool recoverReceipt(RunChannel& channel, int& result);
