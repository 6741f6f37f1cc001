#include "fiscaldevice.h"

#include "commandbehaviour.h"
#include "device/frame.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>

namespace {

// Every code that the service sends; the device refuses any other as an invalid command.
constexpr quint8 knownCommands[] = {
    33,  35,  38,  39,  42,  44,  47,  48,  49,  51,  52,  53,  54,  55,  56,  57,  58,  61,  62,
    64,  65,  69,  70,  71,  72,  73,  74,  76,  79,  84,  85,  90,  94,  95,  96,  99,  100, 103,
    104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 116, 119, 128, 130, 131, 132, 138, 146,
    152, 154, 155, 156, 157, 163, 165, 166, 170, 171, 174, 176, 177, 178, 192, 193, 196, 207, 223,
};

// Reports and cash operations that a device refuses while a receipt is open.
constexpr quint8 refusedInReceipt[] = {69, 70, 79, 94, 95, 73, 104, 111};

struct ErrorText
{
    quint8 code;
    const char* text;
};

constexpr ErrorText errorTexts[] = {
    {FiscalDevice::ErrSyntax, "Syntax error in the command data"},
    {FiscalDevice::ErrNoReceipt, "No receipt is open"},
    {FiscalDevice::ErrReceiptOpen, "A receipt is open"},
    {FiscalDevice::ErrNotPaid, "The receipt is not paid"},
    {FiscalDevice::ErrNoRecord, "No such record"},
    {FiscalDevice::ErrBadRange, "The end of the range is before its start"},
    {FiscalDevice::ErrBadClock, "Wrong date or time"},
    {FiscalDevice::ErrPaperOut, "Out of paper"},
    {FiscalDevice::ErrWrongPassword, "Wrong password"},
};

template <typename T, size_t N> bool contains(const T (&table)[N], quint8 value)
{
    return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

// The text of `data` from `from` up to the first of `stops` (or the end).
QByteArray upTo(const QByteArray& data, int from, const char* stops)
{
    int end = from;
    while (end < data.size() && !std::strchr(stops, data.at(end)))
        ++end;
    return data.mid(from, end - from);
}

} // namespace

FiscalDevice::FiscalDevice(const Config& config) : m_config(config)
{
    if (!m_config.tapePath.isEmpty())
        m_tapeFile = std::fopen(m_config.tapePath.toLocal8Bit().constData(), "w");
}

FiscalDevice::~FiscalDevice()
{
    if (m_tapeFile)
        std::fclose(m_tapeFile);
}

QByteArray FiscalDevice::amountText(qint64 cents)
{
    const QByteArray sign = cents < 0 ? "-" : "";
    cents = qAbs(cents);
    return sign + QByteArray::number(cents / 100) + '.' +
           QByteArray::number(cents % 100).rightJustified(2, '0');
}

bool FiscalDevice::parseAmount(const QByteArray& text, qint64* cents)
{
    return parseDecimal(text, 2, cents);
}

// The device counts in decimal: a number is read exactly, and digits beyond `decimals`
// are rounded half away from zero, as every result of the device is.
bool FiscalDevice::parseDecimal(const QByteArray& text, int decimals, qint64* value)
{
    const QByteArray t = text.trimmed();
    int i = 0;
    const bool negative = t.startsWith('-');
    if (negative || t.startsWith('+'))
        ++i;
    qint64 whole = 0;
    int digits = 0;
    int fraction = -1; // digits after the point; -1 before it
    bool roundUp = false;
    for (; i < t.size(); ++i) {
        const char c = t.at(i);
        if (c == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > 15)
            return false;
        if (fraction >= decimals) {
            if (fraction == decimals)
                roundUp = c >= '5';
            ++fraction;
            continue;
        }
        whole = whole * 10 + (c - '0');
        if (fraction >= 0)
            ++fraction;
    }
    if (digits == 0)
        return false;
    for (int f = qMax(fraction, 0); f < decimals; ++f)
        whole *= 10;
    if (roundUp)
        ++whole;
    *value = negative ? -whole : whole;
    return true;
}

qint64 FiscalDevice::roundedQuotient(qint64 numerator, qint64 denominator)
{
    const qint64 half = denominator / 2;
    return (numerator >= 0 ? numerator + half : numerator - half) / denominator;
}

QByteArray FiscalDevice::status() const
{
    QByteArray s(Frame::StatusSize, char(0x80));
    quint8 s2 = 0x80;
    if (m_paper == Paper::Out)
        s2 |= S2PaperOut;
    else if (m_paper == Paper::RunningOut)
        s2 |= S2PaperLow;
    if (m_receipt == ReceiptKind::Fiscal)
        s2 |= S2Fiscal;
    else if (m_receipt == ReceiptKind::NonFiscal)
        s2 |= S2NonFiscal;
    s[2] = char(s2);
    return s;
}

bool FiscalDevice::holdsForPaper(quint8 command, const QByteArray& data) const
{
    return m_paper == Paper::Out && isKnownCommand(command) &&
           commandBehaviour(command, data).waitsForPaper;
}

FiscalDevice::Reply FiscalDevice::paperOutReply() const
{
    Reply reply = ok();
    reply.status[0] = char(quint8(reply.status.at(0)) | S0Error);
    reply.status[3] = char(0x80 | ErrPaperOut);
    return reply;
}

FiscalDevice::Reply FiscalDevice::refuse(quint8 s0Bits, quint8 s1Bits, quint8 errorCode)
{
    Reply reply = ok();
    reply.status[0] = char(quint8(reply.status.at(0)) | S0Error | s0Bits);
    reply.status[1] = char(quint8(reply.status.at(1)) | s1Bits);
    reply.status[3] = char(0x80 | errorCode);
    return reply;
}

bool FiscalDevice::isKnownCommand(quint8 command)
{
    return contains(knownCommands, command);
}

void FiscalDevice::setPaper(Paper paper)
{
    m_paper = paper;
}

void FiscalDevice::openReceipt(ReceiptKind kind)
{
    if (kind == ReceiptKind::None || m_receipt != ReceiptKind::None)
        return;
    m_receipt = kind;
    m_operator = "1";
    m_unp.clear();
    m_sales = 0;
    m_sumCents = m_paidCents = 0;
    print(kind == ReceiptKind::Fiscal ? "FISCAL RECEIPT (left open)"
                                      : "NON-FISCAL RECEIPT (left open)");
}

bool FiscalDevice::voidAtKeyboard()
{
    if (m_receipt != ReceiptKind::Fiscal)
        return false;
    finishReceipt(true);
    return true;
}

void FiscalDevice::addReceipt(const QByteArray& unp, qint64 amountCents)
{
    Receipt r;
    r.number = m_nextReceipt++;
    r.unp = unp;
    r.amountCents = amountCents;
    r.operatorName = "1";
    m_receipts.append(r);
}

void FiscalDevice::powerCycle()
{
    m_articleRead = 0;
    m_journalRead = 0;
}

void FiscalDevice::print(const QByteArray& line, bool toJournal)
{
    m_tape.append(line);
    if (m_tapeFile) {
        std::fprintf(m_tapeFile, "%s\n", line.constData());
        std::fflush(m_tapeFile);
    }
    // Each journal piece starts with its line number, so that no text is taken for the end mark.
    if (toJournal)
        m_journal.append(QByteArray::number(m_journal.size() + 1).rightJustified(6, '0') + ' ' +
                         line);
}

QByteArray FiscalDevice::describe() const
{
    const char* receipt = m_receipt == ReceiptKind::Fiscal      ? "fiscal"
                          : m_receipt == ReceiptKind::NonFiscal ? "nonfiscal"
                                                                : "none";
    const char* paper = m_paper == Paper::Out ? "out" : m_paper == Paper::RunningOut ? "low" : "in";
    return QByteArray("receipt=") + receipt + " paper=" + paper +
           " sales=" + QByteArray::number(m_sales) + " sum=" + amountText(m_sumCents) +
           " total-sales=" + QByteArray::number(m_totalSales) +
           " receipts=" + QByteArray::number(m_receipts.size()) +
           " drawer=" + QByteArray::number(m_drawerOpenings) +
           " journal=" + QByteArray::number(m_journal.size()) + " cash=" + amountText(m_cashCents) +
           " clock=" + clock().toString(Qt::ISODate).toLatin1();
}

FiscalDevice::Reply FiscalDevice::execute(quint8 command, const QByteArray& data)
{
    if (!isKnownCommand(command) || (command == 174 && !m_config.errorTexts))
        return refuse(S0Invalid, 0, 0);
    const bool fiscal = m_receipt == ReceiptKind::Fiscal;
    if (contains(refusedInReceipt, command) && m_receipt != ReceiptKind::None)
        return forbidden(ErrReceiptOpen);
    switch (command) {
    case 90:
        return ok("TILLOR-EMU,1.00,24Dec26,0000," + m_config.serialNumber + ',' +
                  m_config.fmNumber);
    case 99:
        return ok(m_config.vatNumber + '\r');
    case 128: {
        QByteArray list;
        for (int i = 0; i < 25; ++i) {
            const quint32 value = i == 3    ? m_config.parameter3
                                  : i == 15 ? m_config.parameter15
                                  : i == 20 ? m_config.parameter20
                                            : 0;
            list += QByteArray::number(value) + ',';
        }
        return ok(list);
    }
    case 48:
    case 55:
        return openFiscal(data);
    case 49:
    case 52:
    case 58:
    case 138:
        return sale(command, data);
    case 51:
        return fiscal ? subtotal() : forbidden(ErrNoReceipt);
    case 53:
        return fiscal ? total(data) : forbidden(ErrNoReceipt);
    case 54:
        if (!fiscal)
            return forbidden(ErrNoReceipt);
        print(data);
        return ok();
    case 57:
        if (!fiscal)
            return forbidden(ErrNoReceipt);
        for (const QByteArray& line : data.split('\t'))
            print(line);
        return ok();
    case 56:
        return fiscal ? closeFiscal() : forbidden(ErrNoReceipt);
    case 130:
        return fiscal ? voidReceipt() : forbidden(ErrNoReceipt);
    case 38:
        return openNonFiscal(data);
    case 42:
        if (m_receipt != ReceiptKind::NonFiscal)
            return forbidden(ErrNoReceipt);
        print(data);
        return ok();
    case 39:
        if (m_receipt != ReceiptKind::NonFiscal)
            return forbidden(ErrNoReceipt);
        print("END OF NON-FISCAL RECEIPT");
        m_receipt = ReceiptKind::None;
        return ok(QByteArray::number(m_nextReceipt));
    case 106:
        ++m_drawerOpenings;
        print("DRAWER OPENED", false);
        return ok();
    case 70:
        return cash(data);
    case 61:
        return setClock(data);
    case 69:
    case 79:
    case 94:
    case 95:
    case 73:
    case 104:
    case 111:
        return report(command, data);
    case 174:
        return errorText(data);
    case 107:
    case 112:
    case 131:
    case 207:
        return listing(command, data);
    case 119:
        // An older firmware tells no last receipt number.
        if (data.isEmpty() && m_config.receiptRecord == DeviceConfig::ReceiptRecord::Empty)
            return ok(QByteArray());
        if (data.isEmpty() && m_config.receiptRecord == DeviceConfig::ReceiptRecord::Bare)
            return ok("P");
        if (data.isEmpty() && m_config.receiptRecord == DeviceConfig::ReceiptRecord::Refused)
            return refuse(S0Invalid, 0, 0);
        return receiptRecord(data);
    case 116:
        return receiptAmount(data);
    case 177:
        return journalPiece(data);
    case 178:
        return eraseJournal(data);
    default:
        return ok(commandBehaviour(command, data).answersP ? QByteArray("P") : QByteArray());
    }
}

FiscalDevice::Reply FiscalDevice::openFiscal(const QByteArray& data)
{
    if (m_receipt != ReceiptKind::None)
        return forbidden(ErrReceiptOpen);
    const QByteArray head = upTo(data, 0, "\t");
    const QList<QByteArray> fields = head.split(',');
    if (fields.size() < 3 || fields.at(0).isEmpty())
        return syntaxError();
    if (!m_config.password.isEmpty() && fields.at(1) != m_config.password)
        return refuse(0, S1WrongPassword, ErrWrongPassword);
    m_receipt = ReceiptKind::Fiscal;
    m_operator = fields.at(0);
    m_unp = fields.at(2);
    m_sales = 0;
    m_sumCents = m_paidCents = 0;
    print("FISCAL RECEIPT " + QByteArray::number(m_nextReceipt) + "  OPERATOR " + m_operator);
    return ok(QByteArray::number(m_sales) + ',' + QByteArray::number(m_nextReceipt));
}

FiscalDevice::Reply FiscalDevice::sale(quint8 command, const QByteArray& data)
{
    if (m_receipt != ReceiptKind::Fiscal)
        return forbidden(ErrNoReceipt);
    QByteArray body = data;
    const bool negative = body.startsWith('-');
    if (negative)
        body.remove(0, 1);
    QByteArray text, priceText, qtyText = "1";
    int fieldsFrom = 0; // where the fields after the sale's text begin
    if (command == 49 || command == 52) {
        const int tab = body.indexOf('\t');
        if (tab < 0 || tab + 1 >= body.size())
            return syntaxError();
        fieldsFrom = tab;
        text = body.left(tab);
        priceText = upTo(body, tab + 2, "*,$");
        const int star = body.indexOf('*', tab);
        if (star >= 0)
            qtyText = upTo(body, star + 1, ",$");
    } else if (command == 138) {
        const int at = body.indexOf('@');
        if (at < 0)
            return syntaxError();
        fieldsFrom = at;
        text = "PLU " + body.left(at);
        priceText = upTo(body, at + 1, "*,$");
        const int star = body.indexOf('*', at);
        if (star >= 0)
            qtyText = upTo(body, star + 1, ",$");
    } else { // 58: code '*' quantity ['@' price]
        const int star = body.indexOf('*');
        if (star < 0)
            return syntaxError();
        fieldsFrom = star;
        text = "PLU " + body.left(star);
        qtyText = upTo(body, star + 1, ",@$");
        const int at = body.indexOf('@', star);
        priceText = at >= 0 ? upTo(body, at + 1, ",$") : QByteArray("1.00");
    }
    qint64 price = 0, qtyThousandths = 0;
    if (!parseAmount(priceText, &price) || !parseDecimal(qtyText, 3, &qtyThousandths))
        return syntaxError();
    qint64 amount = roundedQuotient(price * qtyThousandths, 1000);
    if (negative)
        amount = -amount;
    // A signed percentage after ',' (the sale's discount field, or a percentage line the
    // host joined to it) is a surcharge or discount on this line.
    const int comma = body.indexOf(',', fieldsFrom);
    qint64 percentHundredths = 0;
    if (comma >= 0 && !parseDecimal(upTo(body, comma + 1, ",$@"), 2, &percentHundredths))
        percentHundredths = 0;
    ++m_sales;
    ++m_totalSales;
    m_sumCents += amount;
    print(text + "  " + qtyText + " x " + priceText + " = " + amountText(amount));
    if (percentHundredths != 0) {
        const qint64 change = roundedQuotient(amount * percentHundredths, 10000);
        m_sumCents += change;
        print((percentHundredths > 0 ? "  SURCHARGE " : "  DISCOUNT ") +
              amountText(qAbs(percentHundredths)) + "% " + (change >= 0 ? "+" : "") +
              amountText(change));
    }
    return ok(QByteArray::number(m_sales) + ',' + amountText(m_sumCents));
}

FiscalDevice::Reply FiscalDevice::subtotal()
{
    print("SUBTOTAL " + amountText(m_sumCents));
    return ok(QByteArray::number(m_sales) + ',' + amountText(m_sumCents));
}

FiscalDevice::Reply FiscalDevice::total(const QByteArray& data)
{
    // TAB, then the payment kind letter and an amount; no amount pays the rest.
    const int tab = data.indexOf('\t');
    const QByteArray payment = tab < 0 ? data : data.mid(tab + 1);
    const QByteArray kind = payment.left(1).isEmpty() ? QByteArray("P") : payment.left(1);
    qint64 paid = m_sumCents - m_paidCents;
    if (payment.size() > 1 && !parseAmount(payment.mid(1), &paid))
        return syntaxError();
    m_paidCents += paid;
    print("TOTAL " + amountText(m_sumCents) + "  PAID " + kind + ' ' + amountText(paid));
    if (m_paidCents >= m_sumCents)
        return ok("F" + amountText(m_paidCents - m_sumCents));
    return ok("D" + amountText(m_sumCents - m_paidCents));
}

FiscalDevice::Reply FiscalDevice::closeFiscal()
{
    const int number = m_nextReceipt;
    const int sales = m_sales;
    finishReceipt(false);
    return ok(QByteArray::number(sales) + ',' + QByteArray::number(number));
}

FiscalDevice::Reply FiscalDevice::voidReceipt()
{
    finishReceipt(true);
    return ok();
}

void FiscalDevice::finishReceipt(bool voided)
{
    Receipt r;
    r.number = m_nextReceipt++;
    r.unp = m_unp;
    r.amountCents = voided ? 0 : m_sumCents;
    r.operatorName = m_operator;
    r.sales = m_sales;
    m_receipts.append(r);
    print(voided ? "RECEIPT " + QByteArray::number(r.number) + " VOIDED"
                 : "END OF RECEIPT " + QByteArray::number(r.number) + "  SUM " +
                       amountText(r.amountCents));
    m_receipt = ReceiptKind::None;
    m_sales = 0;
    m_sumCents = m_paidCents = 0;
}

FiscalDevice::Reply FiscalDevice::openNonFiscal(const QByteArray& data)
{
    if (m_receipt != ReceiptKind::None)
        return forbidden(ErrReceiptOpen);
    m_receipt = ReceiptKind::NonFiscal;
    print("NON-FISCAL RECEIPT" + (data.size() > 1 ? " " + data.mid(1) : QByteArray()));
    return ok(QByteArray::number(m_nextReceipt));
}

FiscalDevice::Reply FiscalDevice::cash(const QByteArray& data)
{
    if (!data.isEmpty()) {
        qint64 amount = 0;
        if (!parseAmount(data, &amount))
            return syntaxError();
        m_cashCents += amount;
        (amount >= 0 ? m_cashInCents : m_cashOutCents) += qAbs(amount);
        print((amount >= 0 ? "CASH IN " : "CASH OUT ") + amountText(qAbs(amount)));
    }
    return ok("P," + amountText(m_cashCents) + ',' + amountText(m_cashInCents) + ',' +
              amountText(m_cashOutCents));
}

FiscalDevice::Reply FiscalDevice::errorText(const QByteArray& data) const
{
    bool ok_ = false;
    const int code = data.trimmed().toInt(&ok_);
    for (const ErrorText& e : errorTexts)
        if (ok_ && e.code == code)
            return ok(QByteArray::number(code) + ',' + e.text);
    return ok(QByteArray::number(code) + ",Unknown error");
}
