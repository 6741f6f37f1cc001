// The device's stored records as it answers them: listings of articles, payments,
// operators and departments, receipts by number, and the electronic journal.
#include "fiscaldevice.h"

#include <QCryptographicHash>

namespace {

constexpr char taxGroups[] = {'A', 'B', 'V', 'G', ' ', 'D'};
constexpr int operatorCount = 16;
constexpr int departmentCount = 10;

QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

} // namespace

FiscalDevice::Reply FiscalDevice::listing(quint8 command, const QByteArray& data)
{
    switch (command) {
    case 107: { // articles: "F" starts the listing, "N" gives the next; "F" alone: none left
        if (data.startsWith('F'))
            m_articleRead = 0;
        else if (data != "N")
            return ok("P");
        if (m_articleRead >= m_config.articles)
            return ok("F");
        const int i = ++m_articleRead;
        const char tax = taxGroups[(i - 1) % int(sizeof taxGroups)];
        return ok("P," + number(i) + ",0," + QByteArray(1, tax) + ',' + amountText(i * 150) +
                  ",1,0,ARTICLE " + number(i) + '\n' + number(i * 2) + ",0," + amountText(i * 300) +
                  ",0.000");
    }
    case 112: { // payments by number
        bool isNumber = false;
        const int i = data.toInt(&isNumber);
        if (!isNumber || i < 1)
            return syntaxError();
        QByteArray groups;
        for (int g = 1; g <= 6; ++g)
            groups += (g > 1 ? "," : "") + number(g) + ';' + amountText(g * 100 * i);
        return ok(number(i) + ",CASH;" + number(i) + ",1.00;0,0.00;0,0.00;0,0.00\t" + groups);
    }
    case 131: { // operators: "R<n>" reads operator n
        if (!data.startsWith('R'))
            return ok("P");
        bool isNumber = false;
        const int i = data.mid(1).toInt(&isNumber);
        if (!isNumber || i < 1 || i > operatorCount)
            return syntaxError();
        return ok("P," + number(i) + ",OPERATOR " + number(i) + "\n0,0,0.00,0,0.00,0,0.00,0," +
                  number(i));
    }
    default: { // 207: device data by step, departments for the steps 3x
        if (data.size() == 2 && data.startsWith('3')) {
            const int d = data.at(1) == '0' ? departmentCount : data.at(1) - '0';
            return ok("DEPT " + number(d) + ",0.00," + amountText(d * 1000) + ",0.000," +
                      number(d));
        }
        if (data == "1")
            return ok(m_config.serialNumber + ',' + m_config.fmNumber);
        if (data == "2")
            return ok(QByteArray::number(m_receipts.size()) + ',' + number(m_nextReceipt));
        if (data.size() == 1 && data.at(0) >= '4' && data.at(0) <= '8')
            return ok("STEP " + data + ",0.00,1.00");
        return ok(QByteArray());
    }
    }
}

const FiscalDevice::Receipt* FiscalDevice::findReceipt(const QByteArray& data, int offset) const
{
    if (m_receipts.isEmpty())
        return nullptr;
    if (data.isEmpty())
        return &m_receipts.last();
    bool isNumber = false;
    const int n = data.toInt(&isNumber) + offset;
    for (const Receipt& r : m_receipts)
        if (isNumber && r.number == n)
            return &r;
    return nullptr;
}

FiscalDevice::Reply FiscalDevice::receiptRecord(const QByteArray& data) const
{
    // P and the number, then date, time, kind, amount, operator, and the host's number.
    const Receipt* r = findReceipt(data);
    if (!r)
        return ok("F");
    return ok("P" + number(r->number) + "\t241226\t101500\t" + (r->amountCents ? "S" : "V") + '\t' +
              amountText(r->amountCents) + '\t' + r->operatorName + '\t' + r->unp);
}

FiscalDevice::Reply FiscalDevice::receiptAmount(const QByteArray& data) const
{
    // P and the number, the date, then time*kind*operator*sales* and the amount. This
    // read counts receipts from 0: the number asked for is the count of receipts before
    // the wanted one, so the host reads the amount of receipt N with N - 1.
    const Receipt* r = findReceipt(data, 1);
    if (!r)
        return ok("F");
    return ok("P" + number(r->number) + ",241226,101500*" + (r->amountCents ? "S" : "V") + '*' +
              r->operatorName + '*' + number(r->sales) + '*' + amountText(r->amountCents));
}

FiscalDevice::Reply FiscalDevice::journalPiece(const QByteArray& data)
{
    if (data == "F")
        m_journalRead = 0;
    else if (data != "N")
        return syntaxError();
    if (m_journalRead >= m_journal.size())
        return ok("E");
    return ok(m_journal.at(m_journalRead++));
}

FiscalDevice::Reply FiscalDevice::eraseJournal(const QByteArray& data)
{
    // Erased only with the digest of the journal as it was read out, so that nothing
    // printed after the export is lost.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QByteArray& piece : m_journal)
        hash.addData(piece + "\r\n");
    if (data.toUpper() != hash.result().toHex().toUpper())
        return syntaxError();
    m_journal.clear();
    m_journalRead = 0;
    print("JOURNAL ERASED", false);
    return ok();
}
