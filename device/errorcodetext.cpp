#include "device/errorcodetext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

struct ErrorCodeText
{
    int code;
    const char* text;
};

// The device's error codes (bits 0-6 of status byte 3) and what they mean, by code.
// A code that is not listed is shown as "Error". The texts keep the context of the
// status dialog, which showed them first, so that their translations stay as they are.
constexpr ErrorCodeText errorCodeTexts[] = {
    {1, QT_TRANSLATE_NOOP("DevStatusDialog", "This operation will lead to overflow")},
    {2, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect Tax Link")},
    {3, QT_TRANSLATE_NOOP("DevStatusDialog",
                          "You are not authorized to do more transactions in this receipt")},
    {4, QT_TRANSLATE_NOOP("DevStatusDialog",
                          "You are not authorized to make more payments in this receipt")},
    {5, QT_TRANSLATE_NOOP("DevStatusDialog", "Try to make sale registration with zero amount")},
    {6, QT_TRANSLATE_NOOP("DevStatusDialog",
                          "Attempt to a sale registration after a payment has been started")},
    {7, QT_TRANSLATE_NOOP("DevStatusDialog", "You are not authorized for choosen operation")},
    {8, QT_TRANSLATE_NOOP("DevStatusDialog", "Tax Link Disabled")},
    {9, QT_TRANSLATE_NOOP("DevStatusDialog", "Invoice No unlimited")},
    {10, QT_TRANSLATE_NOOP("DevStatusDialog", "Wrong Date/Time")},
    {11, QT_TRANSLATE_NOOP("DevStatusDialog", "More than one decimal point has been entered")},
    {12, QT_TRANSLATE_NOOP("DevStatusDialog", "Too many plus/minus")},
    {13, QT_TRANSLATE_NOOP("DevStatusDialog", "Plus/Minus incorrect position")},
    {14,
     QT_TRANSLATE_NOOP("DevStatusDialog",
                       "Incorrect Symbol - For example, barcode which include not only digits")},
    {15, QT_TRANSLATE_NOOP("DevStatusDialog",
                           "Too many symbols after the decimal point than acceptable")},
    {16, QT_TRANSLATE_NOOP("DevStatusDialog", "Too many symbol have been entered than acceptable")},
    {19,
     QT_TRANSLATE_NOOP(
         "DevStatusDialog",
         "Try to exit sale register mode, when fiscal receipt is opened, but there is no payment")},
    {20, QT_TRANSLATE_NOOP("DevStatusDialog", "In this case, you have pressed the wrong key")},
    {21, QT_TRANSLATE_NOOP("DevStatusDialog", "The value is out of the acceptable range")},
    {22, QT_TRANSLATE_NOOP("DevStatusDialog", "Operation mark-up or discount is forbidden")},
    {23, QT_TRANSLATE_NOOP("DevStatusDialog", "Operation 'VOID' is impossible")},
    {24, QT_TRANSLATE_NOOP("DevStatusDialog",
                           "Attempt  to make deep void to non-existing transaction")},
    {25, QT_TRANSLATE_NOOP("DevStatusDialog", "Attempt to make payment before receipt is opened")},
    {26, QT_TRANSLATE_NOOP("DevStatusDialog",
                           "Attempt to sale a PLU with a quantity bigger than its stock")},
    {27, QT_TRANSLATE_NOOP("DevStatusDialog",
                           "Incorrect communication between ECR and electronic scales")},
    {29, QT_TRANSLATE_NOOP("DevStatusDialog", "Empty Name")},
    {30, QT_TRANSLATE_NOOP("DevStatusDialog", "Fiscal memory is full")},
    {31, QT_TRANSLATE_NOOP("DevStatusDialog", "Fiscal memory is almost full")},
    {41, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect barcode (wrong control sum)")},
    {42, QT_TRANSLATE_NOOP("DevStatusDialog",
                           "Attempt to make a sale registration or report with zero barcode")},
    {43, QT_TRANSLATE_NOOP("DevStatusDialog", "Attempt to program PLU with a weight type barcode")},
    {44, QT_TRANSLATE_NOOP("DevStatusDialog",
                           "Attempt to sale or report with a non-programmed barcode")},
    {45, QT_TRANSLATE_NOOP("DevStatusDialog", "Attempt to program an already existing barcode")},
    {46, QT_TRANSLATE_NOOP("DevStatusDialog", "Weight barcode total")},
    {47, QT_TRANSLATE_NOOP("DevStatusDialog", "Same name")},
    {50, QT_TRANSLATE_NOOP("DevStatusDialog", "Not found")},
    {51, QT_TRANSLATE_NOOP("DevStatusDialog", "SHA1 incorrect string")},
    {52, QT_TRANSLATE_NOOP("DevStatusDialog", "Currency name not programmed")},
    {53, QT_TRANSLATE_NOOP("DevStatusDialog", "Header not programmed")},
    {54, QT_TRANSLATE_NOOP("DevStatusDialog", "Tax rates not programmed")},
    {55, QT_TRANSLATE_NOOP("DevStatusDialog", "Chip not exists")},
    {60, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card not empty")},
    {61, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect SD Card")},
    {62, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card - File not found")},
    {63, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card - Can't open file")},
    {64, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card - Not Rewrite")},
    {65, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card - Write Error")},
    {66, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect Password")},
    {68, QT_TRANSLATE_NOOP("DevStatusDialog", "Certificate not entered")},
    {70, QT_TRANSLATE_NOOP("DevStatusDialog", "Fiscal memory does not exist")},
    {71, QT_TRANSLATE_NOOP("DevStatusDialog", "!!! Incorrect data in FM !!!!")},
    {72, QT_TRANSLATE_NOOP("DevStatusDialog", "!!! Error in FM record !!!!")},
    {73, QT_TRANSLATE_NOOP("DevStatusDialog", "!!! Error FM size !!!!")},
    {74, QT_TRANSLATE_NOOP("DevStatusDialog", "!!! FM size changed !!!!")},
    {75, QT_TRANSLATE_NOOP("DevStatusDialog", "Error")},
    {76, QT_TRANSLATE_NOOP("DevStatusDialog", "Need server info")},
    {78, QT_TRANSLATE_NOOP("DevStatusDialog", "End command received")},
    {79, QT_TRANSLATE_NOOP("DevStatusDialog", "Daily report same date")},
    {80, QT_TRANSLATE_NOOP("DevStatusDialog", "Overflow min")},
    {81, QT_TRANSLATE_NOOP("DevStatusDialog", "The daily financial report is overflowed")},
    {82, QT_TRANSLATE_NOOP("DevStatusDialog",
                           "More than 24 hours from first receipt without issuing daily Z report")},
    {83, QT_TRANSLATE_NOOP("DevStatusDialog", "The report by operators is overflowed")},
    {84, QT_TRANSLATE_NOOP("DevStatusDialog", "The report by PLU's is overflowed")},
    {85, QT_TRANSLATE_NOOP("DevStatusDialog", "Periodic report overflow")},
    {86, QT_TRANSLATE_NOOP("DevStatusDialog", "Current date is greater than service one")},
    {88, QT_TRANSLATE_NOOP("DevStatusDialog", "The EJT is overflowed")},
    {89, QT_TRANSLATE_NOOP("DevStatusDialog", "Overflow Max")},
    {90, QT_TRANSLATE_NOOP("DevStatusDialog", "Periodic Z-Report needed")},
    {91,
     QT_TRANSLATE_NOOP("DevStatusDialog",
                       "Have to issue daily Z report before executing the requested operation")},
    {92, QT_TRANSLATE_NOOP(
             "DevStatusDialog",
             "Have to issue Z report by operators before executing the requested operation")},
    {93, QT_TRANSLATE_NOOP(
             "DevStatusDialog",
             "Have to issue Z report by PLU/articles before executing the requested operation")},
    {95, QT_TRANSLATE_NOOP(
             "DevStatusDialog",
             "Have to issue Z report by category before executing the requested operation")},
    {96, QT_TRANSLATE_NOOP("DevStatusDialog", "EJT not empty")},
    {97, QT_TRANSLATE_NOOP("DevStatusDialog", "It is forbidden to change the value of this field")},
    {98, QT_TRANSLATE_NOOP("DevStatusDialog", "SAM not active")},
    {99, QT_TRANSLATE_NOOP("DevStatusDialog", "SAM different")},
    {100, QT_TRANSLATE_NOOP("DevStatusDialog", "SAM not exist")},
    {101, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Not Enough Space")},
    {102, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Timeout")},
    {103, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Different")},
    {104, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Wrong Answer")},
    {107, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal SIM Card Locked")},
    {108, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect Password")},
    {109,
     QT_TRANSLATE_NOOP("DevStatusDialog",
                       "Have to issue manual transfer before executing the requested operation.")},
    {110, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal SIM Card Different")},
    {111, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Server Communication")},
    {112, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Server No Permit")},
    {113, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Server Incorrect Data")},
    {114, QT_TRANSLATE_NOOP("DevStatusDialog", "FTP File Exist")},
    {115, QT_TRANSLATE_NOOP("DevStatusDialog", "NEXUS Need")},
    {116, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Is Not Empty")},
    {117, QT_TRANSLATE_NOOP("DevStatusDialog", "Terminal Operator ID Communication")},
    {118, QT_TRANSLATE_NOOP("DevStatusDialog", "Operation Forbidden")},
    {120, QT_TRANSLATE_NOOP("DevStatusDialog", "Value Not Entered")},
    {121, QT_TRANSLATE_NOOP("DevStatusDialog", "Incorrect FTP Settings")},
    {122, QT_TRANSLATE_NOOP("DevStatusDialog", "GTAPP Get Near")},
    {123, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card Wrong")},
    {124, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card Changed")},
    {125, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card Not Exist")},
    {126, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card Full")},
    {127, QT_TRANSLATE_NOOP("DevStatusDialog", "SD Card Empty")},
};

constexpr int listedCodes = 101;
static_assert(std::size(errorCodeTexts) == listedCodes, "one text for each listed code");

const char* const unlistedText = QT_TRANSLATE_NOOP("DevStatusDialog", "Error");

} // namespace

QString errorCodeText(int code)
{
    if (code == 0)
        return QString();
    const auto found = std::find_if(std::begin(errorCodeTexts), std::end(errorCodeTexts),
                                    [code](const ErrorCodeText& e) { return e.code == code; });
    const char* text = found != std::end(errorCodeTexts) ? found->text : unlistedText;
    return QCoreApplication::translate("DevStatusDialog", text);
}

std::optional<QByteArray> errorTextInAnswer(const QByteArray& answer, int code)
{
    const QByteArray key = QByteArray::number(code) + ',';
    for (qsizetype at = answer.indexOf(key); at >= 0; at = answer.indexOf(key, at + 1)) {
        if (at > 0 && std::isdigit(static_cast<unsigned char>(answer.at(at - 1))))
            continue;
        return answer.mid(at + key.size());
    }
    return std::nullopt;
}
