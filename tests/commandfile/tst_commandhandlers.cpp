#include "codecs/textencoding.h"
#include "commandfile/commandfileparser.h"
#include "protocol/resultcode.h"

#include <QBuffer>
#include <QtTest>

namespace {

const QByteArray dots(32, '.');

struct Expected
{
    int command;
    int deviceCommand;
    int result;
    QByteArray data;
    int special = 0;
};

} // namespace

class TestCommandHandlers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void handler_data();
    void handler();
    void countedListing_data();
    void countedListing();
    void openingValues_data();
    void openingValues();
    void operatorOverride();
    void operatorTextInCodePage();
    void fileBytesIgnoreCodePage_data();
    void fileBytesIgnoreCodePage();
    void resetReceiptOpening();

private:
    static void row(const char* name, const QByteArray& key, const QByteArray& data,
                    const Expected& expected, int modifier = 0);
    CommandFileParser* parse(const QByteArray& file, const ParserOptions& settings);
    // The next file through the same parser: what it keeps for later files stays.
    CommandFileParser* parseNext(const QByteArray& file);

    ParserOptions settings;
    std::unique_ptr<CommandFileParser> parser;
};

void TestCommandHandlers::initTestCase()
{
    TextEncoding::applyEncoding(2);
    settings.operatorName = QStringLiteral("1");
    settings.operatorPassword = QStringLiteral("0");
}

CommandFileParser* TestCommandHandlers::parse(const QByteArray& file, const ParserOptions& s)
{
    parser = std::make_unique<CommandFileParser>(s);
    return parseNext(file);
}

CommandFileParser* TestCommandHandlers::parseNext(const QByteArray& file)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    parser->parseFile(&buffer);
    return parser.get();
}

void TestCommandHandlers::row(const char* name, const QByteArray& key, const QByteArray& data,
                              const Expected& e, int modifier)
{
    QTest::newRow(name) << key << data << modifier << e.command << e.deviceCommand << e.result
                        << e.special << e.data;
}

void TestCommandHandlers::handler_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("deviceCommand");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("special");
    QTest::addColumn<QByteArray>("data");
    const int syntax = Result::SyntaxError;
    const int range = Result::ValueOutOfRange;
    const int unknown = Result::UnknownCommand;

    // Fixed commands: whatever the fields, the same record.
    row("D", "D", "x;", {'D', 0x6D, 0, "1"});
    row("V", "V", "", {'V', 0x82, 0, ""});
    row("Z", "Z", "x;", {'Z', 0x45, 0, ""});
    row("159", "159", "", {159, 0x5A, 0, "1"});
    row("162", "162", "", {162, 0x6E, 0, "A"});
    row("163", "163", "", {163, 0x63, 0, ""});
    row("H does nothing", "H", "1;2;", {0, 0, 0, ""});
    row("b does nothing", "b", "", {0, 0, 0, ""});

    // Simple data.
    row("A", "A", "1;2;Text;", {'A', 0xC4, 0, "P1,2\tText"});
    row("A missing F3", "A", "1;2;", {'A', 0xC4, syntax, ""});
    row("a", "a", "5;", {'a', 0xC4, 0, "R5"});
    row("a missing F1", "a", "", {'a', 0xC4, syntax, ""});
    row("B with F1", "B", "Text;", {'B', 0x4C, 0, "Text"});
    row("B without F1", "B", "", {'B', 0x4C, 0, ""});
    row("g", "g", "7;", {'g', 0x6B, 0, "R7"});
    row("q", "q", "3;", {'q', 0x83, 0, "R3"});
    row("I cash in", "I", "0;12,50;", {'I', 0x46, 0, "12.50"});
    row("I cash out", "I", "1;3;", {'I', 0x46, 0, "-3"});
    row("I bad sign", "I", "2;3;", {'I', 0x46, range, ""});
    // A sign that is empty or no number is no sign; taken for 0 it turned a cash out in.
    row("I empty sign", "I", ";3;", {'I', 0x46, range, ""});
    row("I sign no number", "I", "x;3;", {'I', 0x46, range, ""});
    row("I sign with blanks", "I", " 1 ;3;", {'I', 0x46, 0, "-3"});
    row("I missing amount", "I", "0;", {'I', 0x46, syntax, ""});
    row("J", "J", "a.txt;a.sha;", {'J', 0, 0, "a.txt;a.sha;;"});
    row("J with erase", "J", "a.txt;a.sha;E;", {'J', 0, 0, "a.txt;a.sha;E;"});
    row("J empty F1", "J", ";a.sha;", {'J', 0, syntax, ""});
    row("J missing F2", "J", "a.txt;", {'J', 0, syntax, ""});
    row("K all inside a word", "K", "3;call;", {'K', 0x6B, 0, "DA"});
    row("K A", "K", "3;A;", {'K', 0x6B, 0, "DA"});
    row("K one article", "K", "3;x;", {'K', 0x6B, 0, "D3"});
    row("K All is not all", "K", "3;All;", {'K', 0x6B, 0, "D3"});
    row("K missing F2", "K", "3;", {'K', 0x6B, syntax, ""});
    row("L 0", "L", "0;x;text;", {'L', 0x21, 0, ""});
    row("L 1", "L", "1;;text;", {'L', 0x23, 0, ""});
    row("L 3", "L", "3;;text;", {'L', 0x2F, 0, "text"});
    row("L 4", "L", "4;;text;", {'L', 0x23, 0, "text"});
    row("L 5", "L", "5;;text;", {'L', 0x64, 0, "text"});
    row("L 6", "L", "6;;text;", {'L', 0x23, 0, ""});
    row("L 7", "L", "7;;text;", {'L', 0, range, ""});
    row("L negative", "L", "-1;;text;", {'L', 0, range, ""});
    row("L missing F3", "L", "4;;", {'L', 0, syntax, ""});
    row("P", "P", "a;b;", {'P', 0, 0, "a\tb\t\t\t"});
    // Without a first line nothing would be printed: refused before a receipt is opened.
    row("P no fields", "P", "", {'P', 0, range, ""});
    row("P first line empty", "P", ";b;", {'P', 0, range, ""});
    row("P six fields", "P", "1;2;3;4;5;6;", {'P', 0, 0, "1\t2\t3\t4\t5"});
    row("Y", "Y", "a;", {'Y', 0, 0, "a\t\t\t\t"});
    row("Y first line empty", "Y", ";;c;", {'Y', 0, range, ""});
    row("U empty lines", "U", "h;l1;;;;",
        {'U', 0, 0, "h;l1;" + dots + ';' + dots + ';' + dots + ';'});
    row("U full", "U", ";;c;d;e;", {'U', 0, 0, ";;c;d;e;"});
    row("U missing F5", "U", "a;b;c;d;", {'U', 0, syntax, ""});
    row("39", "39", "text;", {139, 0x39, 0, "text"});
    row("140", "140", "x;", {140, 0x40, 0, "x"});
    row("141", "141", "x;", {141, 0x41, 0, "x"});
    row("141 missing F1", "141", "", {141, 0x41, syntax, ""});
    row("131 keeps DATA", "131", "a;b;", {131, 0, 0, "a;b;\n"});
    row("133 keeps DATA", "133", "x", {133, 0, 0, "x\n"});
    row("151", "151", "", {151, 0x6B, 0, "", 1});
    row("153", "153", "x;", {153, 0xCF, 0, "", 1});
    row("177 with number", "177", "12345;", {177, 0xCF, 0, "12345", 1});
    row("177 without", "177", "", {177, 0xCF, 0, "", 1});
    row("37 sends nothing", "37", "1;", {0, 0, 0, ""});

    // 98: programming or deletion by type.
    row("98 P", "98", "P;12;a;b;c;d;", {198, 0x98, 0, "P12\ta\tb\tc\td"});
    row("98 D all", "98", "D;;x;x;all;x;", {198, 0x98, 0, "DA"});
    row("98 D one", "98", "D;12;x;x;x;x;", {198, 0x98, 0, "D12"});
    row("98 D nothing", "98", "D;;x;x;x;x;", {198, 0x98, syntax, ""});
    row("98 P without number", "98", "P;;x;x;x;x;", {198, 0x98, syntax, ""});
    row("98 too few", "98", "P;12;", {198, 0x98, syntax, ""});
    row("98 other type", "98", "Q;1;2;3;4;5;", {198, 0x98, syntax, ""});

    // C: percentages and keywords.
    row("C surcharge", "C", "0;5;", {'C', 0, 0, "5.00"});
    row("C discount with comma", "C", "1;12,5;", {'C', 0, 0, "-12.50"});
    row("C 100", "C", "0;100;", {'C', 0, 0, "100.00"});
    row("C above 100", "C", "0;100,01;", {'C', 0, range, ""});
    row("C negative", "C", "0;-1;", {'C', 0, range, ""});
    row("C no number", "C", "0;abc;", {'C', 0, 0, "0.00"});
    row("C nan", "C", "0;nan;", {'C', 0, range, ""});
    row("C zero discount", "C", "1;0;", {'C', 0, 0, "0.00"});
    row("C sign 2", "C", "2;5;", {'C', 0, unknown, ""});
    row("C missing percentage", "C", "1;", {'C', 0, syntax, ""});
    row("C missing F1", "C", "", {'C', 0, syntax, ""});
    row("C DATE", "C", "DATE;010124;", {'@', 0x3D, 0, "010124"});
    row("C FP", "C", "FP;x;", {'@', 0x5E, 0, "x"});
    row("C DATE missing F2", "C", "DATE;", {'C', 0, syntax, ""});
    row("C DFO", "C", "DFO;", {0, 0, 0, ""});
    row("C DOBN", "C", "DOBN;x;", {0, 0, 0, ""});

    // E: item line.
    row("E", "E", "x;2,50;3;x;x;Milk;", {'E', 0x8A, 0, "Milk@2.50*3"});
    row("E empty quantity", "E", "x;2,50;;x;x;Milk;", {'E', 0x8A, 0, "Milk@2.50"});
    row("E negative", "E", "x;2;1;x;x;M;1;", {'E', 0x8A, 0, "-M@2*1"});
    row("E both discounts", "E", "x;2;1;x;x;M;0;10;5;", {'E', 0x8A, 0, "M@2*1,10"});
    row("E amount discount", "E", "x;2;1;x;x;M;0;0;5;", {'E', 0x8A, 0, "M@2*1$5"});
    row("E bad sign", "E", "x;2;1;x;x;M;3;", {'E', 0x8A, range, ""});
    row("E empty sign", "E", "x;2;1;x;x;M;;10;", {'E', 0x8A, range, ""});
    row("E sign no number", "E", "x;2;1;x;x;M;-;", {'E', 0x8A, range, ""});
    row("E missing F6", "E", "x;2;1;x;x;", {'E', 0x8A, syntax, ""});

    // G: article programming.
    row("G field cut by a line feed", "G", "Name;2;1;3,50;Te\nxt,a;;;", {'G', 0x6B, syntax, ""});
    row("G other device", "G", "Name;2;1;3,50;Text,a;;;",
        {'G', 0x6B, 0, "P\xC0Name,3.50,2\nText.a,1"});
    row("G with F7", "G", "Name;2;;3;T;5;1,5;", {'G', 0x6B, 0, "P\xC0Name,3,2\nT,5,1,1.5"});
    row("G earlier model", "G", "Name;2;2;3,50;T;;;", {'G', 0x6B, 0, "P\xC1Name,3.50,2\n0,52"}, 1);
    row("G earlier model, group no number", "G", "N;2;A;3;T;;;", {'G', 0x6B, 0, "PAN,3,2\n0,50"},
        1);
    row("G earlier model, wide group", "G", "N;2;300;3;T;;;", {'G', 0x6B, 0, "P#N,3,2\n0,94"}, 1);
    row("G missing F7", "G", "N;2;1;3;T;1;", {'G', 0x6B, syntax, ""});

    // Q: programming with device command 131.
    row("Q", "Q", "1;Cola;2;1,20;;", {'Q', 0x83, 0, "P1,Cola\n\xC1,1.20,9"});
    row("Q empty group", "Q", "1;Cola;;1;3;", {'Q', 0x83, 0, "P1,Cola\n\xC0,1,3"});
    row("Q missing F5", "Q", "1;Cola;;1;", {'Q', 0x83, syntax, ""});

    // R: item by code.
    row("R", "R", "123;2,5;0;", {'R', 0x3A, 0, "123*2.5"});
    row("R discount", "R", "123;2;1;10;3;0;", {'R', 0x3A, 0, "-123*2,10@3"});
    row("R amount", "R", "123;2;0;0;3;5;", {'R', 0x3A, 0, "123*2@3$5"});
    row("R department only", "R", "123;2;0;0;3;0;", {'R', 0x3A, 0, "123*2@3"});
    row("R amount no department", "R", "123;2;0;;;5;", {'R', 0x3A, 0, "123*2$5"});
    row("R F4 without F5", "R", "123;2;0;10;", {'R', 0x3A, syntax, ""});
    row("R bad sign", "R", "123;2;5;", {'R', 0x3A, range, ""});
    row("R empty sign", "R", "123;2;;", {'R', 0x3A, range, ""});
    row("R sign no number", "R", "123;2;yes;", {'R', 0x3A, range, ""});
    row("R missing sign", "R", "123;2;", {'R', 0x3A, syntax, ""});

    // S and W report missing fields with 223.
    row("S", "S", "Bread;1,20;2;x;x;2;10;0;",
        {'S', 0x34, 0,
         "Bread\t\xC1"
         "1.20*2,10"});
    row("S amount", "S", "Bread;1,20;;x;x;1;0;3;",
        {'S', 0x34, 0,
         "Bread\t\xC0"
         "1.20$3"});
    row("S missing", "S", "Bread;1;", {'S', 0x34, range, ""});
    row("W", "W", "Bread;1,20;2;0;0;1;",
        {'W', 0x31, 0,
         "Bread\t\xC0"
         "1.20*2"});
    row("W percent", "W", "Bread;1;2;5,5;0;1;",
        {'W', 0x31, 0,
         "Bread\t\xC0"
         "1*2,5.5"});
    row("W amount", "W", "Bread;1;2;0;1,5;1;",
        {'W', 0x31, 0,
         "Bread\t\xC0"
         "1*2,$1.5"});
    row("W missing", "W", "Bread;1;2;0;0;", {'W', 0x31, range, ""});

    // T: totals.
    row("T without kind", "T", "", {'T', 0x35, 0, "\t"});
    row("T cash", "T", "0;12,50;", {'T', 0x35, 0, "\tP12.50"});
    row("T kind 5", "T", "5;3;x;", {'T', 0x35, 0, "\tB3"});
    row("T subtotal", "T", "4;0;", {'T', 0x33, 0, "01"});
    row("T kind 7", "T", "7;1;", {'T', 0x35, range, ""});
    row("T empty kind", "T", ";1;", {'T', 0x35, range, ""});
    row("T missing amount", "T", "0;", {'T', 0x35, range, ""});

    // X keywords.
    row("X missing F1", "X", "", {'X', 0, syntax, ""});
    row("X DRAWER", "X", "DRAWER;", {'@', 0x6A, 0, ""});
    row("X drawer amount", "X", "drawer;5;", {'@', 0x6A, 0, "5"});
    row("X OPER", "X", "OPER;Ivan;12;", {'#', 0, 0, ""});
    row("X DATETIME read", "X", "DATETIME;R;", {'X', 0x3E, 0, ""});
    row("X DATETIME write", "X", "DATETIME;W;31-12-24;23:59:58;",
        {'X', 0x3D, 0, "31-12-24 23:59:58"});
    row("X DATETIME leap day 2000", "X", "DATETIME;W;29-02-00;10:00:00;",
        {'X', 0x3D, 0, "29-02-00 10:00:00"});
    row("X DATETIME bad day", "X", "DATETIME;W;32-12-24;10:00:00;", {'X', 0x3D, syntax, ""});
    row("X DATETIME no leap day", "X", "DATETIME;W;29-02-23;10:00:00;", {'X', 0x3D, syntax, ""});
    row("X DATETIME bad hour", "X", "DATETIME;W;01-01-24;24:00:00;", {'X', 0x3D, syntax, ""});
    row("X DATETIME short date", "X", "DATETIME;W;1-1-24;10:00:00;", {'X', 0x3D, syntax, ""});
    row("X DATETIME missing time", "X", "DATETIME;W;01-01-24;", {'X', 0x3D, syntax, ""});
    row("X DATETIME other F2", "X", "DATETIME;Q;", {'X', 0, syntax, ""});
    row("X DATETIME no F2", "X", "DATETIME;", {'X', 0, 0, ""});
    row("X CURRENTDOCNEXTDOC", "X", "CurrentDocNextDoc;", {'X', 0x67, 0, ""});
    row("X LASTDOC", "X", "LASTDOC;", {'X', 0x71, 0, ""});
    row("X lastqr", "X", "lastqr;", {'X', 0x74, 0, ""});
    row("X BARCODE chain", "X", "BARCODE;ean13;12345;  ab  cd ;x;y;z;",
        {'X', 0x54, 0, "2,12345\nAB CD,X,Y,Z"});
    row("X BARCODE ends at empty", "X", "BARCODE;EAN8;1;;x;", {'X', 0x54, 0, "1,1\n"});
    row("X BARCODE empty F3", "X", "BARCODE;CODE39;;x;", {'X', 0x54, 0, "9,"});
    row("X BARCODE type only", "X", "BARCODE;code93;", {'X', 0x54, 0, "11"});
    row("X BARCODE empty type", "X", "BARCODE;;5;", {'X', 0x54, 0, "2"});
    row("X BARCODE missing type", "X", "BARCODE;", {'X', 0x54, 0, "2"});
    row("X BARCODE unknown type", "X", "BARCODE;QR;5;", {'X', 0x54, 0, "2,5"});
    row("X BARCODE high bytes kept", "X", "BARCODE;EAN8;1;\xE0\xFF;",
        {'X', 0x54, 0, "1,1\n\xE0\xFF"});
    row("X FPREPORT short", "X", "FPREPORT;S;01-01-24;31-01-24;", {'X', 0x4F, 0, "010124,310124"});
    row("X FPREPORT detailed", "X", "FPREPORT;D;01-01-24;31-01-24;",
        {'X', 0x5E, 0, "010124,310124"});
    row("X FPREPORT bad month", "X", "FPREPORT;S;01-13-24;31-01-24;", {'X', 0x4F, syntax, ""});
    row("X FPREPORT missing", "X", "FPREPORT;S;01-01-24;", {'X', 0x5E, syntax, ""});
    row("X XZREPORT", "X", "XZREPORT;Z;", {'X', 0x45, 0, "Z"});
    row("X XZREPORT R", "X", "XZREPORT;X;R;", {'X', 0x45, 0, "XR"});
    row("X XZREPORT other F3", "X", "XZREPORT;X;Q;", {'X', 0x45, 0, "X"});
    row("X XZREPORT missing", "X", "XZREPORT;", {'X', 0x45, syntax, ""});
    row("X unknown keyword", "X", "FOO;", {'X', 0, range, ""});

    // Openings and customer lines (their kept values: openingValues).
    row("N", "N", "op;pw;a;b;c;d;", {'N', 0x30, 0, "op,pw,0001,Ta\tb\tc\td"});
    row("N operator from settings", "N", ";;a;b;c;d;", {'N', 0x30, 0, "1,0,0001,Ta\tb\tc\td"});
    row("N missing F6", "N", "op;pw;a;b;c;", {'N', 0x30, syntax, ""});
    row("O", "O", "", {'O', 0x30, 0, "1,0,0"});
    row("O with fields", "O", "5;x;", {'O', 0x30, 0, "1,0,5,x"});
    row("O empty F1", "O", ";x;", {'O', 0x30, 0, "1,0,0,x"});
    row("c", "c", "a;b;c;d;e;l1;", {'c', 0x30, 0, ""});
    row("c missing F6", "c", "a;b;c;d;e;", {'c', 0x30, syntax, ""});
    row("r", "r", "a;b;c;d;", {'r', 0x30, 0, ""});
    row("r missing F4", "r", "a;b;c;", {'r', 0x30, syntax, ""});
    row("M", "M", "l1;;l3;", {'M', 0, 0, ""});
}

void TestCommandHandlers::handler()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, fields);
    QFETCH(int, modifier);
    QFETCH(int, command);
    QFETCH(int, deviceCommand);
    QFETCH(int, result);
    QFETCH(int, special);
    QFETCH(QByteArray, data);
    ParserOptions local = settings;
    local.deviceModifier = modifier;
    const QByteArray line = key + ",1,______,_,__;" + fields + '\n';
    CommandFileParser* p = parse(line, local);
    QVERIFY(p);
    // A line feed inside the fields splits the line in two.
    QVERIFY(p->count() >= 1);
    const CommandRecord& r = p->record(0);
    QCOMPARE(int(r.command), command);
    QCOMPARE(r.deviceCommand, deviceCommand);
    QCOMPARE(r.result, result);
    QCOMPARE(int(r.special), special);
    QCOMPARE(r.data, data);
    QCOMPARE(r.line, line.left(line.indexOf('\n') + 1));
}

void TestCommandHandlers::countedListing_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<quint32>("count");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("deviceCommand");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("149") << QByteArray("149") << 15 << 3u << 149 << 0x83 << QByteArray("R3");
    QTest::newRow("150") << QByteArray("150") << 3 << 12u << 150 << 0xCF << QByteArray("R12");
    QTest::newRow("152") << QByteArray("152") << 20 << 2u << 152 << 0x70 << QByteArray("2");
    QTest::newRow("149 one entry") << QByteArray("149") << 15 << 1u << 0 << 0 << QByteArray();
    QTest::newRow("150 none") << QByteArray("150") << 3 << 0u << 0 << 0 << QByteArray();
    // The count sits at its own position, not at another listing's.
    QTest::newRow("152 reads 20 not 15") << QByteArray("152") << 15 << 5u << 0 << 0 << QByteArray();
    QTest::newRow("149 before identification")
        << QByteArray("149") << -1 << 0u << 0 << 0 << QByteArray();
}

void TestCommandHandlers::countedListing()
{
    QFETCH(QByteArray, key);
    QFETCH(int, position);
    QFETCH(quint32, count);
    QFETCH(int, command);
    QFETCH(int, deviceCommand);
    QFETCH(QByteArray, data);
    QByteArray file = key + ",1,______,_,__;\n";
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CommandFileParser p(settings);
    if (position >= 0) {
        QList<quint32> parameters(24, 7);
        parameters[3] = parameters[15] = parameters[20] = 0;
        parameters[position] = count;
        p.setDeviceParameters(parameters);
    }
    QCOMPARE(p.parseFile(&buffer), 1);
    const CommandRecord& r = p.record(0);
    QCOMPARE(int(r.command), command);
    QCOMPARE(r.deviceCommand, deviceCommand);
    QCOMPARE(int(r.special), command ? 1 : 0);
    QCOMPARE(r.data, data);
    QCOMPARE(r.result, 0);
}

void TestCommandHandlers::openingValues_data()
{
    QTest::addColumn<int>("modifier");
    QTest::addColumn<QByteArray>("saleNumber");
    QTest::newRow("online device") << 2 << QByteArray("SN-0003");
    QTest::newRow("other device") << 0 << QByteArray();
}

void TestCommandHandlers::openingValues()
{
    QFETCH(int, modifier);
    QFETCH(QByteArray, saleNumber);
    QFile file(QStringLiteral(TILLOR_TEST_DATA "/openings.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    ParserOptions local = settings;
    local.deviceModifier = modifier;
    CommandFileParser p(local);
    QCOMPARE(p.parseFile(&file), 10);
    // 37 takes effect for the openings after it, not before.
    QList<int> openings;
    for (int i = 0; i < p.count(); ++i) {
        const int c = p.record(i).command;
        if (c == 'N' || c == 'c' || c == 'r')
            openings << p.record(i).deviceCommand;
    }
    QCOMPARE(openings, (QList<int>{0x30, 0x37, 0x37, 0x37}));
    const ReceiptOpening& o = p.receiptOpening();
    QVERIFY(o.useCommand55);
    QCOMPARE(o.openDataC, QByteArray("CEIK,Firm,Addr,Town\tVAT"));
    QCOMPARE(o.openDataR, QByteArray("RA,B,C\tD"));
    QCOMPARE(o.saleNumber, saleNumber);
    QVERIFY(o.operatorName.isEmpty());
    // M after c replaces the customer lines; an empty first part leaves a leading TAB.
    QCOMPARE(p.customerLines(), QByteArray("\tSecond\tFourth"));
}

void TestCommandHandlers::operatorOverride()
{
    ParserOptions local = settings;
    // Only a name: N takes it, O keeps the settings' pair.
    QFile file(QStringLiteral(TILLOR_TEST_DATA "/oper.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    CommandFileParser* p = parse(file.readAll(), local);
    QCOMPARE(p->count(), 3);
    QCOMPARE(int(p->record(0).command), int('#'));
    QCOMPARE(p->operatorOverride().name, QStringLiteral("7"));
    QVERIFY(p->operatorOverride().password.isEmpty());
    QCOMPARE(p->record(1).data, QByteArray("7,0,0001,Ta\tb\tc\td"));
    QCOMPARE(p->record(2).data, QByteArray("1,0,0"));

    // The override stays for later files; with a password too, O takes the pair.
    p = parseNext("N,1,,,;;;a;b;c;d;\n");
    QCOMPARE(p->record(0).data, QByteArray("7,0,0001,Ta\tb\tc\td"));
    p = parseNext("X,1,,,;oper;8;88;\nO,2,,,;\nN,3,,,;;;a;b;c;d;\n");
    QCOMPARE(p->record(1).data, QByteArray("8,88,0"));
    QCOMPARE(p->record(2).data, QByteArray("8,88,0001,Ta\tb\tc\td"));
}

void TestCommandHandlers::operatorTextInCodePage()
{
    // Operator texts are the system's strings: they reach the device in CP1251, while
    // the file's own bytes pass unchanged.
    ParserOptions local = settings;
    local.operatorName = QString(QChar(0x0410));
    local.operatorPassword = QStringLiteral("\u0411\u0432");
    CommandFileParser* p = parse("O,1,,,;\nN,2,,,;;\xC0;a;b;c;d;\n", local);
    QCOMPARE(p->record(0).data, QByteArray("\xC0,\xC1\xE2,0"));
    QCOMPARE(p->record(1).data, QByteArray("\xC0,\xC0,0001,Ta\tb\tc\td"));

    p = parse("X,1,,,;OPER;\xC8\xE2;\xE0;\nO,2,,,;\n", local);
    QCOMPARE(p->operatorOverride().name, QStringLiteral("\u0418\u0432"));
    QCOMPARE(p->record(1).data, QByteArray("\xC8\xE2,\xE0,0"));
}

void TestCommandHandlers::fileBytesIgnoreCodePage_data()
{
    QTest::addColumn<int>("encoding");
    QTest::newRow("CP1251") << 2;
    QTest::newRow("CP1252") << 3;
    QTest::newRow("ISO 8859-5") << 14;
}

void TestCommandHandlers::fileBytesIgnoreCodePage()
{
    QFETCH(int, encoding);
    TextEncoding::applyEncoding(encoding);
    ParserOptions local = settings;
    CommandFileParser* p = parse("39,1,,,;\xC0\x98\xFF;\nN,2,,,;\xC0;\xC1;a;b;c;d;\n", local);
    TextEncoding::applyEncoding(2);
    QCOMPARE(p->record(0).data, QByteArray("\xC0\x98\xFF"));
    QCOMPARE(p->record(1).data, QByteArray("\xC0,\xC1,0001,Ta\tb\tc\td"));
}

void TestCommandHandlers::resetReceiptOpening()
{
    ParserOptions local = settings;
    local.deviceModifier = 2;
    CommandFileParser* p =
        parse("37,1,,,;1;\nr,2,,,;a;b;c;d;\nW,3,,,;x;1;1;0;0;1;77;\nM,4,,,;l;\n", local);
    QVERIFY(p->receiptOpening().useCommand55);
    QCOMPARE(p->receiptOpening().saleNumber, QByteArray("77"));
    p->receiptOpening().operatorName = "1";
    p->resetReceiptOpening();
    QVERIFY(!p->receiptOpening().useCommand55);
    QVERIFY(p->receiptOpening().saleNumber.isEmpty());
    QVERIFY(p->receiptOpening().openDataR.isEmpty());
    QVERIFY(p->receiptOpening().operatorName.isEmpty());
    QVERIFY(p->customerLines().isEmpty());
}

QTEST_APPLESS_MAIN(TestCommandHandlers)
#include "tst_commandhandlers.moc"
