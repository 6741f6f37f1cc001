#include "service/receiptsum.h"

#include "protocol/devicecommand.h"

#include <QSet>

#include <cstring>

namespace {

constexpr int MoneyDecimals = 2;
constexpr int QuantityDecimals = 3;
constexpr int PercentDecimals = 2;
constexpr qint64 QuantityUnit = 1000;
constexpr qint64 PercentOfWhole = 10000; // hundredths of a percent

// Sums of repeated sales are looked for among this many; beyond it a difference stays
// unexplained rather than costing time that grows with every line.
constexpr int MaxRepeatSums = 4096;

// Marks between the fields of a sale: quantity, price, percentage, absolute discount.
constexpr char Marks[] = "*@,$";
constexpr int MarkCount = sizeof(Marks) - 1;
enum Field { Quantity, Price, Percent, Discount };

qint64 roundedQuotient(qint64 numerator, qint64 denominator)
{
    const qint64 half = denominator / 2;
    return (numerator >= 0 ? numerator + half : numerator - half) / denominator;
}

// The field a byte starts, or -1.
int markOf(char c)
{
    const char* at = c == '\0' ? nullptr : std::strchr(Marks, c);
    return at ? int(at - Marks) : -1;
}

// The value after each mark of `text` (what stands before the first mark is not a
// field). False when a mark comes twice: the line is not one the device reads simply.
bool splitFields(const QByteArray& text, QByteArray (&fields)[MarkCount],
                 bool (&present)[MarkCount])
{
    int field = -1;
    int from = 0;
    for (int i = 0; i <= text.size(); ++i) {
        const int mark = i < text.size() ? markOf(text.at(i)) : MarkCount;
        if (mark < 0)
            continue;
        if (field >= 0)
            fields[field] = text.mid(from, i - from);
        if (mark == MarkCount)
            break;
        if (present[mark])
            return false;
        present[mark] = true;
        field = mark;
        from = i + 1;
    }
    return true;
}

} // namespace

void ReceiptSum::reset()
{
    *this = ReceiptSum();
}

bool ReceiptSum::parseDecimal(const QByteArray& text, int decimals, qint64* value)
{
    int i = 0;
    const bool negative = text.startsWith('-');
    if (negative)
        ++i;
    qint64 number = 0;
    int digits = 0;
    int fraction = -1;
    for (; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > 15 || fraction >= decimals)
            return false;
        number = number * 10 + (c - '0');
        if (fraction >= 0)
            ++fraction;
    }
    if (digits == 0)
        return false;
    for (int f = qMax(fraction, 0); f < decimals; ++f)
        number *= 10;
    *value = negative ? -number : number;
    return true;
}

QByteArray ReceiptSum::amountText(qint64 cents)
{
    const QByteArray sign = cents < 0 ? "-" : "";
    cents = qAbs(cents);
    return sign + QByteArray::number(cents / 100) + '.' +
           QByteArray::number(cents % 100).rightJustified(2, '0');
}

bool ReceiptSum::lineAmount(int deviceCommand, const QByteArray& data, qint64* cents)
{
    QByteArray body = data;
    const bool negative = body.startsWith('-');
    if (negative)
        body.remove(0, 1);

    QByteArray fields[MarkCount];
    bool present[MarkCount] = {};
    QByteArray price;
    if (deviceCommand == DeviceCommand::SaleItem || deviceCommand == DeviceCommand::SaleItemText) {
        const int tab = body.indexOf('\t');
        if (tab < 0 || tab + 2 > body.size())
            return false;
        // The byte after the TAB is the tax group; the price follows it.
        const QByteArray rest = body.mid(tab + 2);
        int end = 0;
        while (end < rest.size() && markOf(rest.at(end)) < 0)
            ++end;
        price = rest.left(end);
        if (!splitFields(rest.mid(end), fields, present) || present[Price])
            return false;
    } else if (deviceCommand == DeviceCommand::SaleByCode ||
               deviceCommand == DeviceCommand::SaleByPlu) {
        // Without its price an article sells at the price stored in the device.
        if (!splitFields(body, fields, present) || !present[Price])
            return false;
        if (deviceCommand == DeviceCommand::SaleByCode && !present[Quantity])
            return false;
        price = fields[Price];
    } else {
        return false;
    }
    if (present[Discount])
        return false;

    qint64 priceCents = 0;
    qint64 quantity = QuantityUnit;
    qint64 percent = 0;
    if (!parseDecimal(price, MoneyDecimals, &priceCents) || priceCents < 0)
        return false;
    if (present[Quantity] && !parseDecimal(fields[Quantity], QuantityDecimals, &quantity))
        return false;
    if (present[Percent] && !parseDecimal(fields[Percent], PercentDecimals, &percent))
        return false;

    qint64 amount = roundedQuotient(priceCents * quantity, QuantityUnit);
    if (negative)
        amount = -amount;
    *cents = amount + roundedQuotient(amount * percent, PercentOfWhole);
    return true;
}

void ReceiptSum::addSale(int deviceCommand, const QByteArray& data)
{
    ++m_sales;
    qint64 cents = 0;
    if (!m_known || !lineAmount(deviceCommand, data, &cents)) {
        m_known = false;
        return;
    }
    m_lines.append(cents);
    m_sentCents += cents;
}

ReceiptSum::Check ReceiptSum::checkSaleAnswer(const QByteArray& answer) const
{
    const int comma = answer.indexOf(',');
    qint64 count = 0, cents = 0;
    if (comma <= 0 || !parseDecimal(answer.left(comma), 0, &count) ||
        !parseDecimal(answer.mid(comma + 1), MoneyDecimals, &cents))
        return Check::Unknown;
    if (count > m_sales)
        return Check::Repeated;
    if (count < m_sales)
        return Check::Differs;
    return m_known ? compare(cents) : Check::Unknown;
}

ReceiptSum::Check ReceiptSum::compare(qint64 deviceCents) const
{
    const qint64 difference = deviceCents - m_sentCents;
    if (difference == 0)
        return Check::Agrees;
    return explainedByRepeats(difference) ? Check::Repeated : Check::Differs;
}

void ReceiptSum::addSubtotal(const QByteArray& data)
{
    if (data.contains(','))
        m_known = false;
}

ReceiptSum::Check ReceiptSum::addTotal(const QByteArray& data, const QByteArray& answer)
{
    // TAB, the payment kind, then the amount paid; without an amount the rest is paid
    // and the answer tells nothing of the sum.
    const int tab = data.indexOf('\t');
    const QByteArray payment = data.mid(tab + 1);
    qint64 paid = 0;
    if (tab < 0 || payment.size() < 2 || !parseDecimal(payment.mid(1), MoneyDecimals, &paid) ||
        paid < 0)
        m_known = false;
    if (!m_known)
        return Check::Unknown;
    m_paidCents += paid;

    qint64 amount = 0;
    if (answer.size() < 2 || !parseDecimal(answer.mid(1), MoneyDecimals, &amount)) {
        m_known = false;
        return Check::Unknown;
    }
    if (answer.startsWith('F'))
        m_deviceCents = m_paidCents - amount; // paid in full, `amount` is the change
    else if (answer.startsWith('D'))
        m_deviceCents = m_paidCents + amount; // `amount` is still due
    else
        return m_known = false, Check::Unknown;

    const Check check = compare(m_deviceCents);
    if (check != Check::Differs)
        return check;
    // Paid once more, the device's change is larger (or what is due smaller) by the
    // payment: its sum is then larger by it than the answer read with one payment says.
    if (paid > 0 && compare(m_deviceCents + paid) != Check::Differs) {
        m_deviceCents += paid;
        return Check::PaymentRepeated;
    }
    return check;
}

// Whether `difference` is the sum of some of the lines sent, each once: what a device
// that registered those sales a second time reports.
bool ReceiptSum::explainedByRepeats(qint64 difference) const
{
    QSet<qint64> sums;
    for (qint64 line : m_lines) {
        if (line == 0)
            continue;
        const QList<qint64> before = sums.values();
        sums.insert(line);
        for (qint64 s : before) {
            if (sums.size() >= MaxRepeatSums)
                break;
            sums.insert(s + line);
        }
        if (sums.contains(difference))
            return true;
    }
    return false;
}
