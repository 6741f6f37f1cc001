#pragma once

#include "commandfile/commandrecord.h"

#include <QByteArray>

struct ReceiptOpening;

// What a parsed record may hold so that its frames come out right: the protocol has no
// escaping, so a byte that frames it (NUL, 0x01..0x05, NAK, SYN) inside a field would
// cut or corrupt the frame, and more data than one frame carries would wrap its length
// byte. The parser fails such a record with 223, so nothing of it reaches the device.
class RecordLimits
{
public:
    // True when `bytes` holds a byte that frames the protocol.
    static bool hasFramingByte(const QByteArray& bytes);

    // Whether every frame the executor will build from `record` fits: one frame of its
    // data for most commands, one per text line for P and Y, the header and each line of
    // U, the customer lines of M and c (sent after the total), and the opening data of c
    // and r, which only the online device (`online`) is sent. `opening` and
    // `customerLines` are the values kept after the record's handler.
    static bool fitsFrames(const CommandRecord& record, const ReceiptOpening& opening,
                           const QByteArray& customerLines, bool online);

    // A sale's data with a percentage record joined to it (',' and its data), as the
    // executor sends the two.
    static bool fitsJoined(const CommandRecord& sale, const CommandRecord& percentage);
};
