#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A receipt as an HTTP client sends it, turned into the command lines of the dialect.
namespace ReceiptRecords {

struct Result
{
    QByteArray commandFile; // the lines, in the device's code page; empty on error
    QString error;          // what is wrong
    QString pointer;        // the JSON pointer of the member at fault
};

// {"operator": {"number", "password"}?, "items": [{"text", "price", "quantity",
// "taxGroup", "discountPercent"?, "discountValue"?}], "comments": [text]?,
// "payments": [{"type", "amount"}]?, "client": [text]?, "saleNumber"?}
// Every value is checked before anything is written: a text cannot carry a field
// separator or line end into the file, numbers stay in the device's ranges, a member of
// another name is refused and the lists are bounded.
Result toCommandFile(const QJsonObject& receipt);

// {"lines": [text]}: a non-fiscal receipt of those lines (one Y line, up to five texts),
// checked as a receipt's texts are.
Result nonFiscalCommandFile(const QJsonObject& receipt);

} // namespace ReceiptRecords
