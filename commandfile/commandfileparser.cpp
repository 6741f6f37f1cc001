#include "commandfile/commandfileparser.h"

#include "commandfile/commandhandlers.h"
#include "commandfile/handlercontext.h"
#include "commandfile/recordcode.h"
#include "commandfile/recordlimits.h"
#include "protocol/resultcode.h"

#include <QIODevice>

#include <algorithm>

namespace {

// Block size of the parser's own read buffer: the file is taken apart byte by byte,
// but read from the device in blocks.
constexpr qint64 readBlockSize = 64 * 1024;

// Capacity of the record array before the first file.
constexpr int initialCapacity = 10;

// Header field limits: SEQ range and the number of underscores of F3, F4 and F5.
constexpr ushort maxSequence = 199;
constexpr int maxF3 = 8;
constexpr int maxF4 = 1;
constexpr int maxF5 = 2;

// The device variant that is sent the opening data of r and c.
constexpr int onlineVariant = 2;

// SEQ is range-tested only: an unsigned 16-bit decimal number up to maxSequence.
bool isSequence(const QByteArray& field)
{
    bool isNumber = false;
    const ushort value = field.toUShort(&isNumber);
    return isNumber && value <= maxSequence;
}

bool isUnderscores(const QByteArray& field, int maxLength)
{
    return field.size() <= maxLength && CommandFileParser::isAllChar(field, '_');
}

// Takes the header "CMD,SEQ,F3,F4,F5;" off the front of `line`, checking each field as
// it is taken; the first fault ends it.
CommandFileParser::HeaderFault takeHeader(QByteArray& line, QByteArray& cmd, QByteArray& seq,
                                          QByteArray& f3, QByteArray& f4, QByteArray& f5)
{
    using Fault = CommandFileParser::HeaderFault;
    using P = CommandFileParser;
    if (!P::takeField(line, cmd, ',') || !P::takeField(line, seq, ','))
        return Fault::Form;
    if (!isSequence(seq))
        return Fault::Sequence;
    const struct
    {
        QByteArray& field;
        char separator;
        int maxLength;
    } placeholders[] = {{f3, ',', maxF3}, {f4, ',', maxF4}, {f5, ';', maxF5}};
    for (const auto& p : placeholders) {
        if (!P::takeField(line, p.field, p.separator))
            return Fault::Form;
        if (!isUnderscores(p.field, p.maxLength))
            return Fault::Form;
    }
    return Fault::None;
}

// An empty line, or one of blanks only: nothing of a command is lost with it. The DOS
// end-of-file mark (Ctrl-Z) that some hosts still append counts as a blank: answered
// with 221 after the total, it would make a registered receipt look failed.
bool isBlankLine(const QByteArray& line)
{
    constexpr char dosEndOfFile = '\x1A';
    for (char c : line) {
        if (c != ' ' && c != '\t' && c != '\n' && c != dosEndOfFile)
            return false;
    }
    return true;
}

} // namespace

CommandFileParser::CommandFileParser(const ParserOptions& options) : m_options(options)
{
    makeRecords(initialCapacity);
}

void CommandFileParser::setFile(QIODevice* file)
{
    m_file = file;
    m_readBuffer.clear();
    m_readPos = 0;
    m_bytesRead = 0;
}

void CommandFileParser::setDeviceParameters(const QList<quint32>& parameters)
{
    m_parameters = parameters;
}

quint32 CommandFileParser::deviceParameter(int position) const
{
    return position >= 0 && position < m_parameters.size() ? m_parameters.at(position) : 0;
}

int CommandFileParser::parseFile(QIODevice* file)
{
    m_tooLarge = false;
    m_validLines = 0;
    setFile(file);
    // A file over the limit is not read at all; one that grows past it while it is read
    // is given up there.
    if (file && file->size() > m_options.maxFileSize)
        m_tooLarge = true;
    else
        makeRecords(countLines() + 1);
    if (!m_tooLarge) {
        // Room for the lines that may give a record, so that the array is not grown
        // (and copied) while the records are stored.
        m_records.reserve(std::min(m_headerLines, m_capacity));
        parseAllLines();
    }
    if (m_tooLarge) {
        releaseRecords();
        return 0;
    }
    return m_count;
}

void CommandFileParser::releaseRecords()
{
    m_records = QList<CommandRecord>();
    m_count = 0;
    m_work = CommandRecord();
    m_lineBuffer = QByteArray();
    m_dataPart = QByteArray();
    m_readBuffer = QByteArray();
    m_readPos = 0;
}

bool CommandFileParser::readByte(char* byte)
{
    if (m_readPos >= m_readBuffer.size()) {
        if (!m_file || m_tooLarge)
            return false;
        // One byte more than the limit allows tells a file that has grown past it.
        const qint64 left = qint64(m_options.maxFileSize) - m_bytesRead;
        const qint64 block = std::min(readBlockSize, left + 1);
        m_readBuffer.resize(qsizetype(block));
        const qint64 got = m_file->read(m_readBuffer.data(), block);
        m_readBuffer.resize(got > 0 ? qsizetype(got) : 0);
        m_readPos = 0;
        if (got <= 0)
            return false;
        m_bytesRead += got;
        if (m_bytesRead > m_options.maxFileSize) {
            m_tooLarge = true;
            m_readBuffer.clear();
            return false;
        }
    }
    *byte = m_readBuffer.at(m_readPos++);
    return true;
}

bool CommandFileParser::readLine()
{
    m_lineBuffer.clear();
    char byte = 0;
    bool endedByLineFeed = false;
    while (readByte(&byte)) {
        if (byte == '\r')
            continue;
        m_lineBuffer.append(byte);
        if (byte == '\n') {
            endedByLineFeed = true;
            break;
        }
    }
    if (m_lineBuffer.isEmpty())
        return false;
    if (!endedByLineFeed)
        m_lineBuffer.append('\n');
    return true;
}

int CommandFileParser::countLines()
{
    int lines = 0;
    m_headerLines = 0;
    while (readLine()) {
        ++lines;
        if (!m_lineBuffer.startsWith('#') && m_lineBuffer.count(',') >= 4 &&
            m_lineBuffer.contains(';'))
            ++m_headerLines;
    }
    m_lineBuffer.clear();
    if (m_file)
        m_file->seek(0);
    setFile(m_file);
    return lines;
}

void CommandFileParser::parseAllLines()
{
    m_count = 0;
    m_validLines = 0;
    while (readLine()) {
        if (!parseCommand())
            break;
    }
}

bool CommandFileParser::parseLine()
{
    if (m_lineBuffer.startsWith('#'))
        return false;
    m_work.result = Result::Ok;
    m_work.line = m_lineBuffer;

    const bool ok =
        takeHeader(m_lineBuffer, m_cmd, m_seq, m_f3, m_f4, m_f5) == HeaderFault::None;
    if (!ok)
        m_work.result = Result::SyntaxError;
    m_dataPart = m_lineBuffer;
    return ok;
}

CommandFileParser::HeaderFault CommandFileParser::headerFault(const QByteArray& line)
{
    QByteArray rest = line;
    QByteArray cmd, seq, f3, f4, f5;
    return takeHeader(rest, cmd, seq, f3, f4, f5);
}

bool CommandFileParser::parseCommand()
{
    // A full array takes nothing more, also when called again after it filled up.
    if (!hasRecords() || m_count >= capacity())
        return false;
    m_work = CommandRecord();
    if (!parseLine()) {
        // A broken header ends the file where it stands, answered, instead of leaving
        // the lines after it to run without it.
        if (m_work.result != Result::SyntaxError || isBlankLine(m_work.line))
            return true;
        m_work.command = RecordCode::BrokenHeader;
        m_records.append(m_work);
        ++m_count;
        return m_count < capacity();
    }

    const char key = m_cmd.isEmpty() ? '\0' : m_cmd.back();
    const CommandHandlers::Key* handler = CommandHandlers::forLetter(key);
    if (!handler)
        handler = CommandHandlers::forNumber(CommandHandlers::toInt(m_cmd));
    if (handler) {
        // A record refused for its limits leaves no value behind for the executor, nor
        // an operator for later files.
        const ReceiptOpening opening = m_opening;
        const QByteArray customerLines = m_customerLines;
        const OperatorOverride override = m_override;
        HandlerContext context(*this, m_work, m_lineBuffer, m_cmd, m_options, m_override,
                               m_opening, m_customerLines);
        CommandHandlers::apply(*handler, context);
        if (!checkLimits()) {
            m_opening = opening;
            m_customerLines = customerLines;
            m_override = override;
        }
        ++m_validLines;
    } else {
        m_work.result = Result::UnknownCommand;
    }

    m_records.append(m_work);
    ++m_count;
    return m_count < capacity();
}

bool CommandFileParser::checkLimits()
{
    if (m_work.result != Result::Ok)
        return true;
    // The fields the handler took: handlers only take from the front of the DATA part.
    const QByteArray taken = m_dataPart.left(m_dataPart.size() - m_lineBuffer.size());
    if (RecordLimits::hasFramingByte(taken) ||
        !RecordLimits::fitsFrames(m_work, m_opening, m_customerLines,
                                  m_options.deviceModifier == onlineVariant)) {
        fail(Result::ValueOutOfRange);
        return false;
    }
    // A percentage travels joined to the sale before it: that sale must carry both.
    if (m_work.command == RecordCode::Percentage && m_count > 0) {
        CommandRecord& sale = m_records[m_count - 1];
        if (sale.result == Result::Ok && RecordCode::isSale(sale.command) &&
            !RecordLimits::fitsJoined(sale, m_work)) {
            sale.result = Result::ValueOutOfRange;
            sale.data.clear();
        }
    }
    return true;
}

bool CommandFileParser::takeField(QByteArray& source, QByteArray& destination, char separator)
{
    const qsizetype at = source.indexOf(separator);
    if (at < 0)
        return false;
    destination = source.left(at);
    source.remove(0, at + 1);
    return true;
}

bool CommandFileParser::isAllChar(const QByteArray& bytes, char c)
{
    for (char b : bytes) {
        if (b != c)
            return false;
    }
    return true;
}

QByteArray CommandFileParser::commaToPoint(const QByteArray& field)
{
    QByteArray copy = field;
    copy.replace(',', '.');
    return copy;
}

QByteArray CommandFileParser::taxGroupChar(const QByteArray& field)
{
    bool isNumber = false;
    const int group = field.toInt(&isNumber);
    if (!isNumber)
        return field;
    constexpr int groupCount = 8;
    if (group < 1 || group > groupCount)
        return QByteArray("#");
    return QByteArray(1, char(0xC0 + group - 1));
}

void CommandFileParser::makeRecords(int capacity)
{
    // Records are stored as lines yield them: lines that give none (empty lines,
    // comments, broken headers) cost nothing.
    m_capacity = capacity > 0 ? capacity : 0;
    m_records = QList<CommandRecord>();
    m_count = 0;
}

void CommandFileParser::resetReceiptOpening()
{
    m_opening = ReceiptOpening();
    m_customerLines.clear();
}

void CommandFileParser::fail(Result::Code result)
{
    m_work.result = result;
    m_work.data.clear();
}
