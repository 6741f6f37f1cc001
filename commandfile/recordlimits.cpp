#include "commandfile/recordlimits.h"

#include "commandfile/commandfileparser.h"
#include "commandfile/recordcode.h"
#include "protocol/framelayout.h"

namespace {

constexpr char framingBytes[] = {'\0',       Frame::Start,     0x02,
                                 Frame::End, Frame::Separator, Frame::Terminator,
                                 Frame::Nak, Frame::Syn};

bool fits(qsizetype size)
{
    return size <= Frame::MaxDataSize;
}

// Every part of `data` split at `separator` fits one frame.
bool partsFit(const QByteArray& data, char separator)
{
    for (const QByteArray& part : data.split(separator)) {
        if (!fits(part.size()))
            return false;
    }
    return true;
}

// U: F1 goes with the opening as 'L' F1, each of F2..F5 in a frame of its own.
bool textBlockFits(const QByteArray& data)
{
    QByteArray rest = data;
    QByteArray field;
    if (CommandFileParser::takeField(rest, field, ';') && !fits(field.size() + 1))
        return false;
    while (CommandFileParser::takeField(rest, field, ';')) {
        if (!fits(field.size()))
            return false;
    }
    return true;
}

} // namespace

bool RecordLimits::hasFramingByte(const QByteArray& bytes)
{
    for (char c : bytes) {
        for (char framing : framingBytes) {
            if (c == framing)
                return true;
        }
    }
    return false;
}

bool RecordLimits::fitsFrames(const CommandRecord& record, const ReceiptOpening& opening,
                              const QByteArray& customerLines, bool online)
{
    switch (record.command) {
    case RecordCode::ReceiptText:
    case RecordCode::NonFiscalText:
        return partsFit(record.data, '\t');
    case RecordCode::NonFiscalBlock:
        return textBlockFits(record.data);
    case RecordCode::CustomerLines:
        return fits(customerLines.size());
    case RecordCode::OpeningWithC:
        return fits(customerLines.size()) && (!online || fits(opening.openDataC.size()));
    case RecordCode::OpeningWithR:
        return !online || fits(opening.openDataR.size());
    default:
        // Without a device command of its own the record sends nothing by itself (J, C,
        // OPER, 131..133); the others send their data in one frame.
        return record.deviceCommand == 0 || fits(record.data.size());
    }
}

bool RecordLimits::fitsJoined(const CommandRecord& sale, const CommandRecord& percentage)
{
    return fits(sale.data.size() + 1 + percentage.data.size());
}
