#pragma once

#include <QByteArray>

// Re-lays out the device's answer to one entry of the listings 149, 151 and 152 into
// the fields the host reads, joined by ','. Inside the combined listing 153 the 149
// form leaves out its second field. Returns false and leaves `answer` as received when
// it does not have the expected shape (or `code` is no such listing).
bool formatListingAnswer(int code, QByteArray& answer, bool inSequence);

// Listing 150's answer with every field that reads exactly 0.000 or 0.00 emptied;
// other numbers keep all their digits.
QByteArray dropZeroFields(const QByteArray& answer);
