#include "codecs/textencoding.h"
#include "commandfile/commandfileparser.h"
#include "commandfile/recordcode.h"
#include "protocol/resultcode.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// The lines a file holds as the service sees them: carriage returns gone, each line
// closed by exactly one line feed.
QList<QByteArray> expectedLines(QByteArray bytes)
{
    bytes.replace('\r', QByteArray());
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            lines << bytes.mid(start) + '\n';
            break;
        }
        lines << bytes.mid(start, end - start + 1);
        start = end + 1;
    }
    return lines;
}

} // namespace

class TestCommandFileParser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void readLine_data();
    void readLine();
    void header_data();
    void header();
    void dispatcher_data();
    void dispatcher();
    void takeField_data();
    void takeField();
    void taxGroupChar_data();
    void taxGroupChar();
    void barcodeTypeNumber_data();
    void barcodeTypeNumber();
    void fullArrayEndsParsing();
    void capacityFollowsLineCount();
    void noArrayStoresNothing();
    void badInput_data();
    void badInput();
    void recordLimits_data();
    void recordLimits();
    void sizeLimit_data();
    void sizeLimit();
    void recordsFollowCommandsNotLines();
    void randomBytesKeepInvariants();

private:
    ParserOptions settings;
};

void TestCommandFileParser::initTestCase()
{
    TextEncoding::applyEncoding(2);
    settings.operatorName = QStringLiteral("1");
    settings.operatorPassword = QStringLiteral("0");
}

void TestCommandFileParser::readLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QByteArray>>("lines");
    using L = QList<QByteArray>;
    QTest::newRow("empty file") << QByteArray() << L{};
    QTest::newRow("LF") << QByteArray("a\nb\n") << L{"a\n", "b\n"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << L{"a\n", "b\n"};
    QTest::newRow("last line without LF") << QByteArray("a\nb") << L{"a\n", "b\n"};
    QTest::newRow("ends in CR") << QByteArray("a\nb\r") << L{"a\n", "b\n"};
    QTest::newRow("CR inside a line") << QByteArray("a\rb\n") << L{"ab\n"};
    QTest::newRow("empty lines") << QByteArray("\n\r\n\n") << L{"\n", "\n", "\n"};
    QTest::newRow("only CR") << QByteArray("\r\r") << L{};
    QTest::newRow("NUL and high bytes")
        << QByteArray("\x00\xC0\xFF\n", 4) << L{QByteArray("\x00\xC0\xFF\n", 4)};
    QTest::newRow("no line feed at all") << QByteArray("abc") << L{"abc\n"};
}

void TestCommandFileParser::readLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QByteArray>, lines);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CommandFileParser parser(settings);
    parser.setFile(&buffer);
    QCOMPARE(parser.countLines(), int(lines.size()));
    // Counting sets the position back to the start.
    QList<QByteArray> read;
    while (parser.readLine())
        read << parser.lineBuffer();
    QCOMPARE(read, lines);
}

void TestCommandFileParser::header_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("usual header") << QByteArray("39,1,______,_,__;x;") << true << 0
                                  << QByteArray("x");
    QTest::newRow("empty underscore fields")
        << QByteArray("39,1,,,;x;") << true << 0 << QByteArray("x");
    QTest::newRow("SEQ 0") << QByteArray("39,0,,,;x;") << true << 0 << QByteArray("x");
    QTest::newRow("SEQ 199") << QByteArray("39,199,,,;x;") << true << 0 << QByteArray("x");
    QTest::newRow("SEQ 200") << QByteArray("39,200,______,_,__;x;") << true << 221 << QByteArray();
    QTest::newRow("SEQ 32768") << QByteArray("39,32768,,,;x;") << true << 221 << QByteArray();
    QTest::newRow("SEQ 65537") << QByteArray("39,65537,,,;x;") << true << 221 << QByteArray();
    QTest::newRow("SEQ empty") << QByteArray("39,,______,_,__;x;") << true << 221 << QByteArray();
    QTest::newRow("SEQ negative") << QByteArray("39,-1,,,;x;") << true << 221 << QByteArray();
    QTest::newRow("SEQ letters") << QByteArray("39,1a,,,;x;") << true << 221 << QByteArray();
    QTest::newRow("F3 eight") << QByteArray("39,1,________,_,__;x;") << true << 0
                              << QByteArray("x");
    QTest::newRow("F3 nine") << QByteArray("39,1,_________,_,__;x;") << true << 221
                             << QByteArray();
    QTest::newRow("F4 two") << QByteArray("39,1,______,__,__;x;") << true << 221 << QByteArray();
    QTest::newRow("F5 three") << QByteArray("39,1,______,_,___;x;") << true << 221 << QByteArray();
    QTest::newRow("F3 other byte")
        << QByteArray("39,1,___x__,_,__;x;") << true << 221 << QByteArray();
    QTest::newRow("no semicolon") << QByteArray("39,1,______,_,__") << true << 221 << QByteArray();
    QTest::newRow("too few commas") << QByteArray("39,1,______;x;") << true << 221 << QByteArray();
    // Empty and blank lines and comments hold no command: only they give no record.
    QTest::newRow("empty line") << QByteArray("") << false << 221 << QByteArray();
    QTest::newRow("blank line") << QByteArray(" \t ") << false << 221 << QByteArray();
    QTest::newRow("DOS end-of-file mark") << QByteArray("\x1A") << false << 221 << QByteArray();
    QTest::newRow("text without a header") << QByteArray("Bread 1.20") << true << 221
                                           << QByteArray();
    QTest::newRow("comment") << QByteArray("#39,1,______,_,__;x;") << false << 0 << QByteArray();
    QTest::newRow("separators inside DATA")
        << QByteArray("39,1,,,;a,b;c;") << true << 0 << QByteArray("a,b");
    QTest::newRow("CR LF line") << QByteArray("39,1,,,;x;\r") << true << 0 << QByteArray("x");
    QTest::newRow("high bytes pass")
        << QByteArray("39,1,,,;\xC0\xFF\x80;") << true << 0 << QByteArray("\xC0\xFF\x80");
    QTest::newRow("one field without closing ;")
        << QByteArray("39,1,,,;1;2") << true << 0 << QByteArray("1");
}

void TestCommandFileParser::header()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, stored);
    QFETCH(int, result);
    QFETCH(QByteArray, data);
    QByteArray file = line + '\n';
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CommandFileParser parser(settings);
    QCOMPARE(parser.parseFile(&buffer), stored ? 1 : 0);
    if (stored) {
        const CommandRecord& r = parser.record(0);
        QCOMPARE(r.result, result);
        // A broken header is answered (and ends the file) instead of vanishing.
        QCOMPARE(r.command == RecordCode::BrokenHeader, result == Result::SyntaxError);
        QCOMPARE(parser.validLines(), result == Result::SyntaxError ? 0 : 1);
        QCOMPARE(r.data, data);
        QCOMPARE(r.line, QByteArray(line).replace('\r', QByteArray()) + '\n');
        QVERIFY(r.answer.isEmpty());
    } else {
        QCOMPARE(parser.workRecord().result, result);
    }
}

void TestCommandFileParser::dispatcher_data()
{
    QTest::addColumn<QByteArray>("cmd");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("result");
    QTest::newRow("letter") << QByteArray("D") << int('D') << 0;
    QTest::newRow("digit then letter") << QByteArray("1D") << int('D') << 0;
    QTest::newRow("lower-case d") << QByteArray("d") << 0 << 220;
    QTest::newRow("letter F") << QByteArray("F") << 0 << 220;
    // 39 needs a field: its own handler reports the missing one.
    QTest::newRow("number 39") << QByteArray("39") << 139 << 221;
    QTest::newRow("number 163") << QByteArray("163") << 163 << 0;
    QTest::newRow("number 48") << QByteArray("48") << 0 << 220;
    QTest::newRow("zero") << QByteArray("0") << 0 << 220;
    QTest::newRow("negative") << QByteArray("-163") << 0 << 220;
    QTest::newRow("empty") << QByteArray("") << 0 << 220;
    QTest::newRow("far too large") << QByteArray("99999999999999999999") << 0 << 220;
    QTest::newRow("number with blanks") << QByteArray(" 163") << 163 << 0;
    QTest::newRow("number with sign") << QByteArray("+163") << 163 << 0;
    QTest::newRow("letter after number digits") << QByteArray("16Z") << int('Z') << 0;
    QTest::newRow("high byte") << QByteArray("\xC4") << 0 << 220;
}

void TestCommandFileParser::dispatcher()
{
    QFETCH(QByteArray, cmd);
    QFETCH(int, command);
    QFETCH(int, result);
    QByteArray file = cmd + ",1,______,_,__;\n";
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CommandFileParser parser(settings);
    QCOMPARE(parser.parseFile(&buffer), 1);
    QCOMPARE(int(parser.record(0).command), command);
    QCOMPARE(parser.record(0).result, result);
}

void TestCommandFileParser::takeField_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("rest");
    QTest::newRow("one field and LF")
        << QByteArray("1;2\n") << true << QByteArray("1") << QByteArray("2\n");
    QTest::newRow("empty field") << QByteArray(";x") << true << QByteArray() << QByteArray("x");
    QTest::newRow("none") << QByteArray("12\n") << false << QByteArray("old") << QByteArray("12\n");
    QTest::newRow("empty source") << QByteArray() << false << QByteArray("old") << QByteArray();
}

void TestCommandFileParser::takeField()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, found);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, rest);
    QByteArray destination("old");
    QCOMPARE(CommandFileParser::takeField(source, destination, ';'), found);
    QCOMPARE(destination, field);
    QCOMPARE(source, rest);
}

void TestCommandFileParser::taxGroupChar_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("group");
    QTest::newRow("1") << QByteArray("1") << QByteArray("\xC0");
    QTest::newRow("2") << QByteArray("2") << QByteArray("\xC1");
    QTest::newRow("8") << QByteArray("8") << QByteArray("\xC7");
    QTest::newRow("0") << QByteArray("0") << QByteArray("#");
    QTest::newRow("9") << QByteArray("9") << QByteArray("#");
    QTest::newRow("negative") << QByteArray("-1") << QByteArray("#");
    QTest::newRow("letter") << QByteArray("A") << QByteArray("A");
    QTest::newRow("device letter") << QByteArray("\xC2") << QByteArray("\xC2");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestCommandFileParser::taxGroupChar()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, group);
    QCOMPARE(CommandFileParser::taxGroupChar(field), group);
}

void TestCommandFileParser::barcodeTypeNumber_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("EAN8") << QByteArray("EAN8") << 1;
    QTest::newRow("lower case") << QByteArray("code128") << 3;
    QTest::newRow("blanks around") << QByteArray("  POSTNET \t") << 13;
    QTest::newRow("2OF5MOD10") << QByteArray("2OF5MOD10") << 8;
    QTest::newRow("CODE39MOD43") << QByteArray("Code39Mod43") << 10;
    QTest::newRow("CODEBAR") << QByteArray("CODEBAR") << 12;
    QTest::newRow("inner blank is no match") << QByteArray("CODE 39") << 2;
    QTest::newRow("unknown") << QByteArray("QR") << 2;
    QTest::newRow("empty") << QByteArray() << 2;
}

void TestCommandFileParser::barcodeTypeNumber()
{
    QFETCH(QByteArray, name);
    QFETCH(int, number);
    QCOMPARE(CommandFileParser::barcodeTypeNumber(name), number);
}

void TestCommandFileParser::fullArrayEndsParsing()
{
    // The file grows between counting and parsing: the array of count + 1 fills up, the
    // record that fills it stays, and the lines after it are not parsed.
    QByteArray file("D,1,,,;\nV,2,,,;\n");
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CommandFileParser parser(settings);
    parser.setFile(&buffer);
    const int lines = parser.countLines();
    QCOMPARE(lines, 2);
    parser.makeRecords(lines + 1);
    buffer.buffer().append("Z,3,,,;\n159,4,,,;\n");
    parser.parseAllLines();
    QCOMPARE(parser.count(), 3);
    QCOMPARE(parser.capacity(), 3);
    QCOMPARE(int(parser.record(2).command), int('Z'));
    // Another line offered to the full array is refused, not stored past its end.
    QVERIFY(parser.readLine());
    QVERIFY(!parser.parseCommand());
    QCOMPARE(parser.count(), 3);
}

void TestCommandFileParser::capacityFollowsLineCount()
{
    QFile file(QStringLiteral(TILLOR_TEST_DATA "/mixed.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    CommandFileParser parser(settings);
    QCOMPARE(parser.capacity(), 10);
    const int stored = parser.parseFile(&file);
    // 12 lines: a comment and an empty line give no record; the broken header (SEQ 200)
    // is kept, to be answered with its failure.
    QCOMPARE(parser.capacity(), 13);
    QCOMPARE(stored, 10);
    QList<int> commands;
    for (int i = 0; i < stored; ++i)
        commands << parser.record(i).command;
    QCOMPARE(commands, (QList<int>{'D', 'S', 'S', 'C', 'T', 0, '?', 'Z', 'X', 139}));
    QCOMPARE(parser.record(5).result, int(Result::UnknownCommand));
    QCOMPARE(parser.record(6).result, int(Result::SyntaxError));
    QCOMPARE(parser.validLines(), 8);
    QCOMPARE(parser.record(9).line, QByteArray("39,9,______,_,__;last line\xC0;\n"));

    // A second file of another length gets an array of its own size.
    QByteArray small("D,1,,,;\n");
    QBuffer buffer(&small);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(parser.parseFile(&buffer), 1);
    QCOMPARE(parser.capacity(), 2);
}

void TestCommandFileParser::noArrayStoresNothing()
{
    QByteArray file("D,1,,,;\n");
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CommandFileParser parser(settings);
    parser.setFile(&buffer);
    parser.makeRecords(0);
    QVERIFY(!parser.hasRecords());
    parser.parseAllLines();
    QCOMPARE(parser.count(), 0);
}

void TestCommandFileParser::badInput_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("firstResult");
    QTest::addColumn<qsizetype>("firstDataSize");
    const QByteArray megabytes(5 * 1024 * 1024, 'x');
    QTest::newRow("line of megabytes")
        << QByteArray("131,1,,,;" + megabytes + ";\n") << 1 << 0 << qsizetype(megabytes.size() + 2);
    QTest::newRow("megabytes of header")
        << QByteArray(megabytes + ",1,,,;\n") << 1 << 220 << qsizetype(0);
    QTest::newRow("field far too long")
        << QByteArray("A," + megabytes + ",,,;\n") << 1 << 221 << qsizetype(0);
    QTest::newRow("NUL in CMD") << QByteArray("D\0,1,,,;\n", 9) << 1 << 220 << qsizetype(0);
    // A NUL would end the frame's data early: the record is refused.
    QTest::newRow("NUL in data") << QByteArray("39,1,,,;a\0b;\n", 13) << 1 << 223 << qsizetype(0);
    QTest::newRow("binary header")
        << QByteArray("\x01\x02\xFF,\x80,\x00,,;\n", 11) << 1 << 221 << qsizetype(0);
    QTest::newRow("signed number fields")
        << QByteArray("I,1,,,;-1;+5;\n") << 1 << 223 << qsizetype(0);
    QTest::newRow("blank in a sign") << QByteArray("I,1,,,; 1 ;5;\n") << 1 << 0 << qsizetype(2);
    QTest::newRow("no line feed, several fields")
        << QByteArray("A,1,,,;x;y;z;") << 1 << 0 << qsizetype(6);
}

void TestCommandFileParser::badInput()
{
    QFETCH(QByteArray, file);
    QFETCH(int, records);
    QFETCH(int, firstResult);
    QFETCH(qsizetype, firstDataSize);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CommandFileParser parser(settings);
    QCOMPARE(parser.parseFile(&buffer), records);
    if (records > 0) {
        QCOMPARE(parser.record(0).result, firstResult);
        QCOMPARE(parser.record(0).data.size(), firstDataSize);
    }
}

void TestCommandFileParser::recordLimits_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<int>("modifier");
    using R = QList<int>;
    const QByteArray fits(219, 'x');
    const QByteArray over(220, 'x');
    const QByteArray half(110, 'x');

    QTest::newRow("219 bytes") << "39,1,,,;" + fits + ";\n" << R{0} << 0;
    QTest::newRow("220 bytes") << "39,1,,,;" + over + ";\n" << R{223} << 0;
    // A's data is "P1,2", a TAB and F3.
    QTest::newRow("built data fits") << "A,1,,,;1;2;" + QByteArray(214, 'x') + ";\n" << R{0} << 0;
    QTest::newRow("built data over") << "A,1,,,;1;2;" + QByteArray(215, 'x') + ";\n" << R{223} << 0;
    // Text lines go one frame each.
    QTest::newRow("P lines of 219") << "P,1,,,;" + fits + ';' + fits + ";\n" << R{0} << 0;
    QTest::newRow("P line of 220") << "P,1,,,;x;" + over + ";\n" << R{223} << 0;
    QTest::newRow("Y line of 220") << "Y,1,,,;" + over + ";\n" << R{223} << 0;
    // U sends its header after an 'L'.
    QTest::newRow("U header of 218") << "U,1,,,;" + QByteArray(218, 'x') + ";;;;;\n" << R{0} << 0;
    QTest::newRow("U header of 219") << "U,1,,,;" + fits + ";;;;;\n" << R{223} << 0;
    QTest::newRow("U line of 220") << "U,1,,,;h;" + over + ";;;;\n" << R{223} << 0;
    QTest::newRow("M lines together over") << "M,1,,,;" + half + ';' + half + ";\n" << R{223} << 0;
    QTest::newRow("M lines together fit") << "M,1,,,;" + half + ';' + QByteArray(108, 'x') + ";\n"
                                          << R{0} << 0;
    // Only the online device (variant 2) is sent the opening data.
    QTest::newRow("r opening data over, online") << "r,1,,,;" + fits + ";2;3;4;\n" << R{223} << 2;
    QTest::newRow("r opening data over, other device") << "r,1,,,;" + fits + ";2;3;4;\n"
                                                       << R{0} << 0;
    QTest::newRow("c opening data over, online") << "c,1,,,;" + fits + ";2;3;4;5;6;\n"
                                                 << R{223} << 2;
    QTest::newRow("c customer lines over, other device") << "c,1,,,;1;2;3;4;5;" + over + ";\n"
                                                         << R{223} << 0;
    QTest::newRow("J file names are not sent") << "J,1,,,;" + over + ";b;\n" << R{0} << 0;
    QTest::newRow("131 is not sent") << "131,1,,,;" + over + ";\n" << R{0} << 0;
    // A percentage travels in the frame of the sale before it: 213 bytes of sale data,
    // then ",-5.00" or ",-12.50".
    const QByteArray sale = "S,1,,,;" + QByteArray(210, 'x') + ";1;;;;1;;;\n";
    QTest::newRow("sale and percentage fit") << sale + "C,2,,,;1;5;\n" << R{0, 0} << 0;
    QTest::newRow("sale and percentage over") << sale + "C,2,,,;1;12,5;\n" << R{223, 0} << 0;
    QTest::newRow("sale alone fits") << sale + "D,2,,,;\n" << R{0, 0} << 0;

    const char framing[] = {'\0', 0x01, 0x02, 0x03, 0x04, 0x05, 0x15, 0x16};
    for (char b : framing) {
        const QByteArray text = QByteArray("ab") + b + "c";
        QTest::newRow(
            qPrintable(QStringLiteral("byte %1 in a text").arg(int(b), 2, 16, QLatin1Char('0'))))
            << "39,1,,,;" + text + ";\n"
            << R{223} << 0;
        QTest::newRow(
            qPrintable(QStringLiteral("byte %1 in a sale").arg(int(b), 2, 16, QLatin1Char('0'))))
            << "S,1,,,;" + text + ";1;;;;1;;;\n"
            << R{223} << 0;
    }
    QTest::newRow("framing byte in OPER") << QByteArray("X,1,,,;OPER;a\x03;1;\n") << R{223} << 0;
    QTest::newRow("framing byte in customer lines") << QByteArray("c,1,,,;1;2;3;4;5;a\x16") + "b;\n"
                                                    << R{223} << 0;
    QTest::newRow("other control bytes pass")
        << QByteArray("39,1,,,;a\tb\x06\x1F\x7F;\n") << R{0} << 0;
    QTest::newRow("framing byte after the last field")
        << QByteArray("39,1,,,;a;\x03\n") << R{0} << 0;
}

void TestCommandFileParser::recordLimits()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, results);
    QFETCH(int, modifier);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    ParserOptions local = settings;
    local.deviceModifier = modifier;
    CommandFileParser parser(local);
    QCOMPARE(parser.parseFile(&buffer), int(results.size()));
    for (int i = 0; i < results.size(); ++i) {
        QCOMPARE(parser.record(i).result, results.at(i));
        if (results.at(i) != 0)
            QVERIFY(parser.record(i).data.isEmpty());
    }
    // A refused OPER keeps the operator of the options.
    QVERIFY(parser.operatorOverride().name.isEmpty());
}

namespace {

// A device that cannot tell its size, as a pipe or a file still growing.
class UnsizedBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    qint64 size() const override { return 0; }
};

} // namespace

void TestCommandFileParser::sizeLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("sized");
    QTest::addColumn<int>("records");
    // Three lines of 8 bytes: 24 bytes.
    QTest::newRow("at the limit") << 24 << true << 3;
    QTest::newRow("one byte over") << 23 << true << 0;
    QTest::newRow("unsized, at the limit") << 24 << false << 3;
    QTest::newRow("unsized, one byte over") << 23 << false << 0;
    QTest::newRow("unsized, over by far") << 8 << false << 0;
}

void TestCommandFileParser::sizeLimit()
{
    QFETCH(int, limit);
    QFETCH(bool, sized);
    QFETCH(int, records);
    QByteArray file("D,1,,,;\nV,2,,,;\nZ,3,,,;\n");
    QCOMPARE(file.size(), 24);
    QBuffer plain(&file);
    UnsizedBuffer unsized(&file);
    QBuffer& buffer = sized ? plain : unsized;
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    ParserOptions local = settings;
    local.maxFileSize = limit;
    CommandFileParser parser(local);
    QCOMPARE(parser.parseFile(&buffer), records);
    QCOMPARE(parser.fileTooLarge(), records == 0);
    QCOMPARE(parser.count(), records);
    if (sized && records == 0)
        QCOMPARE(buffer.pos(), qint64(0)); // not read at all

    // The next file is parsed as usual.
    QByteArray next("D,1,,,;\n");
    QBuffer small(&next);
    QVERIFY(small.open(QIODevice::ReadOnly));
    QCOMPARE(parser.parseFile(&small), 1);
    QVERIFY(!parser.fileTooLarge());
}

void TestCommandFileParser::recordsFollowCommandsNotLines()
{
    // Lines that give no record take no room: a file of empty lines once cost a record
    // per line, about a hundred times the file's size.
    QByteArray file(100000, '\n');
    file += "D,1,,,;\n";
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CommandFileParser parser(settings);
    QCOMPARE(parser.parseFile(&buffer), 1);
    QCOMPARE(parser.capacity(), 100002);
    QVERIFY(parser.records().capacity() < 100);
    QCOMPARE(int(parser.record(0).command), int('D'));

    parser.releaseRecords();
    QCOMPARE(parser.count(), 0);
    QCOMPARE(parser.records().capacity(), 0);
}

void TestCommandFileParser::randomBytesKeepInvariants()
{
    // Bytes drawn mostly from those the grammar cares about, so that many lines get
    // past the header and into the handlers.
    const QByteArray alphabet("ABCDEGHIJKLMNOPQRSTUVWXYZabcgqr0123456789;;;;,,,,___#\n\r\t -.");
    QRandomGenerator random(20261224);
    ParserOptions local = settings;
    local.deviceModifier = 2;
    for (int round = 0; round < 400; ++round) {
        QByteArray file;
        const int size = int(random.bounded(1, 600));
        for (int i = 0; i < size; ++i) {
            const bool anyByte = random.bounded(8) == 0;
            file += anyByte ? char(random.bounded(256))
                            : alphabet.at(random.bounded(int(alphabet.size())));
        }
        // Give some lines a valid header.
        file.replace("\n", "\n" + QByteArray::number(random.bounded(200)) + ",1,,,;");
        const QList<QByteArray> lines = expectedLines(file);
        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CommandFileParser parser(local);
        parser.setDeviceParameters({0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
        const int stored = parser.parseFile(&buffer);
        QVERIFY(stored <= lines.size() + 1);
        QCOMPARE(parser.capacity(), int(lines.size()) + 1);
        for (int i = 0; i < stored; ++i) {
            const CommandRecord& r = parser.record(i);
            QVERIFY2(r.result == 0 || r.result == 220 || r.result == 221 || r.result == 223,
                     r.line.toHex().constData());
            QVERIFY2(lines.contains(r.line), r.line.toHex().constData());
            QVERIFY(r.answer.isEmpty());
            QVERIFY(r.special == 0 || r.special == 1);
        }
    }
}

QTEST_APPLESS_MAIN(TestCommandFileParser)
#include "tst_commandfileparser.moc"
