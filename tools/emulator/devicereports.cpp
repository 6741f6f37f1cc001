// The device's reports and its clock: what the operator's own operations print.
#include "fiscaldevice.h"

#include <QDate>

namespace {

// Two-digit years are this century's.
QDate dateOf(const QByteArray& text)
{
    QDate date = QDate::fromString(QString::fromLatin1(text), QStringLiteral("ddMMyy"));
    return date.isValid() ? date.addYears(100) : date;
}

bool isRecordNumber(const QByteArray& text)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

QByteArray dayText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
}

} // namespace

QDateTime FiscalDevice::clock() const
{
    return QDateTime::currentDateTime().addMSecs(m_clockOffsetMs);
}

FiscalDevice::Reply FiscalDevice::setClock(const QByteArray& data)
{
    // "dd-MM-yy HH:mm:ss"
    QDateTime time =
        QDateTime::fromString(QString::fromLatin1(data), QStringLiteral("dd-MM-yy HH:mm:ss"));
    if (!time.isValid() || data.size() != 17)
        return refuse(S0Syntax, 0, ErrBadClock);
    time = time.addYears(100);
    m_clockOffsetMs = QDateTime::currentDateTime().msecsTo(time);
    print("CLOCK SET " + time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")).toLatin1(), false);
    return ok();
}

void FiscalDevice::printTotals()
{
    print("  RECEIPTS " + QByteArray::number(m_receipts.size()) + "  SALES " +
          QByteArray::number(m_totalSales));
    print("  CASH IN " + amountText(m_cashInCents) + "  CASH OUT " + amountText(m_cashOutCents) +
          "  CASH " + amountText(m_cashCents));
}

FiscalDevice::Reply FiscalDevice::dailyReport(const QByteArray& data)
{
    if (data == "0" || data == "1") {
        ++m_zReports;
        print("DAILY Z REPORT " + QByteArray::number(m_zReports));
        printTotals();
        m_cashCents = m_cashInCents = m_cashOutCents = 0;
        m_totalSales = 0;
    } else if (data == "2" || data == "3") {
        print("DAILY X REPORT");
        printTotals();
    } else if (data == "8") {
        print("PERIODICAL REPORT");
        printTotals();
    } else {
        return syntaxError();
    }
    return ok(QByteArray::number(m_zReports) + ',' + amountText(m_cashCents));
}

FiscalDevice::Reply FiscalDevice::fmReportByDate(quint8 command, const QByteArray& data)
{
    const QList<QByteArray> fields = data.split(',');
    if (fields.size() != 2)
        return syntaxError();
    const QDate from = dateOf(fields.at(0));
    const QDate to = dateOf(fields.at(1));
    if (!from.isValid() || !to.isValid())
        return syntaxError();
    if (to < from)
        return refuse(0, 0, ErrBadRange);
    print(QByteArray("FM REPORT BY DATE ") + (command == 79 ? "SHORT " : "FULL ") + dayText(from) +
          " - " + dayText(to));
    print("  Z REPORTS " + QByteArray::number(m_zReports));
    return ok();
}

FiscalDevice::Reply FiscalDevice::fmReportByNumber(quint8 command, const QByteArray& data)
{
    const QList<QByteArray> fields = data.split(',');
    if (fields.size() != 2 || !isRecordNumber(fields.at(0)) || !isRecordNumber(fields.at(1)))
        return syntaxError();
    if (fields.at(1).toInt() < fields.at(0).toInt())
        return refuse(0, 0, ErrBadRange);
    print(QByteArray("FM REPORT BY NUMBER ") + (command == 95 ? "SHORT " : "FULL ") + fields.at(0) +
          " - " + fields.at(1));
    print("  Z REPORTS " + QByteArray::number(m_zReports));
    return ok();
}

FiscalDevice::Reply FiscalDevice::operatorsReport(const QByteArray& data)
{
    // "0,password": the same password as an opening.
    const int comma = data.indexOf(',');
    if (comma < 0)
        return syntaxError();
    if (!m_config.password.isEmpty() && data.mid(comma + 1) != m_config.password)
        return refuse(0, S1WrongPassword, ErrWrongPassword);
    print("OPERATORS REPORT");
    print("  OPERATOR 1  RECEIPTS " + QByteArray::number(m_receipts.size()));
    return ok();
}

FiscalDevice::Reply FiscalDevice::report(quint8 command, const QByteArray& data)
{
    switch (command) {
    case 69:
        return dailyReport(data);
    case 79:
    case 94:
        return fmReportByDate(command, data);
    case 95:
    case 73:
        return fmReportByNumber(command, data);
    case 104:
        return operatorsReport(data);
    default: // 111
        if (data != "Z")
            return syntaxError();
        print("PLU REPORT");
        return ok("P," + QByteArray::number(m_totalSales));
    }
}
