#pragma once

#include <QtGlobal>

#include <cstddef>

// The codes that the parser stores in CommandRecord::command and the executor carries
// out by. As a rule a record's code is its key: the letter's character code or the
// command number. The codes the executor tells apart are named here.
namespace RecordCode {
constexpr quint8 Nothing = 0; // the line is accepted, nothing is executed
// A line that is neither empty nor a comment but breaks the header: answered with 221,
// so that it ends the file instead of vanishing. No key: '?' is no letter or number key.
constexpr quint8 BrokenHeader = '?';

// Sales: a fiscal receipt is opened before the first of them.
constexpr quint8 ItemSale = 'W';
constexpr quint8 TextSale = 'S';
constexpr quint8 CodeSale = 'R';
constexpr quint8 ArticleSale = 'E';
// A percentage, joined to the sale (or subtotal) before it; answered on its own.
constexpr quint8 Percentage = 'C';
constexpr quint8 Total = 'T';

// Receipt openings and texts.
constexpr quint8 OpeningWithC = 'c'; // opening data of the C kind, and customer lines
constexpr quint8 OpeningWithR = 'r'; // opening data of the R kind
constexpr quint8 Opening = 'O';
constexpr quint8 OpeningBounded = 'N'; // up to three attempts
constexpr quint8 CustomerLines = 'M';
constexpr quint8 ReceiptText = 'P';   // text lines in the open receipt
constexpr quint8 NonFiscalText = 'Y'; // text lines in a non-fiscal receipt
constexpr quint8 NonFiscalBlock = 'U';

constexpr quint8 Keyword = 'X';          // the keyword commands of X
constexpr quint8 PlainCommand = '@';     // a keyword or C line that only names a command
constexpr quint8 OperatorOverride = '#'; // X OPER: kept for the next opening, never sent
constexpr quint8 Journal = 'J';

// The number keys 39 and 98 are stored 100 higher: as codes they would be the
// characters '\'' and 'b', and 98 the key b.
constexpr quint8 Key39 = 139;
constexpr quint8 Key98 = 198;

// 131 to 133 are answered with 205 and never sent.
constexpr quint8 NotExecutedFirst = 131;
constexpr quint8 NotExecutedLast = 133;

// Listings and checks that the executor carries out by procedures of their own.
constexpr quint8 ListOperators = 149;
constexpr quint8 ListDepartments = 150;
constexpr quint8 ListArticles = 151;
constexpr quint8 ListPayments = 152;
constexpr quint8 ListSequence = 153;
constexpr quint8 CheckReceiptNumber = 177;

// Records whose device answer goes into the answer file.
constexpr quint8 WithAnswer[] = {'a', 'B', 'g', 'I', 'q', 140, 141, 159, 162, 163};
constexpr quint8 Sales[] = {ItemSale, TextSale, CodeSale, ArticleSale};

template <std::size_t N> constexpr bool oneOf(quint8 code, const quint8 (&codes)[N])
{
    for (quint8 c : codes) {
        if (c == code)
            return true;
    }
    return false;
}

constexpr bool isSale(quint8 code)
{
    return oneOf(code, Sales);
}

constexpr bool carriesAnswer(quint8 code)
{
    return oneOf(code, WithAnswer);
}

constexpr bool isNotExecuted(quint8 code)
{
    return code >= NotExecutedFirst && code <= NotExecutedLast;
}
} // namespace RecordCode
