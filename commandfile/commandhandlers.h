#pragma once

#include "commandfile/commandrecord.h"
#include "commandfile/handlercontext.h"

#include <QByteArray>

struct OperatorOverride;

// The handlers of the command keys, one per key, grouped by kind of command over four
// files; the key tables and the shared helpers are in commandhandlers.cpp. Each works on
// the work record and the DATA part that the parser hands it in a HandlerContext. A key
// whose record has fixed values only is a row of the key tables, without a handler.
struct CommandHandlers
{
    using Handler = void (*)(HandlerContext&);

    // What a key turns its line into: the handler's record, or, without a handler, the
    // fixed command, device command and data.
    struct Key
    {
        Handler handler = nullptr;
        int command = 0;
        int deviceCommand = 0;
        const char* data = "";
    };

    // The key of a letter (the last byte of CMD) or of a command number; nullptr for a
    // key that names no command.
    static const Key* forLetter(char key);
    static const Key* forNumber(int key);
    // Turns the line of `p` into its record as `key` says.
    static void apply(const Key& key, HandlerContext& p);

    // Simple commands (commandhandlers_simple.cpp).
    static void keyA(HandlerContext& p);
    static void keyLowerA(HandlerContext& p);
    static void keyB(HandlerContext& p);
    static void keyLowerG(HandlerContext& p);
    static void keyI(HandlerContext& p);
    static void keyJ(HandlerContext& p);
    static void keyK(HandlerContext& p);
    static void keyL(HandlerContext& p);
    static void keyP(HandlerContext& p);
    static void keyLowerQ(HandlerContext& p);
    static void keyU(HandlerContext& p);
    static void keyY(HandlerContext& p);
    static void key39(HandlerContext& p);
    static void key98(HandlerContext& p);
    static void key131(HandlerContext& p);
    static void key140(HandlerContext& p);
    static void key141(HandlerContext& p);
    static void key149(HandlerContext& p);
    static void key150(HandlerContext& p);
    static void key151(HandlerContext& p);
    static void key152(HandlerContext& p);
    static void key153(HandlerContext& p);
    static void key177(HandlerContext& p);

    // Sales, totals, percentages and programming (commandhandlers_sales.cpp).
    static void keyC(HandlerContext& p);
    static void keyE(HandlerContext& p);
    static void keyG(HandlerContext& p);
    static void keyQ(HandlerContext& p);
    static void keyR(HandlerContext& p);
    static void keyS(HandlerContext& p);
    static void keyT(HandlerContext& p);
    static void keyW(HandlerContext& p);

    // Receipt openings and customer lines (commandhandlers_receipt.cpp).
    static void key37(HandlerContext& p);
    static void keyM(HandlerContext& p);
    static void keyN(HandlerContext& p);
    static void keyO(HandlerContext& p);
    static void keyLowerC(HandlerContext& p);
    static void keyLowerR(HandlerContext& p);

    // The keyword commands of X: drawer, operator, clock, documents, barcode and reports
    // (commandhandlers_keywords.cpp).
    static void keyX(HandlerContext& p);

    // Access to the parser's work state for the helpers of the handler files.
    static CommandRecord& work(HandlerContext& p);
    static bool nextField(HandlerContext& p, QByteArray& field);
    // The next n fields; when one is missing the record fails with `missingResult`.
    static bool requireFields(HandlerContext& p, QByteArray* fields, int n,
                              Result::Code missingResult);
    // Optional fields: read while present, the rest left empty. Returns how many were read.
    static int optionalFields(HandlerContext& p, QByteArray* fields, int n);
    static void begin(HandlerContext& p, int command, int deviceCommand);
    static void fail(HandlerContext& p, Result::Code result);
    static quint32 deviceParameter(const HandlerContext& p, int position);
    static int deviceModifier(const HandlerContext& p);
    static OperatorOverride& overriddenOperator(HandlerContext& p);

    // Shared field rules.
    // A sign field: 0 or 1 as a number; false for any other value, an empty field or one
    // that is no number.
    static bool readSign(const QByteArray& field, bool* negative);
    // readSign, failing the record with 223 for another value.
    static bool takeSign(HandlerContext& p, const QByteArray& field, bool* negative);
    // "Set": not empty and reads as a number other than 0.
    static bool isSet(const QByteArray& field);
    // Integer value of a field as the toolkit reads it; 0 for a field that is no number.
    static int toInt(const QByteArray& field);
    // Parts joined by TAB, each only when not empty; the first without a TAB before it.
    static QByteArray joinNonEmpty(const QByteArray* parts, int n);
};
