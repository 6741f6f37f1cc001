#pragma once

#include "commandfile/commandrecord.h"

#include <QByteArray>

class CommandFileParser;
struct AppSettings;

// The handlers of the command keys, one per key, grouped by kind of command over four
// files; the key tables and the shared helpers are in commandhandlers.cpp. Each works on
// the parser's work record and on the DATA part in its line buffer.
struct CommandHandlers
{
    using Handler = void (*)(CommandFileParser&);

    // The handler of a letter key (the last byte of CMD) or of a command number;
    // nullptr for a key that names no command.
    static Handler forLetter(char key);
    static Handler forNumber(int key);

    // Fixed and simple commands (commandhandlers_simple.cpp).
    static void fixedD(CommandFileParser& p);
    static void fixedV(CommandFileParser& p);
    static void fixedZ(CommandFileParser& p);
    static void fixed159(CommandFileParser& p);
    static void fixed162(CommandFileParser& p);
    static void fixed163(CommandFileParser& p);
    static void noOperation(CommandFileParser& p);
    static void keyA(CommandFileParser& p);
    static void keyLowerA(CommandFileParser& p);
    static void keyB(CommandFileParser& p);
    static void keyLowerG(CommandFileParser& p);
    static void keyI(CommandFileParser& p);
    static void keyJ(CommandFileParser& p);
    static void keyK(CommandFileParser& p);
    static void keyL(CommandFileParser& p);
    static void keyP(CommandFileParser& p);
    static void keyLowerQ(CommandFileParser& p);
    static void keyU(CommandFileParser& p);
    static void keyY(CommandFileParser& p);
    static void key39(CommandFileParser& p);
    static void key98(CommandFileParser& p);
    static void key131(CommandFileParser& p);
    static void key140(CommandFileParser& p);
    static void key141(CommandFileParser& p);
    static void key149(CommandFileParser& p);
    static void key150(CommandFileParser& p);
    static void key151(CommandFileParser& p);
    static void key152(CommandFileParser& p);
    static void key153(CommandFileParser& p);
    static void key177(CommandFileParser& p);

    // Sales, totals, percentages and programming (commandhandlers_sales.cpp).
    static void keyC(CommandFileParser& p);
    static void keyE(CommandFileParser& p);
    static void keyG(CommandFileParser& p);
    static void keyQ(CommandFileParser& p);
    static void keyR(CommandFileParser& p);
    static void keyS(CommandFileParser& p);
    static void keyT(CommandFileParser& p);
    static void keyW(CommandFileParser& p);

    // Receipt openings and customer lines (commandhandlers_receipt.cpp).
    static void key37(CommandFileParser& p);
    static void keyM(CommandFileParser& p);
    static void keyN(CommandFileParser& p);
    static void keyO(CommandFileParser& p);
    static void keyLowerC(CommandFileParser& p);
    static void keyLowerR(CommandFileParser& p);

    // The keyword commands of X: drawer, operator, clock, documents, barcode and reports
    // (commandhandlers_keywords.cpp).
    static void keyX(CommandFileParser& p);

    // Access to the parser's work state for the helpers of the handler files.
    static CommandRecord& work(CommandFileParser& p);
    static bool nextField(CommandFileParser& p, QByteArray& field);
    // The next n fields; when one is missing the record fails with `missingResult`.
    static bool requireFields(CommandFileParser& p, QByteArray* fields, int n,
                              Result::Code missingResult);
    // Optional fields: read while present, the rest left empty. Returns how many were read.
    static int optionalFields(CommandFileParser& p, QByteArray* fields, int n);
    static void begin(CommandFileParser& p, int command, int deviceCommand);
    static void fail(CommandFileParser& p, Result::Code result);
    static quint32 deviceParameter(const CommandFileParser& p, int position);
    static int deviceModifier(const CommandFileParser& p);
    static AppSettings& settings(CommandFileParser& p);

    // Shared field rules.
    // A sign field: 0 or 1 as a number; false for any other value, an empty field or one
    // that is no number.
    static bool readSign(const QByteArray& field, bool* negative);
    // readSign, failing the record with 223 for another value.
    static bool takeSign(CommandFileParser& p, const QByteArray& field, bool* negative);
    // "Set": not empty and reads as a number other than 0.
    static bool isSet(const QByteArray& field);
    // Integer value of a field as the toolkit reads it; 0 for a field that is no number.
    static int toInt(const QByteArray& field);
    // Parts joined by TAB, each only when not empty; the first without a TAB before it.
    static QByteArray joinNonEmpty(const QByteArray* parts, int n);
};
