// The keyword commands of X: drawer, operator, clock, documents, barcode and reports.
#include "commandfile/commandfileparser.h"
#include "commandfile/commandhandlers.h"
#include "commandfile/recordcode.h"

#include "codecs/textencoding.h"
#include "protocol/resultcode.h"

#include <QDate>
#include <QTime>

using H = CommandHandlers;

namespace {

constexpr int keywordCommand = RecordCode::Keyword;

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

QByteArray asciiUpper(const QByteArray& text)
{
    QByteArray out = text;
    for (char& c : out)
        c = asciiUpper(c);
    return out;
}

// Blanks trimmed, inner runs of blanks reduced to one, ASCII letters in upper case;
// bytes above 0x7F stay as they are.
QByteArray normalized(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    bool pendingBlank = false;
    for (char c : field) {
        if (isAsciiSpace(c)) {
            pendingBlank = !out.isEmpty();
            continue;
        }
        if (pendingBlank)
            out += ' ';
        pendingBlank = false;
        out += asciiUpper(c);
    }
    return out;
}

// Two decimal digits at `at`; -1 when they are not digits.
int twoDigits(const QByteArray& text, int at)
{
    const char hi = text.at(at);
    const char lo = text.at(at + 1);
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9')
        return -1;
    return (hi - '0') * 10 + (lo - '0');
}

// Three two-digit numbers separated by `separator` ("dd-MM-yy", "hh:mm:ss").
bool readTriple(const QByteArray& text, char separator, int values[3])
{
    if (text.size() != 8 || text.at(2) != separator || text.at(5) != separator)
        return false;
    for (int i = 0; i < 3; ++i) {
        values[i] = twoDigits(text, 3 * i);
        if (values[i] < 0)
            return false;
    }
    return true;
}

// "dd-MM-yy", a real calendar date of this century.
bool readDate(const QByteArray& text, QDate* date)
{
    int v[3];
    if (!readTriple(text, '-', v))
        return false;
    constexpr int century = 2000;
    *date = QDate(century + v[2], v[1], v[0]);
    return date->isValid();
}

// "hh:mm:ss" on a 24-hour clock.
bool readTime(const QByteArray& text, QTime* time)
{
    int v[3];
    if (!readTriple(text, ':', v))
        return false;
    *time = QTime(v[0], v[1], v[2]);
    return time->isValid();
}

QByteArray dateText(const QDate& date, const char* format)
{
    return date.toString(QLatin1String(format)).toLatin1();
}

void drawer(HandlerContext& p, int deviceCommand)
{
    H::begin(p, RecordCode::PlainCommand, deviceCommand);
    QByteArray f2;
    if (H::nextField(p, f2))
        H::work(p).data = f2;
}

void operatorOverride(HandlerContext& p, int)
{
    OperatorOverride& override = H::overriddenOperator(p);
    H::begin(p, RecordCode::OperatorOverride, 0);
    QByteArray field;
    if (!H::nextField(p, field))
        return;
    override.name = TextEncoding::fromDevice(field);
    if (H::nextField(p, field))
        override.password = TextEncoding::fromDevice(field);
}

void dateTime(HandlerContext& p, int)
{
    H::begin(p, keywordCommand, 0);
    QByteArray f[3];
    if (!H::nextField(p, f[0]))
        return;
    CommandRecord& r = H::work(p);
    if (f[0] == "R") {
        r.deviceCommand = 0x3E;
        return;
    }
    if (f[0] != "W") {
        H::fail(p, Result::SyntaxError);
        return;
    }
    r.deviceCommand = 0x3D;
    QDate date;
    QTime time;
    if (!H::requireFields(p, &f[1], 2, Result::SyntaxError))
        return;
    if (!readDate(f[1], &date) || !readTime(f[2], &time)) {
        H::fail(p, Result::SyntaxError);
        return;
    }
    r.data =
        dateText(date, "dd-MM-yy") + ' ' + time.toString(QStringLiteral("hh:mm:ss")).toLatin1();
}

void barcode(HandlerContext& p, int deviceCommand)
{
    H::begin(p, keywordCommand, deviceCommand);
    QByteArray field;
    QByteArray& data = H::work(p).data;
    // The type number is always there: a missing or empty name gives the default type.
    const bool withType = H::nextField(p, field);
    data = QByteArray::number(CommandFileParser::barcodeTypeNumber(field));
    // Each further part only while the one before it was given and not empty.
    if (!withType || field.isEmpty() || !H::nextField(p, field))
        return;
    data += ',' + field;
    const char separators[] = {'\n', ',', ',', ','};
    for (char separator : separators) {
        if (field.isEmpty() || !H::nextField(p, field))
            return;
        data += separator + normalized(field);
    }
}

void fiscalReport(HandlerContext& p, int)
{
    H::begin(p, keywordCommand, 0x5E);
    QByteArray f[3];
    if (!H::requireFields(p, f, 3, Result::SyntaxError))
        return;
    CommandRecord& r = H::work(p);
    if (f[0] == "S")
        r.deviceCommand = 0x4F;
    QDate from;
    QDate to;
    if (!readDate(f[1], &from) || !readDate(f[2], &to)) {
        H::fail(p, Result::SyntaxError);
        return;
    }
    r.data = dateText(from, "ddMMyy") + ',' + dateText(to, "ddMMyy");
}

void xzReport(HandlerContext& p, int deviceCommand)
{
    H::begin(p, keywordCommand, deviceCommand);
    QByteArray f[2];
    if (!H::requireFields(p, f, 1, Result::SyntaxError))
        return;
    CommandRecord& r = H::work(p);
    r.data = f[0];
    if (H::nextField(p, f[1]) && (f[1] == "N" || f[1] == "R"))
        r.data += f[1];
}

// Keywords that only name a device command.
void plainKeyword(HandlerContext& p, int deviceCommand)
{
    H::begin(p, keywordCommand, deviceCommand);
}

} // namespace

int CommandFileParser::barcodeTypeNumber(const QByteArray& name)
{
    struct BarcodeType
    {
        const char* name;
        int number;
    };
    constexpr BarcodeType types[] = {
        {"EAN8", 1},    {"EAN13", 2},    {"CODE128", 3},   {"UPCE", 4},   {"UPCA", 5},
        {"2OF5STD", 6}, {"2OF5INT", 7},  {"2OF5MOD10", 8}, {"CODE39", 9}, {"CODE39MOD43", 10},
        {"CODE93", 11}, {"CODEBAR", 12}, {"POSTNET", 13},
    };
    constexpr int unknownType = 2;
    const QByteArray key = normalized(name);
    for (const BarcodeType& t : types) {
        if (key == t.name)
            return t.number;
    }
    return unknownType;
}

void CommandHandlers::keyX(HandlerContext& p)
{
    struct Keyword
    {
        const char* name;
        void (*handler)(HandlerContext&, int deviceCommand);
        int deviceCommand;
    };
    // The report by dates picks its device command by F2 itself (0x4F or 0x5E), the
    // clock by F2 too (0x3E or 0x3D).
    constexpr Keyword keywords[] = {
        {"DRAWER", drawer, 0x6A},        {"OPER", operatorOverride, 0},
        {"DATETIME", dateTime, 0},       {"CURRENTDOCNEXTDOC", plainKeyword, 0x67},
        {"LASTDOC", plainKeyword, 0x71}, {"LASTQR", plainKeyword, 0x74},
        {"BARCODE", barcode, 0x54},      {"FPREPORT", fiscalReport, 0},
        {"XZREPORT", xzReport, 0x45},
    };
    begin(p, keywordCommand, 0);
    QByteArray f1;
    if (!requireFields(p, &f1, 1, Result::SyntaxError))
        return;
    const QByteArray keyword = asciiUpper(f1);
    for (const Keyword& k : keywords) {
        if (keyword == k.name) {
            k.handler(p, k.deviceCommand);
            return;
        }
    }
    fail(p, Result::ValueOutOfRange);
}
