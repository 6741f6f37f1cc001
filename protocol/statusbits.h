#pragma once

#include "protocol/framelayout.h"

#include <QByteArray>
#include <QtGlobal>

// The six status bytes S0..S5 of every answer: byte index and bit mask of the bits the
// program evaluates, and the device's error code in byte 3.
namespace StatusBit {
struct Bit
{
    int byte;
    quint8 mask;
};

constexpr int ErrorByte = 0;   // S0: syntax, invalid command, general error
constexpr int ReceiptByte = 2; // S2: paper and open receipts
constexpr int ErrorCodeByte = 3;
constexpr quint8 ErrorCodeMask = 0x7F; // the low seven bits of S3
// Bit 7 of every status byte is set; the bits below it carry the meanings.
constexpr quint8 AlwaysSet = 0x80;
constexpr int MeaningBits = 7;

constexpr Bit SyntaxError{0, 0x01};
constexpr Bit InvalidCommand{0, 0x02};
constexpr Bit PrinterError{0, 0x10};
constexpr Bit GeneralError{0, 0x20};
constexpr Bit SumsOverflow{1, 0x01};
constexpr Bit ForbiddenCommand{1, 0x02};
constexpr Bit ZeroedMemory{1, 0x04};
constexpr Bit WrongPassword{1, 0x40};
constexpr Bit OutOfPaper{2, 0x01};
constexpr Bit PaperLow{2, 0x02};
constexpr Bit OutOfJournalPaper{2, 0x04};
constexpr Bit FiscalReceiptOpen{2, 0x08};
constexpr Bit JournalPaperLow{2, 0x10};
constexpr Bit NonFiscalReceiptOpen{2, 0x20};

// The device's error codes of "incorrect password" (two of them), "wrong date/time" and
// "the value is out of the acceptable range".
constexpr int IncorrectPasswordCode = 0x42;
constexpr int SecondPasswordCode = 108;
constexpr int WrongDateTimeCode = 10;
constexpr int OutOfRangeCode = 21;

// Whether bit `mask` of byte `byte` is set; false when the status is shorter.
inline bool statusBit(const QByteArray& status, int byte, quint8 mask)
{
    return status.size() > byte && (quint8(status.at(byte)) & mask) != 0;
}

inline bool isSet(const QByteArray& status, Bit bit)
{
    return statusBit(status, bit.byte, bit.mask);
}

// Six bytes, each with bit 7 set: status that the device really sent.
inline bool isValid(const QByteArray& status)
{
    if (status.size() != Frame::StatusSize)
        return false;
    for (char c : status) {
        if (!(quint8(c) & AlwaysSet))
            return false;
    }
    return true;
}

// The device's error code (0: none, also when the status is too short).
inline int errorCode(const QByteArray& status)
{
    return status.size() > ErrorCodeByte ? quint8(status.at(ErrorCodeByte)) & ErrorCodeMask : 0;
}
} // namespace StatusBit
