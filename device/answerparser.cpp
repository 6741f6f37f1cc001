#include "device/answerparser.h"

#include "device/frame.h"
#include "protocol/resultcode.h"

namespace {

using StatusBit::Bit;

constexpr Bit paperBits[] = {StatusBit::OutOfPaper, StatusBit::PaperLow,
                             StatusBit::OutOfJournalPaper, StatusBit::JournalPaperLow};
constexpr Bit errorBits[] = {StatusBit::SyntaxError,       StatusBit::InvalidCommand,
                             StatusBit::SumsOverflow,      StatusBit::ForbiddenCommand,
                             StatusBit::ZeroedMemory,      StatusBit::WrongPassword,
                             StatusBit::FiscalReceiptOpen, StatusBit::NonFiscalReceiptOpen};

template <std::size_t N> bool anySet(const QByteArray& status, const Bit (&bits)[N])
{
    for (const Bit& b : bits) {
        if (StatusBit::isSet(status, b))
            return true;
    }
    return false;
}

constexpr int minimumChecked = 11; // LEN SEQ CMD 0x04 S0..S5 0x05

Result::Code evaluateStatus(const QByteArray& status, bool checkPaper)
{
    if (!StatusBit::isSet(status, StatusBit::GeneralError))
        return Result::Ok;
    if (checkPaper && anySet(status, paperBits))
        return Result::PaperOut;
    if (anySet(status, errorBits)) {
        if (StatusBit::isSet(status, StatusBit::OutOfJournalPaper))
            return Result::JournalPaperOut;
        if (StatusBit::isSet(status, StatusBit::InvalidCommand))
            return Result::InvalidCommand;
        if (StatusBit::isSet(status, StatusBit::ForbiddenCommand))
            return Result::InvalidMode;
        return Result::OperationFailed;
    }
    if (StatusBit::errorCode(status) != 0)
        return Result::OperationFailed;
    return Result::Ok;
}

} // namespace

Result::Code parseAnswer(const QByteArray& text, const AnswerCheck& check, QByteArray& answerData,
                         QByteArray& statusBytes)
{
    const int start = text.indexOf(Frame::Start);
    if (start < 0)
        return Result::ParseError;
    QByteArray rest = text.mid(start + 1);
    const int terminator = rest.indexOf(Frame::Terminator);
    if (terminator < 0)
        return Result::ParseError;
    const QByteArray checked = rest.left(terminator + 1);
    rest = rest.mid(terminator + 1);
    const int end = rest.indexOf(Frame::End);
    if (end < 0)
        return Result::ParseError;
    if (Frame::checksum(checked) != rest.left(end))
        return Result::ChecksumError;

    if (checked.size() < minimumChecked)
        return Result::ParseError;
    // LEN values below 0x20 and 0xFF are not held against the frame.
    const quint8 len = quint8(checked.at(0));
    if (len >= Frame::LengthBase && len < 0xFF && checked.size() != len - Frame::LengthBase)
        return Result::ParseError;
    if (quint8(checked.at(1)) != check.sequence)
        return Result::WrongSequence;
    if (quint8(checked.at(2)) != check.command)
        return Result::WrongCommand;

    const int separator = checked.indexOf(Frame::Separator, 3);
    if (separator < 0)
        return Result::ParseError;
    answerData = checked.mid(3, separator - 3);
    const QByteArray status = checked.mid(separator + 1, Frame::StatusSize);
    if (status.size() < Frame::StatusSize)
        return Result::StatusBytesError;
    for (char c : status) {
        if (!(quint8(c) & StatusBit::AlwaysSet))
            return Result::StatusBytesError;
    }
    statusBytes = status;

    const Result::Code statusResult = evaluateStatus(statusBytes, check.checkPaper);
    if (statusResult != Result::Ok)
        return statusResult;
    if (check.expectPassed && !answerData.startsWith('P'))
        return Result::NotPassed;
    return Result::Ok;
}
