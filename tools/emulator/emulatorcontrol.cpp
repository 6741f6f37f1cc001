// Requests of the control channel: change the running device as a test or a person would.
#include "emulator.h"

namespace {

QByteArray joined(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& line : lines)
        out += (out.isEmpty() ? "" : "\n") + line;
    return out;
}

} // namespace

const char* Emulator::controlUsage()
{
    return "Control requests (--control PATH, one a line; reply lines, then \"ok\" or \"error: "
           "...\"):\n"
           "  paper in|out|low        load paper, run out of it (a paper-checking command is "
           "held,\n"
           "                          with SYN, until paper is in), or set the running-out "
           "warning\n"
           "  receipt fiscal|nonfiscal  leave a receipt open, as an interrupted program would\n"
           "  receipt void            void the open fiscal receipt, as the operator at the "
           "keyboard\n"
           "  add-receipt UNP AMOUNT  add a finished receipt with that host number and amount\n"
           "  power-cycle [MS]        switch off for MS ms (default 0): nothing is heard, the "
           "last\n"
           "                          frame is forgotten (a retry of it is carried out again);\n"
           "                          receipts and journal are kept\n"
           "  lose [cmd=CODE] [count=N]  lose the next answer(s); the command is carried out\n"
           "  fault SPEC              add a fault as --fault does       clear-faults\n"
           "  state                   one line: receipt, paper, sales, receipts, drawer, journal\n"
           "  tape | journal | receipts   what was printed, the journal, the receipts kept\n";
}

QByteArray Emulator::control(const QByteArray& line, bool* ok)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    const QByteArray verb = words.value(0);
    const QByteArray arg = words.value(1);
    const int64_t now = Emulator::nowNs();
    if (verb == "paper") {
        if (arg == "in")
            setPaper(FiscalDevice::Paper::Loaded, now);
        else if (arg == "out")
            setPaper(FiscalDevice::Paper::Out, now);
        else if (arg == "low")
            setPaper(FiscalDevice::Paper::RunningOut, now);
        else
            return *ok = false, QByteArray("paper in|out|low");
        return QByteArray();
    }
    if (verb == "receipt") {
        if (arg == "void") {
            if (!m_device.voidAtKeyboard())
                return *ok = false, QByteArray("no fiscal receipt is open");
            return QByteArray();
        }
        if (arg != "fiscal" && arg != "nonfiscal")
            return *ok = false, QByteArray("receipt fiscal|nonfiscal|void");
        if (m_device.receiptKind() != FiscalDevice::ReceiptKind::None)
            return *ok = false, QByteArray("a receipt is already open");
        m_device.openReceipt(arg == "fiscal" ? FiscalDevice::ReceiptKind::Fiscal
                                             : FiscalDevice::ReceiptKind::NonFiscal);
        return QByteArray();
    }
    if (verb == "add-receipt") {
        qint64 cents = 0;
        if (words.size() != 3 || !FiscalDevice::parseAmount(words.at(2), &cents))
            return *ok = false, QByteArray("add-receipt UNP AMOUNT");
        m_device.addReceipt(arg, cents);
        return QByteArray();
    }
    if (verb == "power-cycle") {
        bool isNumber = true;
        const int ms = arg.isEmpty() ? 0 : arg.toInt(&isNumber);
        if (!isNumber || ms < 0)
            return *ok = false, QByteArray("power-cycle [MS]");
        powerCycle(ms, now);
        return QByteArray();
    }
    if (verb == "lose" || verb == "fault") {
        QString spec = QString::fromUtf8(line.simplified().mid(verb.size() + 1));
        if (verb == "lose")
            spec.prepend(QStringLiteral("silent "));
        Fault fault;
        QString error;
        if (!FaultPlan::parse(spec, &fault, &error))
            return *ok = false, error.toUtf8();
        m_faults.add(fault);
        return QByteArray();
    }
    if (verb == "clear-faults") {
        m_faults.clear();
        return QByteArray();
    }
    if (verb == "state")
        return m_device.describe();
    if (verb == "tape")
        return joined(m_device.tape());
    if (verb == "journal")
        return joined(m_device.journal());
    if (verb == "receipts") {
        QList<QByteArray> lines;
        for (const FiscalDevice::Receipt& r : m_device.receipts())
            lines << QByteArray::number(r.number) + ' ' + (r.unp.isEmpty() ? "-" : r.unp) + ' ' +
                         FiscalDevice::amountText(r.amountCents) + ' ' +
                         QByteArray::number(r.sales);
        return joined(lines);
    }
    if (verb == "help")
        return QByteArray(controlUsage()).trimmed();
    *ok = false;
    return "unknown request \"" + verb + "\" (try help)";
}
