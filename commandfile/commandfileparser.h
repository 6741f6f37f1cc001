#pragma once

#include "commandfile/commandrecord.h"
#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// What the parser takes from the settings; its callers fill it from theirs.
struct ParserOptions
{
    int deviceModifier = 0; // 0 other, 1 earlier model, 2 online ordinance device
    QString operatorName;   // the operator of the openings N and O
    QString operatorPassword;
    int maxFileSize = 16 * 1024 * 1024; // bytes; a larger file is not parsed
};

// The operator a command file names (the OPER keyword of X) in place of the options'
// one; it stays in force for every later file of the same parser.
struct OperatorOverride
{
    QString name;
    QString password;
};

// Values for opening the next fiscal receipt. The handlers of c, r, E, R, S, W and 37
// fill them while a file is parsed; the executor reads them for its openings, writes
// operatorName, and empties them (resetReceiptOpening) after it has carried out a T
// record.
struct ReceiptOpening
{
    QByteArray saleNumber;     // the host's unique sale number (device variant 2 only)
    QByteArray openDataR;      // opening data of the R kind (line r)
    QByteArray openDataC;      // opening data of the C kind (line c)
    bool useCommand55 = false; // open with device command 55 instead of 48 (line 37)
    QByteArray operatorName;   // operator name of the last opening, set by the executor
};

// Turns an open command file into command records, one per command line, in file order.
// One parser belongs to one output thread and runs on it only; nothing here touches the
// device. Text of the file is never re-encoded: its bytes reach `data` as they are.
//
// Inputs:
//  - the file: any open, readable and seekable QIODevice (a QFile, a QBuffer). It is
//    read in blocks into the parser's own buffer, and taken apart byte by byte there.
//  - the options (ParserOptions), given to the constructor or by setOptions before a
//    file; the parser keeps its own copy.
//  - the device parameter list: the answer to 128 as unsigned numbers, position 0 first
//    (setDeviceParameters). Positions 3, 15 and 20 give the counts of the listings 150,
//    149 and 152; a missing position reads as 0.
//
// Outputs:
//  - the record array (records()): the parsed records, count() of them, in file order.
//    Its capacity, the most records it takes, is 10 before the first file and the
//    count of lines + 1 for each file; should it fill up (the file grew between
//    counting and parsing), parsing ends there. Only stored records take memory, so
//    the parser's memory follows the file's commands, not its count of lines; the
//    run releases it after each file (releaseRecords).
//  - a file larger than the options' maxFileSize (bytes) is not parsed:
//    parseFile stores nothing and fileTooLarge() tells it. A file that grows past the
//    limit while it is read is given up the same way.
//  - the values kept for the executor: receiptOpening(), customerLines(), and the
//    operator override (operatorOverride(), empty for a new parser).
//
// Operator name and password from the options and the override are put into device
// data through the installed code page (TextEncoding::toDevice).
class CommandFileParser
{
public:
    explicit CommandFileParser(const ParserOptions& options = ParserOptions());

    // ---- Inputs ----
    // The options for the files parsed from now on.
    void setOptions(const ParserOptions& options) { m_options = options; }
    const ParserOptions& options() const { return m_options; }
    // The file to read from now on; not owned. Reading starts at its current position.
    void setFile(QIODevice* file);
    QIODevice* file() const { return m_file; }
    void setDeviceParameters(const QList<quint32>& parameters);
    const QList<quint32>& deviceParameters() const { return m_parameters; }
    // Parameter at a position counted from 0; 0 for a position the list does not hold.
    quint32 deviceParameter(int position) const;

    // What the run does with an opened file: setFile, countLines, makeRecords with the
    // count + 1, parseAllLines. Returns count(); 0 for a file over the size limit.
    int parseFile(QIODevice* file);
    // The last parseFile met a file larger than maxFileSize; nothing of it is kept.
    bool fileTooLarge() const { return m_tooLarge; }
    // Frees the records and the buffers of the last file; the values kept for the
    // executor stay.
    void releaseRecords();

    // ---- The parser's operations ----
    // One line of the file into the line buffer: carriage returns dropped, ended by one
    // line feed (added when the file's last line lacks it). False at the end of file.
    bool readLine();
    // Number of lines from the current position to the end; then back to position 0.
    int countLines();
    // Record count to 0, then one parseCommand per line until the end or a full array.
    void parseAllLines();
    // Header check of the line buffer ("CMD,SEQ,F3,F4,F5;"); afterwards the buffer holds
    // the DATA part. False for a comment line (result untouched) and for a line that
    // breaks the grammar (work record result 221).
    bool parseLine();
    // The line buffer into one record; false when parsing must end (array full or none).
    // A record whose fields hold a byte that frames the protocol, or whose frames would
    // not carry its data (recordlimits.h), is stored with 223. A line that breaks the
    // header is stored as a BrokenHeader record with 221; only comments and empty (or
    // blank) lines give no record.
    bool parseCommand();
    // Lines of the last file with a good header and a key that names a command. A file
    // without one is no command file (binary, header-less): the run answers it as a
    // whole instead of line by line.
    int validLines() const { return m_validLines; }
    // What breaks the header of a line (as the reader hands it on): a SEQ outside 0 to
    // 199, or another fault of its form (a separator missing, a placeholder field with
    // other bytes than underscores or too many). None for a good header.
    enum class HeaderFault { None, Sequence, Form };
    static HeaderFault headerFault(const QByteArray& line);

    // Bytes before the first `separator` of `source` into `destination`, removing them
    // and the separator from `source`. Without a separator: false, nothing changed.
    static bool takeField(QByteArray& source, QByteArray& destination, char separator);
    // True when every byte equals `c` (also for an empty string).
    static bool isAllChar(const QByteArray& bytes, char c);
    // Every ',' replaced by '.', so hosts may write decimal commas.
    static QByteArray commaToPoint(const QByteArray& field);
    // Numeric tax group 1..8 -> the byte 0xC0..0xC7; another number -> '#'; a field that
    // is no decimal number comes back unchanged.
    static QByteArray taxGroupChar(const QByteArray& field);
    // Barcode type name (blanks and case do not matter) -> the device's type number;
    // an unknown name gives 2.
    static int barcodeTypeNumber(const QByteArray& name);

    // ---- Record array ----
    // Empties the array and sets its capacity; a capacity of 0 or less leaves no array
    // (parseCommand then stores nothing).
    void makeRecords(int capacity);
    bool hasRecords() const { return m_capacity > 0; }
    int capacity() const { return m_capacity; }
    int count() const { return m_count; }
    QList<CommandRecord>& records() { return m_records; }
    const QList<CommandRecord>& records() const { return m_records; }
    CommandRecord& record(int index) { return m_records[index]; }
    const CommandRecord& record(int index) const { return m_records.at(index); }

    // ---- Values kept for the executor ----
    ReceiptOpening& receiptOpening() { return m_opening; }
    const ReceiptOpening& receiptOpening() const { return m_opening; }
    // Text lines joined by TAB, printed after the next T record (lines c and M).
    QByteArray& customerLines() { return m_customerLines; }
    const QByteArray& customerLines() const { return m_customerLines; }
    // What the executor does after a T record: ReceiptOpening and customerLines emptied.
    void resetReceiptOpening();
    OperatorOverride& operatorOverride() { return m_override; }
    const OperatorOverride& operatorOverride() const { return m_override; }

    // ---- Work state, for inspection ----
    const QByteArray& lineBuffer() const { return m_lineBuffer; }
    const CommandRecord& workRecord() const { return m_work; }

private:
    bool readByte(char* byte);
    void fail(Result::Code result);
    // The limits of recordlimits.h on the work record after its handler; false when
    // they failed it.
    bool checkLimits();

    ParserOptions m_options;
    QIODevice* m_file = nullptr;
    QByteArray m_readBuffer;
    qsizetype m_readPos = 0;
    qint64 m_bytesRead = 0;
    bool m_tooLarge = false;
    QList<quint32> m_parameters;

    QByteArray m_lineBuffer;
    // The DATA part as the header check left it, before the handler takes its fields.
    QByteArray m_dataPart;
    QByteArray m_cmd, m_seq, m_f3, m_f4, m_f5;
    CommandRecord m_work;
    QList<CommandRecord> m_records;
    int m_capacity = 0;
    int m_count = 0;
    // Lines of the last count that have the separators of a header.
    int m_headerLines = 0;
    int m_validLines = 0;

    ReceiptOpening m_opening;
    QByteArray m_customerLines;
    OperatorOverride m_override;
};
