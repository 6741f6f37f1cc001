#pragma once

#include <QByteArray>
#include <QList>

// The sum of the open fiscal receipt as the run sent it, against what the device's
// total reports. A sale that the link's identical retry registered a second time (the
// device lost its answer and, switched off and on, forgot the frame it had carried out)
// shows as a device sum larger by that sale's amount.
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
        Agrees,   // the device's sum is that of the sales sent
        Repeated, // larger or smaller by sales sent: the device registered them twice
        Differs,  // another difference, which the sales sent do not explain
        Unknown,  // the receipt holds a line of unknown amount, or the answer tells nothing
    };

    // A new receipt: nothing sent, nothing paid.
    void reset();
    // A sale record (device command 49, 52, 58 or 138 with its data) that the device
    // accepted.
    void addSale(int deviceCommand, const QByteArray& data);
    // A subtotal (51): with a percentage joined to it the sum is no longer known.
    void addSubtotal(const QByteArray& data);
    // A total (53) with its data, answered with `answer` ("F" and the change, or "D" and
    // what is still due): compares the sum the device reports with the sales sent.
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

    bool m_known = true;
    QList<qint64> m_lines;
    qint64 m_sentCents = 0;
    qint64 m_paidCents = 0;
    qint64 m_deviceCents = 0;
};
