#pragma once

#include <QByteArray>
#include <QtGlobal>

// Checks one received answer and turns its status bytes into a result code.
struct AnswerCheck
{
    bool expectPassed = false;
    bool checkPaper = false;
    quint8 command = 0;
    quint8 sequence = 0;
};

// `text` is what arrived up to and including the frame end (0x03), cut at its first
// zero byte. Fills `answerData` and `statusBytes` as far as the checks got.
quint16 parseAnswer(const QByteArray& text, const AnswerCheck& check, QByteArray& answerData,
                    QByteArray& statusBytes);

// Status bits the link evaluates: byte index and bit mask.
namespace StatusBit {
struct Bit
{
    int byte;
    quint8 mask;
};
constexpr Bit SyntaxError{0, 0x01};
constexpr Bit InvalidCommand{0, 0x02};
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
constexpr quint8 ErrorCodeMask = 0x7F; // status byte 3

inline bool isSet(const QByteArray& status, Bit bit)
{
    return status.size() > bit.byte && (quint8(status.at(bit.byte)) & bit.mask);
}
} // namespace StatusBit
