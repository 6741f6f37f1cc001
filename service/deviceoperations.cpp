#include "service/deviceoperations.h"

#include "protocol/devicecommand.h"

namespace DeviceOperations {

namespace {

struct ReportRow
{
    Report which;
    int command;
    const char* data;
};

constexpr ReportRow reportRows[] = {
    {Report::Z, DeviceCommand::Report, "0"},
    {Report::X, DeviceCommand::Report, "2"},
    {Report::Plu, DeviceCommand::PluReport, "Z"},
    {Report::Periodical, DeviceCommand::Report, "8"},
};

QByteArray ascii(const QString& text)
{
    return text.toLatin1();
}

} // namespace

Request report(Report which)
{
    for (const ReportRow& row : reportRows) {
        if (row.which == which)
            return {row.command, QByteArray(row.data)};
    }
    return {};
}

Request operatorsReport(const QString& password)
{
    return {DeviceCommand::OperatorsReport, "0," + ascii(password)};
}

Request setClock(const QDateTime& localTime)
{
    return {DeviceCommand::SetClock,
            ascii(localTime.toString(QStringLiteral("dd-MM-yy HH:mm:ss")))};
}

Request fmReportByDate(const QDate& from, const QDate& to, bool shortReport)
{
    const QString format = QStringLiteral("ddMMyy");
    return {shortReport ? DeviceCommand::FmReportByDateShort : DeviceCommand::FmReportByDateFull,
            ascii(from.toString(format)) + ',' + ascii(to.toString(format))};
}

Request fmReportByNumber(const QString& first, const QString& last, bool shortReport)
{
    return {shortReport ? DeviceCommand::FmReportByNumberShort
                        : DeviceCommand::FmReportByNumberFull,
            ascii(first) + ',' + ascii(last)};
}

Request amount(const QString& text, bool derived)
{
    return {DeviceCommand::CashInOut, (derived ? QByteArray("-") : QByteArray()) + ascii(text)};
}

bool parseAmountAnswer(const QByteArray& answer, QByteArray* cashSum, QByteArray* enteredSum,
                       QByteArray* derivedSum)
{
    const int first = answer.indexOf(',');
    if (first < 0) {
        *cashSum = *enteredSum = *derivedSum = unparsedField();
        return false;
    }
    const QByteArray rest = answer.mid(first + 1);
    const int second = rest.indexOf(',');
    if (second < 0) {
        *cashSum = rest;
        enteredSum->clear();
        derivedSum->clear();
        return true;
    }
    *cashSum = rest.left(second);
    const QByteArray tail = rest.mid(second + 1);
    const int third = tail.indexOf(',');
    *enteredSum = third < 0 ? tail : tail.left(third);
    *derivedSum = third < 0 ? QByteArray() : tail.mid(third + 1);
    return true;
}

} // namespace DeviceOperations
