#include "soakcount.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// What the device prints for a fiscal receipt: its opening, each sale as
// "TEXT  QTY x PRICE = AMOUNT", and its end, closed or voided.
const QRegularExpression saleLine(QStringLiteral("^(\\S+)  \\S+ x \\S+ = (-?\\d+)\\.(\\d\\d)$"));
const QByteArray openingLine = "FISCAL RECEIPT ";
const QByteArray closingLine = "END OF RECEIPT ";
const QRegularExpression voidedLine(QStringLiteral("^RECEIPT \\d+ VOIDED$"));

// An answer line: the command's header with the serial, the digit and the status filled
// in, then the command's data fields.
const QRegularExpression
    answerLine(QStringLiteral("^[^,;]*,\\d+,[^,;]*,[^,;]*,([^,;]*);([^;\\r\\n]*)"));

QList<QByteArray> readLines(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    QList<QByteArray> lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

} // namespace

bool SoakCount::loadManifest(const QString& path, QString* error)
{
    bool ok = false;
    const QList<QByteArray> lines = readLines(path, &ok);
    if (!ok) {
        *error = QStringLiteral("cannot read the manifest %1").arg(path);
        return false;
    }
    m_entries.clear();
    for (const QByteArray& line : lines) {
        const QList<QByteArray> words = line.simplified().split(' ');
        Entry e;
        e.name = QString::fromUtf8(words.value(0));
        e.lines = words.value(1).toInt(&ok);
        if (!ok || words.size() < 3) {
            *error = QStringLiteral("manifest line \"%1\" is not \"NAME LINES MARKER...\"")
                         .arg(QString::fromUtf8(line));
            return false;
        }
        e.markers = words.mid(2);
        m_entries << e;
    }
    return true;
}

bool SoakCount::loadTape(const QString& path, QString* error)
{
    bool ok = false;
    const QList<QByteArray> lines = readLines(path, &ok);
    if (!ok) {
        *error = QStringLiteral("cannot read the tape %1").arg(path);
        return false;
    }
    m_receipts.clear();
    bool open = false;
    for (const QByteArray& line : lines) {
        const QString text = QString::fromLatin1(line);
        if (line.startsWith(openingLine)) {
            // A receipt that the tape leaves without an end stays open, unregistered.
            m_receipts << Receipt();
            open = true;
        } else if (!open) {
            continue;
        } else if (line.startsWith(closingLine)) {
            m_receipts.last().end = End::Closed;
            open = false;
        } else if (voidedLine.match(text).hasMatch()) {
            m_receipts.last().end = End::Voided;
            open = false;
        } else if (const QRegularExpressionMatch m = saleLine.match(text); m.hasMatch()) {
            const qint64 units = m.captured(2).toLongLong();
            const qint64 cents = m.captured(3).toLongLong();
            m_receipts.last().sales
                << Sale{m.captured(1).toLatin1(), units * 100 + (units < 0 ? -cents : cents)};
        }
    }
    m_registered.clear();
    for (const Receipt& r : m_receipts)
        if (r.end == End::Closed)
            for (const Sale& s : r.sales)
                ++m_registered[s.marker];
    return true;
}

SoakCount::Figures SoakCount::count(const QString& answerDir, const QString& commandDir)
{
    m_details.clear();
    Figures f;
    f.files = int(m_entries.size());
    countDoublings(answerDir, &f);
    for (const Entry& e : m_entries)
        countFile(e, answerDir, commandDir, &f);
    if (!m_receipts.isEmpty() && m_receipts.last().end == End::Open) {
        f.receiptsLeftOpen = 1;
        m_details << QStringLiteral("receipt left open: the last on the tape");
    }
    return f;
}

// Whether the answer of file `name` has a total that pays the rest (no amount tendered):
// the device's answer to such a total tells nothing of the receipt's sum.
bool SoakCount::totalPaysTheRest(const QString& answerDir, const QString& name)
{
    for (const QString& path : filesNamed(answerDir, name, false)) {
        bool ok = false;
        for (const QByteArray& line : readLines(path, &ok)) {
            // T,...;KIND;AMOUNT;...
            if (line.startsWith("T,") && answerLine.match(QString::fromLatin1(line)).hasMatch())
                return line.split(';').value(2).isEmpty();
        }
    }
    return false;
}

void SoakCount::countDoublings(const QString& answerDir, Figures* f)
{
    QSet<QByteArray> known;
    QHash<QByteArray, QString> fileOf;
    for (const Entry& e : m_entries)
        for (const QByteArray& m : e.markers)
            known.insert(m), fileOf.insert(m, e.name);
    QList<QByteArray> markers = m_registered.keys();
    std::sort(markers.begin(), markers.end());
    for (const QByteArray& key : markers) {
        const int times = m_registered.value(key);
        const QString marker = QString::fromLatin1(key);
        if (!known.contains(key)) {
            f->foreignSales += times;
            m_details << QStringLiteral("foreign sale: %1").arg(marker);
        }
        if (times < 2)
            continue;
        // A repeat right after the sale in the same receipt is the link's retry carried out
        // twice by a device that forgot the frame. When the sale is worth nothing, or the
        // total pays the rest, no sum the device answers shows it; every other repeat is
        // the host's to prevent.
        int receipts = 0, run = 0, longestRun = 0;
        qint64 cents = 0;
        for (const Receipt& r : m_receipts) {
            if (r.end != End::Closed)
                continue;
            bool inThis = false;
            for (const Sale& s : r.sales) {
                run = s.marker == key ? run + 1 : 0;
                longestRun = qMax(longestRun, run);
                if (s.marker == key)
                    inThis = true, cents = s.cents;
            }
            run = 0;
            receipts += inThis ? 1 : 0;
        }
        const bool inPlace = receipts == 1 && longestRun == times;
        const bool free = cents == 0;
        if (inPlace && (free || totalPaysTheRest(answerDir, fileOf.value(key)))) {
            ++f->hiddenDoublings;
            m_details << QStringLiteral("doubling no answer shows: %1 registered %2 times in "
                                        "place, %3")
                             .arg(marker)
                             .arg(times)
                             .arg(free ? QStringLiteral("worth 0.00")
                                       : QStringLiteral("its total pays the rest"));
        } else {
            ++f->salesTwice;
            m_details << QStringLiteral("sale registered twice: %1 (%2 times, in %3 receipts)")
                             .arg(marker)
                             .arg(times)
                             .arg(receipts);
        }
    }
}

QStringList SoakCount::filesNamed(const QString& dir, const QString& name, bool anyEnd)
{
    QStringList found;
    if (dir.isEmpty())
        return found;
    const QDir folder(dir);
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (file.section(QLatin1Char('.'), 0, 0) == name &&
            (anyEnd || file.count(QLatin1Char('.')) <= 1))
            found << folder.filePath(file);
    return found;
}

void SoakCount::countFile(const Entry& e, const QString& answerDir, const QString& commandDir,
                          Figures* f)
{
    if (!filesNamed(commandDir, e.name, true).isEmpty()) {
        ++f->filesLost;
        m_details << QStringLiteral("file lost: %1 (never answered, still in the command folder)")
                         .arg(e.name);
        return;
    }
    const QStringList answerFiles = filesNamed(answerDir, e.name, false);
    if (answerFiles.isEmpty()) {
        ++f->filesLost;
        m_details << QStringLiteral("file lost: %1 (gone without an answer file)").arg(e.name);
        return;
    }
    QList<Answer> answers;
    for (const QString& path : answerFiles) {
        bool ok = false;
        for (const QByteArray& line : readLines(path, &ok))
            if (const QRegularExpressionMatch m = answerLine.match(QString::fromLatin1(line));
                m.hasMatch())
                answers << Answer{m.captured(1) == QLatin1String("Ok"), m.captured(2).toLatin1()};
    }
    if (answers.isEmpty()) {
        ++f->emptyAnswers;
        m_details << QStringLiteral("empty answer file: %1").arg(e.name);
        return;
    }
    bool registered = false, failure = false;
    for (const QByteArray& m : e.markers)
        registered = registered || m_registered.value(m) > 0;
    for (const Answer& a : answers)
        failure = failure || !a.ok;
    // A failure anywhere says that nothing of the file is registered, whatever its earlier
    // lines say; without one, each Ok line claims its sale.
    int okMissing = 0;
    for (const Answer& a : answers) {
        if (!failure && a.ok && e.markers.contains(a.firstField) &&
            m_registered.value(a.firstField) == 0) {
            ++okMissing;
            m_details << QStringLiteral("Ok for a sale the device does not have: %1 in %2")
                             .arg(QString::fromLatin1(a.firstField), e.name);
        }
    }
    // An answer without a failure claims its receipt even when its sale lines are missing
    // (an answer completed with its total alone): nothing of the file registered is the
    // same fault.
    if (!failure && !registered && okMissing == 0 && !e.markers.isEmpty()) {
        ++okMissing;
        m_details << QStringLiteral("Ok answer for a receipt the device does not have: %1 "
                                    "(%2 of %3 lines)")
                         .arg(e.name)
                         .arg(answers.size())
                         .arg(e.lines);
    }
    f->okForMissingSale += okMissing;
    if (failure && registered) {
        ++f->failureRegistered;
        m_details << QStringLiteral("failure answered for a registered receipt: %1").arg(e.name);
    }
    if (!failure && okMissing == 0 && answers.size() < e.lines) {
        ++f->answersCutShort;
        m_details << QStringLiteral("answer cut short: %1 (%2 of %3 lines, no failure)")
                         .arg(e.name)
                         .arg(answers.size())
                         .arg(e.lines);
    }
}
