// Commands with simple data, and the counted listings.
#include "commandfile/commandfileparser.h"
#include "commandfile/commandhandlers.h"
#include "commandfile/recordcode.h"

#include "protocol/resultcode.h"

#include <iterator>

using H = CommandHandlers;

namespace {

// Text put in place of an empty line of a non-fiscal text block (U).
const QByteArray emptyTextLine(32, '.');

// Positions in the device parameter list of the counts of the listings.
constexpr int listing150Position = 3;
constexpr int listing149Position = 15;
constexpr int listing152Position = 20;

// One required field F1, sent behind a constant prefix (which may be empty).
void prefixedField(HandlerContext& p, int command, int deviceCommand, const char* prefix)
{
    H::begin(p, command, deviceCommand);
    QByteArray f1;
    if (!H::requireFields(p, &f1, 1, Result::SyntaxError))
        return;
    H::work(p).data = prefix + f1;
}

// P and Y: five text lines, always four TABs between them. Without a first line the
// record prints nothing: refused here, before a receipt is opened for it.
void textLines(HandlerContext& p, int command)
{
    H::begin(p, command, 0);
    QByteArray f[5];
    H::optionalFields(p, f, 5);
    if (f[0].isEmpty()) {
        H::fail(p, Result::ValueOutOfRange);
        return;
    }
    H::work(p).data = f[0] + '\t' + f[1] + '\t' + f[2] + '\t' + f[3] + '\t' + f[4];
}

// 149, 150, 152: a listing whose length the device reports in its parameter list.
// With no more than one entry nothing is asked for and the record stays empty.
void countedListing(HandlerContext& p, int command, int deviceCommand, int position,
                    const char* prefix)
{
    const quint32 count = H::deviceParameter(p, position);
    if (count <= 1)
        return;
    H::begin(p, command, deviceCommand);
    CommandRecord& r = H::work(p);
    r.special = 1;
    r.data = prefix + QByteArray::number(count);
}

// 151, 153, 177: lists carried out by an executor procedure of their own.
void procedure(HandlerContext& p, int command, int deviceCommand)
{
    H::begin(p, command, deviceCommand);
    H::work(p).special = 1;
}

} // namespace

void CommandHandlers::keyA(HandlerContext& p)
{
    begin(p, 'A', 0xC4);
    QByteArray f[3];
    if (!requireFields(p, f, 3, Result::SyntaxError))
        return;
    work(p).data = 'P' + f[0] + ',' + f[1] + '\t' + f[2];
}

void CommandHandlers::keyLowerA(HandlerContext& p)
{
    prefixedField(p, 'a', 0xC4, "R");
}

void CommandHandlers::keyB(HandlerContext& p)
{
    begin(p, 'B', 0x4C);
    QByteArray f1;
    optionalFields(p, &f1, 1);
    work(p).data = f1;
}

void CommandHandlers::keyLowerG(HandlerContext& p)
{
    prefixedField(p, 'g', 0x6B, "R");
}

void CommandHandlers::keyI(HandlerContext& p)
{
    begin(p, 'I', 0x46);
    QByteArray f[2];
    if (!requireFields(p, f, 2, Result::SyntaxError))
        return;
    bool negative = false;
    if (!takeSign(p, f[0], &negative))
        return;
    work(p).data = (negative ? "-" : "") + CommandFileParser::commaToPoint(f[1]);
}

void CommandHandlers::keyJ(HandlerContext& p)
{
    begin(p, RecordCode::Journal, 0);
    QByteArray f[3];
    if (!requireFields(p, f, 2, Result::SyntaxError))
        return;
    if (f[0].isEmpty() || f[1].isEmpty()) {
        fail(p, Result::SyntaxError);
        return;
    }
    optionalFields(p, &f[2], 1);
    work(p).data = f[0] + ';' + f[1] + ';' + f[2] + ';';
}

void CommandHandlers::keyK(HandlerContext& p)
{
    begin(p, 'K', 0x6B);
    QByteArray f[2];
    if (!requireFields(p, f, 2, Result::SyntaxError))
        return;
    const bool all = f[1].contains("all") || f[1] == "A";
    work(p).data = 'D' + (all ? QByteArray("A") : f[0]);
}

void CommandHandlers::keyL(HandlerContext& p)
{
    begin(p, 'L', 0);
    QByteArray f[3];
    if (!requireFields(p, f, 3, Result::SyntaxError))
        return;
    struct LineType
    {
        int deviceCommand;
        bool withText;
    };
    // Indexed by the line type of F1.
    constexpr LineType lineTypes[] = {
        {0x21, false}, {0x23, false}, {0x23, false}, {0x2F, true},
        {0x23, true},  {0x64, true},  {0x23, false},
    };
    const int type = toInt(f[0]);
    if (type < 0 || type >= int(std::size(lineTypes))) {
        fail(p, Result::ValueOutOfRange);
        return;
    }
    work(p).deviceCommand = lineTypes[type].deviceCommand;
    if (lineTypes[type].withText)
        work(p).data = f[2];
}

void CommandHandlers::keyP(HandlerContext& p)
{
    textLines(p, RecordCode::ReceiptText);
}

void CommandHandlers::keyLowerQ(HandlerContext& p)
{
    prefixedField(p, 'q', 0x83, "R");
}

void CommandHandlers::keyU(HandlerContext& p)
{
    begin(p, RecordCode::NonFiscalBlock, 0);
    QByteArray f[5];
    if (!requireFields(p, f, 5, Result::SyntaxError))
        return;
    QByteArray& data = work(p).data;
    for (int i = 0; i < 5; ++i) {
        data += (i >= 2 && f[i].isEmpty()) ? emptyTextLine : f[i];
        data += ';';
    }
}

void CommandHandlers::keyY(HandlerContext& p)
{
    textLines(p, RecordCode::NonFiscalText);
}

void CommandHandlers::key39(HandlerContext& p)
{
    prefixedField(p, RecordCode::Key39, 0x39, "");
}

void CommandHandlers::key98(HandlerContext& p)
{
    begin(p, RecordCode::Key98, 0x98);
    QByteArray f[6];
    QByteArray& data = work(p).data;
    if (p.nextFields(f, 6)) {
        const char type = f[0].isEmpty() ? '\0' : f[0].at(0);
        if (type == 'P' && !f[1].isEmpty())
            data = 'P' + f[1] + '\t' + f[2] + '\t' + f[3] + '\t' + f[4] + '\t' + f[5];
        else if (type == 'D' && f[1].isEmpty() && f[4].contains("all"))
            data = "DA";
        else if (type == 'D' && !f[1].isEmpty())
            data = 'D' + f[1];
    }
    if (data.isEmpty())
        fail(p, Result::SyntaxError);
}

void CommandHandlers::key131(HandlerContext& p)
{
    // 131 to 133 are kept with their whole DATA part; the executor answers them
    // without sending anything.
    begin(p, toInt(p.key()), 0);
    work(p).data = p.remainingData();
}

void CommandHandlers::key140(HandlerContext& p)
{
    prefixedField(p, 140, 0x40, "");
}

void CommandHandlers::key141(HandlerContext& p)
{
    prefixedField(p, 141, 0x41, "");
}

void CommandHandlers::key149(HandlerContext& p)
{
    countedListing(p, RecordCode::ListOperators, 0x83, listing149Position, "R");
}

void CommandHandlers::key150(HandlerContext& p)
{
    countedListing(p, RecordCode::ListDepartments, 0xCF, listing150Position, "R");
}

void CommandHandlers::key151(HandlerContext& p)
{
    procedure(p, RecordCode::ListArticles, 0x6B);
}

void CommandHandlers::key152(HandlerContext& p)
{
    countedListing(p, RecordCode::ListPayments, 0x70, listing152Position, "");
}

void CommandHandlers::key153(HandlerContext& p)
{
    procedure(p, RecordCode::ListSequence, 0xCF);
}

void CommandHandlers::key177(HandlerContext& p)
{
    procedure(p, RecordCode::CheckReceiptNumber, 0xCF);
    QByteArray f1;
    optionalFields(p, &f1, 1);
    work(p).data = f1;
}
