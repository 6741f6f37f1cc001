#pragma once

#include <QByteArray>
#include <QList>

// The sum of the open fiscal receipt as the run sent it, against what the device's
// total reports. A sale that the link's identical retry registered a second time (the
// device lost its answer and, switched off and on, forgot the frame it had carried out)
// shows in the retry's own answer (one sale more than were sent, the sum larger by that
// sale) and as a device sum larger by that sale's amount at the total; a total retried
// that way counts its payment twice.
//
// Amounts follow the device's decimal arithmetic, never floating point: money in cents,
// quantities in thousandths, percentages in hundredths; a line is price times quantity
// and its percentage is taken of that line, each rounded half away from zero. A line
// whose amount the run cannot know (an article's stored price, an absolute discount, a
// percentage on the subtotal, a total that pays "the rest") makes the sum unknown.
class ReceiptSum
{
public:
    enum class Check {
        Agrees,          // the device's sum is that of the sales sent
        Repeated,        // larger or smaller by sales sent: the device registered them twice
        PaymentRepeated, // what a device that counted the last payment twice reports
        Differs,         // another difference, which the sales sent do not explain
        Unknown,         // the receipt holds a line of unknown amount, or the answer tells nothing
    };

    // A new receipt: nothing sent, nothing paid.
    void reset();
    // A sale record (device command 49, 52, 58 or 138 with its data) that the device
    // accepted.
    void addSale(int deviceCommand, const QByteArray& data);
    // The answer to the last sale ("count,sum": the receipt's sales and its sum so far):
    // Repeated when it counts more sales than were sent or its sum is larger by sales
    // sent, Unknown for an answer of another shape.
    Check checkSaleAnswer(const QByteArray& answer) const;
    int salesSent() const { return m_sales; }
    // A subtotal (51): with a percentage joined to it the sum is no longer known.
    void addSubtotal(const QByteArray& data);
    // A total (53) with its data, answered with `answer` ("F" and the change, or "D" and
    // what is still due): compares the sum the device reports with the sales sent, and
    // when they differ, with the sum a device that counted this payment twice reports.
    Check addTotal(const QByteArray& data, const QByteArray& answer);

    bool known() const { return m_known; }
    qint64 sentCents() const { return m_sentCents; }
    // The device's sum as the last total reported it.
    qint64 deviceCents() const { return m_deviceCents; }

    // Line amount in cents of one sale's data; false when it cannot be known.
    static bool lineAmount(int deviceCommand, const QByteArray& data, qint64* cents);
    // A decimal number with at most `decimals` digits after the point, as an integer of
    // that many decimals. False for anything else (no rounding: the run cannot know
    // which way the device would round).
    static bool parseDecimal(const QByteArray& text, int decimals, qint64* value);
    static QByteArray amountText(qint64 cents);

private:
    bool explainedByRepeats(qint64 difference) const;

    Check compare(qint64 deviceCents) const;

    bool m_known = true;
    int m_sales = 0;
    QList<qint64> m_lines;
    qint64 m_sentCents = 0;
    qint64 m_paidCents = 0;
    qint64 m_deviceCents = 0;
};
