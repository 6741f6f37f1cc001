#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

// The operator's device operations (reports, clock, cash, identity): which command each
// one sends and with what data, and how their answers are read. The window's Reports
// tab and tillorctl both build their commands here, so the two cannot drift apart.
namespace DeviceOperations {

struct Request
{
    int command = 0;
    QByteArray data;
};

enum class Report { Z, X, Plu, Periodical };

Request report(Report which);
// The device checks the password; an empty one is sent as it is.
Request operatorsReport(const QString& password);
Request setClock(const QDateTime& localTime);
Request fmReportByDate(const QDate& from, const QDate& to, bool shortReport);
Request fmReportByNumber(const QString& first, const QString& last, bool shortReport);
// Entered: the amount as typed; derived: the same amount with a leading '-'.
Request amount(const QString& text, bool derived);

// Answer of 70: the second, third and remaining fields. False (and "- - -" in all three)
// without a comma.
bool parseAmountAnswer(const QByteArray& answer, QByteArray* cashSum, QByteArray* enteredSum,
                       QByteArray* derivedSum);

// What a failed parse leaves in a field.
inline QByteArray unparsedField()
{
    return QByteArrayLiteral("- - -");
}

} // namespace DeviceOperations
