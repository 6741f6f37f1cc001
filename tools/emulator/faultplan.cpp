#include "faultplan.h"

#include <QFile>
#include <QRegularExpression>

namespace {

struct KindName
{
    const char* name;
    Fault::Kind kind;
    bool needsValue;
};

constexpr KindName kindNames[] = {
    {"silent", Fault::Silent, false},
    {"syn", Fault::SynBefore, true},
    {"syn-only", Fault::SynOnly, true},
    {"bad-bcc", Fault::BadBcc, false},
    {"bad-seq", Fault::BadSeq, false},
    {"bad-cmd", Fault::BadCmd, false},
    {"len-ff", Fault::LenFF, false},
    {"no-status", Fault::NoStatus, false},
    {"bad-status", Fault::BadStatus, false},
    {"zero", Fault::ZeroByte, false},
    {"nak", Fault::Nak, false},
    {"garbage", Fault::Garbage, false},
    {"status", Fault::Status, true},
    {"data", Fault::Data, false},
    {"text", Fault::Data, false},
};

bool parseNumber(const QString& text, int* value)
{
    bool ok = false;
    *value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                       : text.toInt(&ok, 10);
    return ok;
}

bool parseHex(const QString& text, QByteArray* bytes)
{
    QString digits = text;
    digits.remove(QLatin1Char(' '));
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    if (!hex.match(digits).hasMatch())
        return false;
    *bytes = QByteArray::fromHex(digits.toLatin1());
    return true;
}

} // namespace

bool FaultPlan::parse(const QString& text, Fault* fault, QString* error)
{
    const QStringList words =
        text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        *error = QStringLiteral("empty fault");
        return false;
    }
    *fault = Fault();
    const QString head = words.first();
    const int colon = head.indexOf(QLatin1Char(':'));
    const QString name = colon < 0 ? head : head.left(colon);
    const QString value = colon < 0 ? QString() : head.mid(colon + 1);
    const KindName* found = nullptr;
    for (const KindName& k : kindNames)
        if (name == QLatin1String(k.name))
            found = &k;
    if (!found) {
        *error = QStringLiteral("unknown fault \"%1\"").arg(name);
        return false;
    }
    if (found->needsValue && value.isEmpty()) {
        *error = QStringLiteral("fault \"%1\" needs a value (%1:VALUE)").arg(name);
        return false;
    }
    fault->kind = found->kind;
    switch (fault->kind) {
    case Fault::SynBefore:
    case Fault::SynOnly:
        if (!parseNumber(value, &fault->ms) || fault->ms < 0) {
            *error = QStringLiteral("\"%1\" is no time in milliseconds").arg(value);
            return false;
        }
        break;
    case Fault::Garbage:
        fault->bytes = QByteArray("\xFF\x7E\x20GARBAGE\x02", 11);
        if (!value.isEmpty() && !parseHex(value, &fault->bytes)) {
            *error = QStringLiteral("\"%1\" is no hex byte string").arg(value);
            return false;
        }
        break;
    case Fault::Status:
        if (!parseHex(value, &fault->bytes) || fault->bytes.size() != 6) {
            *error = QStringLiteral("status needs six hex bytes, not \"%1\"").arg(value);
            return false;
        }
        break;
    case Fault::Data:
        if (name == QLatin1String("text"))
            fault->bytes = value.toLatin1();
        else if (!parseHex(value, &fault->bytes)) {
            *error = QStringLiteral("\"%1\" is no hex byte string").arg(value);
            return false;
        }
        break;
    default:
        break;
    }
    for (int i = 1; i < words.size(); ++i) {
        const QString& w = words.at(i);
        if (w == QLatin1String("cmd=all")) {
            fault->command = -1;
        } else if (w.startsWith(QLatin1String("cmd="))) {
            if (!parseNumber(w.mid(4), &fault->command) || fault->command < 0 ||
                fault->command > 255) {
                *error = QStringLiteral("\"%1\" is no command code 0..255").arg(w.mid(4));
                return false;
            }
        } else if (w == QLatin1String("count=always")) {
            fault->count = -1;
        } else if (w.startsWith(QLatin1String("count="))) {
            if (!parseNumber(w.mid(6), &fault->count) || fault->count < 1) {
                *error = QStringLiteral("\"%1\" is no count of at least 1").arg(w.mid(6));
                return false;
            }
        } else if (w.startsWith(QLatin1String("skip="))) {
            if (!parseNumber(w.mid(5), &fault->skip) || fault->skip < 0) {
                *error = QStringLiteral("\"%1\" is no number of answers").arg(w.mid(5));
                return false;
            }
        } else {
            *error = QStringLiteral("unknown word \"%1\" in a fault").arg(w);
            return false;
        }
    }
    return true;
}

bool FaultPlan::loadScript(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        QString line = QString::fromUtf8(file.readLine());
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        if (line.trimmed().isEmpty())
            continue;
        Fault fault;
        QString message;
        if (!parse(line, &fault, &message)) {
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(message);
            return false;
        }
        add(fault);
    }
    return true;
}

QList<Fault> FaultPlan::takeFor(int command)
{
    QList<Fault> taken;
    for (int i = 0; i < m_faults.size();) {
        Fault& f = m_faults[i];
        if (f.command != -1 && f.command != command) {
            ++i;
            continue;
        }
        if (f.skip > 0) {
            --f.skip;
            ++i;
            continue;
        }
        taken.append(f);
        if (f.count > 0 && --f.count == 0)
            m_faults.removeAt(i);
        else
            ++i;
    }
    return taken;
}

const char* FaultPlan::kindName(Fault::Kind kind)
{
    for (const KindName& k : kindNames)
        if (k.kind == kind)
            return k.name;
    return "?";
}

const char* FaultPlan::usage()
{
    return "Faults: KIND[:VALUE] [cmd=CODE|all] [count=N|always] [skip=N]  (CODE decimal or\n"
           "0xNN, default every command once; skip=N lets N answers pass first; words\n"
           "separated by blanks or commas)\n"
           "  silent          no answer; the command is executed, so a repeated frame gets it\n"
           "  syn:MS          SYN every 60 ms for MS milliseconds, then the answer\n"
           "  syn-only:MS     SYN for MS milliseconds and no answer\n"
           "  bad-bcc         wrong checksum\n"
           "  bad-seq         another SEQ          bad-cmd      another CMD\n"
           "  len-ff          LEN byte 0xFF        zero         a zero byte after CMD\n"
           "  no-status       no status bytes      bad-status   status bytes without bit 7\n"
           "  nak             NAK (0x15) instead of the answer; the command is not executed\n"
           "  garbage[:HEX]   bytes before the answer frame\n"
           "  status:HEX      these six status bytes (e.g. status:A08280808080)\n"
           "  data:HEX        this answer data        text:TEXT   this answer data as text\n";
}
