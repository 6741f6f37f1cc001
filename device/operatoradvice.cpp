#include "device/operatoradvice.h"

#include "device/resulttext.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"

#include <QCoreApplication>

namespace {

// What a row looks at: a status bit, the device's error code in status byte 3, or the
// result code of the exchange.
enum class Match { Bit, ErrorCode, Code };

struct AdviceRow
{
    Match match;
    StatusBit::Bit bit;
    int value; // error code or result code
    const char* text;
};

constexpr StatusBit::Bit noBit{0, 0};

const char* const paperText =
    QT_TRANSLATE_NOOP("OperatorAdvice", "Out of paper: load paper, then try again.");
const char* const passwordText =
    QT_TRANSLATE_NOOP("OperatorAdvice", "Wrong password: check the operator's password.");
const char* const rangeText = QT_TRANSLATE_NOOP(
    "OperatorAdvice", "The device refused the date or the range: check the values entered.");
const char* const silentText = QT_TRANSLATE_NOOP(
    "OperatorAdvice", "The device does not answer: check its cable and that it is switched on.");

// First match wins: the device's own status says most, the result code the rest.
constexpr AdviceRow adviceRows[] = {
    {Match::Bit, StatusBit::OutOfPaper, 0, paperText},
    {Match::Bit, StatusBit::PrinterError, 0,
     QT_TRANSLATE_NOOP("OperatorAdvice",
                       "The printer reports a fault: check that its cover is closed.")},
    {Match::Bit, StatusBit::WrongPassword, 0, passwordText},
    {Match::ErrorCode, noBit, StatusBit::IncorrectPasswordCode, passwordText},
    {Match::ErrorCode, noBit, StatusBit::SecondPasswordCode, passwordText},
    {Match::ErrorCode, noBit, StatusBit::WrongDateTimeCode, rangeText},
    {Match::ErrorCode, noBit, StatusBit::OutOfRangeCode, rangeText},
    {Match::Bit, StatusBit::FiscalReceiptOpen, 0,
     QT_TRANSLATE_NOOP("OperatorAdvice",
                       "A receipt is open on the device: finish or void it, then try again.")},
    {Match::Bit, StatusBit::NonFiscalReceiptOpen, 0,
     QT_TRANSLATE_NOOP("OperatorAdvice",
                       "A receipt is open on the device: finish or void it, then try again.")},
    {Match::Code, noBit, Result::PaperOut, paperText},
    {Match::Code, noBit, Result::CommError, silentText},
    {Match::Code, noBit, Result::NotResponding, silentText},
    {Match::Code, noBit, Result::NotResponding232, silentText},
    {Match::Code, noBit, Result::PortOpenFailed,
     QT_TRANSLATE_NOOP("OperatorAdvice", "The device's port cannot be opened: check the cable, "
                                         "the power and the port in the settings.")},
    {Match::Code, noBit, Result::PortRemoved,
     QT_TRANSLATE_NOOP("OperatorAdvice", "The device was unplugged: plug it in again.")},
    {Match::Code, noBit, Result::DeviceBusy,
     QT_TRANSLATE_NOOP("OperatorAdvice",
                       "The device is still busy: wait until it has finished, then try again.")},
    {Match::Code, noBit, Result::UnknownDevice,
     QT_TRANSLATE_NOOP("OperatorAdvice", "The device is not one Tillor knows: check the device "
                                         "type in the settings.")},
};

bool matches(const AdviceRow& row, quint16 code, const QByteArray& status)
{
    switch (row.match) {
    case Match::Bit:
        return StatusBit::isValid(status) && StatusBit::isSet(status, row.bit);
    case Match::ErrorCode:
        return StatusBit::isValid(status) && StatusBit::errorCode(status) == row.value;
    case Match::Code:
        return code == row.value;
    }
    return false;
}

} // namespace

QString operatorAdvice(quint16 code, const QByteArray& status)
{
    if (code == Result::Ok)
        return QString();
    for (const AdviceRow& row : adviceRows) {
        if (matches(row, code, status))
            return QCoreApplication::translate("OperatorAdvice", row.text);
    }
    return QString();
}

QString failureText(quint16 code, const QByteArray& status, const QString& details)
{
    const QString shown = details.isEmpty() ? resultText(code, status).trimmed() : details;
    const QString advice = operatorAdvice(code, status);
    return advice.isEmpty() ? shown : advice + QStringLiteral(" (") + shown + u')';
}
