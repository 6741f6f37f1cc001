#include "device/resulttext.h"

#include "protocol/resultcode.h"
#include "protocol/statusbits.h"

#include <QCoreApplication>

namespace {

struct ResultEntry
{
    quint16 code;
    const char* text;
};

// Codes without a text of their own (212, 216, 220-228, 231) and codes outside the
// table share the fallback text.
const char* const fallbackText = QT_TRANSLATE_NOOP("WSerial", " Operation failed");

constexpr ResultEntry resultTable[] = {
    {Result::Ok, QT_TRANSLATE_NOOP("WSerial", " OK")},
    {Result::CommError, QT_TRANSLATE_NOOP("WSerial", " Comm. error")},
    {Result::UserBreak, QT_TRANSLATE_NOOP("WSerial", " User break")},
    {Result::ParseError, QT_TRANSLATE_NOOP("WSerial", " Parse error")},
    {Result::ChecksumError, QT_TRANSLATE_NOOP("WSerial", " Parse error (CS)")},
    {Result::OperationFailed, QT_TRANSLATE_NOOP("WSerial", " Operation failed")},
    {Result::NotPassed, QT_TRANSLATE_NOOP("WSerial", " Operation failed")},
    {Result::InputError, QT_TRANSLATE_NOOP("WSerial", " Input error")},
    {Result::InvalidMode, QT_TRANSLATE_NOOP("WSerial", " Invalid mode")},
    {Result::NoDepartment, QT_TRANSLATE_NOOP("WSerial", " No Department")},
    {Result::ErrorSha1, QT_TRANSLATE_NOOP("WSerial", " Error SHA1")},
    {Result::NotResponding, QT_TRANSLATE_NOOP("WSerial", " Not responding")},
    {Result::FileIoError, QT_TRANSLATE_NOOP("WSerial", " File I/O error")},
    {Result::MaxSendCount, QT_TRANSLATE_NOOP("WSerial", " Max Send Count")},
    {Result::DeviceBusy, QT_TRANSLATE_NOOP("WSerial", " The previous operation is still running")},
    {Result::PortRemoved, QT_TRANSLATE_NOOP("WSerial", " Virtual COM port removed")},
    {Result::WrongCommand,
     QT_TRANSLATE_NOOP("WSerial", " Parse error (different command in response)")},
    {Result::WrongSequence,
     QT_TRANSLATE_NOOP("WSerial", " Parse error (different sequence in response)")},
    {Result::StatusBytesError, QT_TRANSLATE_NOOP("WSerial", " Parse status bytes error")},
    {Result::ApplicationError, QT_TRANSLATE_NOOP("WSerial", " Application error")},
    {Result::FailedToOpenBon, QT_TRANSLATE_NOOP("WSerial", " Failed to open bon")},
    {Result::NotResponding232, QT_TRANSLATE_NOOP("WSerial", " Not responding")},
    {Result::InvalidCommand, QT_TRANSLATE_NOOP("WSerial", " Invalid command")},
    {Result::ReceiptUnknown,
     QT_TRANSLATE_NOOP("WSerial",
                       " cannot tell whether it was registered: check the device's last receipt")},
};

// Codes whose text never carries the status suffix.
constexpr quint16 plainResults[] = {Result::Ok, Result::UserBreak, Result::FileIoError,
                                    Result::PortRemoved};

const char* sourceText(quint16 code)
{
    for (const ResultEntry& e : resultTable) {
        if (e.code == code)
            return e.text;
    }
    return fallbackText;
}

bool isPlain(quint16 code)
{
    for (quint16 c : plainResults) {
        if (c == code)
            return true;
    }
    return false;
}

} // namespace

QString resultText(quint16 code, const QByteArray& status)
{
    QString text = QCoreApplication::translate("WSerial", sourceText(code));
    if (isPlain(code) || !StatusBit::isValid(status))
        return text;
    text += QStringLiteral(" (%1)").arg(code);
    text +=
        QStringLiteral(" [") + QString::fromLatin1(status.toHex()).toUpper() + QStringLiteral("]");
    return text;
}
