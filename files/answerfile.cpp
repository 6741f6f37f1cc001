#include "files/answerfile.h"

#include "codecs/textencoding.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"
#include "files/pathsplit.h"
#include "settings/appsettings.h"
#include "settings/settingskeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

// Status field of an answer line, per result code: Classical / Status Bytes form and
// Error Code form. Codes missing here get "__" and "10".
struct StatusCodeRow
{
    int result;
    const char* classical;
    const char* errorCode;
};

constexpr StatusCodeRow statusCodes[] = {
    {Result::Ok, "Ok", "00"},
    {Result::CommError, "Sd", "01"},
    {Result::UserBreak, "No", "12"},
    {Result::ParseError, "Er", "31"},
    {Result::ChecksumError, "Er", "32"},
    {Result::OperationFailed, "Er", "33"},
    {Result::NotPassed, "Er", "11"},
    {Result::InputError, "Er", "34"},
    {Result::InvalidMode, "Er", "35"},
    {Result::NoDepartment, "Er", "36"},
    {Result::ErrorSha1, "Er", "20"},
    {Result::NotResponding, "Er", "37"},
    {Result::FileIoError, "Er", "38"},
    {Result::JournalFileError, "Er", "21"},
    {Result::MaxSendCount, "Er", "39"},
    {Result::DeviceBusy, "Er", "40"},
    {Result::PortRemoved, "Sd", "41"},
    {Result::Reserved216, "Er", "42"},
    {Result::WrongCommand, "Er", "43"},
    {Result::WrongSequence, "Er", "44"},
    {Result::StatusBytesError, "Er", "45"},
    {Result::UnknownCommand, "Er", "02"},
    {Result::SyntaxError, "Er", "05"},
    {Result::CommandFileOpenError, "Er", "06"},
    {Result::ValueOutOfRange, "Er", "09"},
    {Result::ReceiptOpenFailed, "Er", "07"},
    {Result::UnknownDevice, "No", "04"},
    {Result::Reserved226, "Er", "08"},
    {Result::PortOpenFailed, "Sd", "03"},
    {Result::PaperOut, "Er", "13"},
    {Result::ApplicationError, "__", "46"},
    {Result::FailedToOpenBon, "Er", "10"},
    {Result::JournalPaperOut, "Er", "14"},
    {Result::NotResponding232, "Er", "47"},
    {Result::InvalidCommand, "Er", "48"},
    {Result::ReceiptUnknown, "Er", "49"},
};

constexpr int ErrorCodeAnswerType = 1;
constexpr int StatusBytesAnswerType = 2;

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Position after the last byte that is not a line end (0 for a line of line ends only).
int contentEnd(const QByteArray& line)
{
    int end = line.size();
    while (end > 0 && isLineEnd(line.at(end - 1)))
        --end;
    return end;
}

// The line as written before its fields are filled in: the record's own, or one made
// for a record the executor made itself.
QByteArray sourceLine(const CommandRecord& record)
{
    if (!record.line.isEmpty())
        return record.line;
    return QByteArray::number(record.deviceCommand) + ",1,______,_,__;" + record.data + ';';
}

QString translated(const char* text)
{
    return QCoreApplication::translate("OutputThread", text);
}

} // namespace

AnswerFile::AnswerFile(AnswerFileSink& sink, const QByteArray& serialNumber,
                       const AppSettings& settings)
    : m_sink(sink), m_serialNumber(serialNumber), m_settings(settings)
{
}

void AnswerFile::setLabelReporter(std::function<void(const QString&)> reporter)
{
    m_labelReporter = std::move(reporter);
}

QByteArray AnswerFile::statusCode(int result, int answerType)
{
    for (const StatusCodeRow& row : statusCodes) {
        if (row.result == result)
            return answerType == ErrorCodeAnswerType ? row.errorCode : row.classical;
    }
    return answerType == ErrorCodeAnswerType ? "10" : "__";
}

QString AnswerFile::stem(const QString& text)
{
    const QStringList sections = text.split(QLatin1Char('.'));
    if (sections.size() < 2)
        return QString();
    return sections.at(sections.size() - 2);
}

QString AnswerFile::baseName(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString AnswerFile::answerPath(const QString& commandFile, const AppSettings& settings,
                               const QDateTime& now)
{
    const PathSplit command = PathSplit::of(commandFile);
    const QString& commandFolder = command.folder;
    const QString& commandName = command.name;
    const bool folderMode = !settings.ExecFileNameParam;
    const QString stamp = now.toString(QStringLiteral("yyMMdd_hhmmss"));
    const QString folder = settings.AnswFileName.isEmpty() ? commandFolder : settings.AnswFileName;

    // Names keep the whole base name of the command file (x.c.txt and y.c.txt must not
    // share an answer), and only the name is cut, never the folder before it.
    switch (settings.AnswFileOpts) {
    case 0: {
        QString path = settings.AnswFileName.isEmpty()
                           ? QLatin1String(SettingsDefaults::AnswFileLeaf)
                           : settings.AnswFileName;
        if (folderMode) {
            const QString name = PathSplit::of(path).name;
            path = path.left(path.size() - name.size()) + baseName(name) + QStringLiteral(".rep");
        }
        if (!path.contains(QLatin1Char('/')) && !path.contains(QLatin1Char('\\')))
            path = commandFolder + QLatin1Char('/') + path;
        return path;
    }
    case 1:
        return folder + QLatin1Char('/') + stamp +
               (folderMode ? QStringLiteral(".rep") : QStringLiteral(".txt"));
    default:
        if (folderMode)
            return folder + QLatin1Char('/') + baseName(commandName) + QStringLiteral(".rep");
        return folder + QStringLiteral("/answer_") + baseName(commandName) + QLatin1Char('_') +
               stamp + QStringLiteral(".txt");
    }
}

QString AnswerFile::tempTwin(const QString& finalPath)
{
    const int s = finalPath.lastIndexOf(QLatin1Char('/'));
    if (s < 0)
        return finalPath;
    return finalPath.left(s) + QStringLiteral("/Temp") + finalPath.mid(s);
}

void AnswerFile::reportCreationError(const QString& trayText, const QString& labelText)
{
    m_sink.warnOperator(trayText, 600);
    if (m_labelReporter)
        m_labelReporter(labelText);
}

QString AnswerFile::uniqueAnswerPath(const QString& finalPath, const AppSettings& settings)
{
    const bool stamped =
        settings.AnswFileOpts == 1 || (settings.AnswFileOpts == 2 && settings.ExecFileNameParam);
    const auto taken = [&settings](const QString& path) {
        return QFileInfo::exists(path) || (settings.AnswTempFile && QFileInfo::exists(tempTwin(path)));
    };
    if (!stamped || !taken(finalPath))
        return finalPath;
    const PathSplit split = PathSplit::of(finalPath);
    const QString folder = finalPath.left(finalPath.size() - split.name.size());
    const QString base = baseName(split.name);
    const QString extension = split.name.mid(base.size());
    for (int suffix = 1;; ++suffix) {
        const QString path =
            folder + base + QLatin1Char('_') + QString::number(suffix) + extension;
        if (!taken(path))
            return path;
    }
}

void AnswerFile::prepareAnswerFile(const QString& commandFile)
{
    prepareAnswerFileAt(uniqueAnswerPath(
        answerPath(commandFile, m_settings, QDateTime::currentDateTime()), m_settings));
}

void AnswerFile::prepareAnswerFileAt(const QString& finalPath)
{
    m_lineDigit = 0;
    m_lastLine.clear();
    m_finalPath = finalPath;
    m_temp = m_settings.AnswTempFile;
    m_workingPath = m_temp ? tempTwin(m_finalPath) : m_finalPath;
    const QString& working = m_workingPath;

    const QString folder = PathSplit::of(working).folder;
    if (!folder.isEmpty() && !QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        reportCreationError(
            translated(QT_TRANSLATE_NOOP(
                "OutputThread",
                "Error: Can't create Temp folder for answer file. Please check path.")),
            translated(QT_TRANSLATE_NOOP(
                "OutputThread", "Can't create Temp folder for answer file. Please check path.")));

    QFile file(working);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        reportCreationError(
            translated(QT_TRANSLATE_NOOP("OutputThread",
                                         "Error: Can't create answer file. Please check path.")),
            translated(
                QT_TRANSLATE_NOOP("OutputThread", "Can't create answer file. Please check path.")));
}

QByteArray AnswerFile::diagnostics(int result, const QByteArray& status,
                                   const QByteArray& deviceErrorText, const QByteArray& said)
{
    QByteArray text;
    // A line that already ends with the result's text (a void that failed says why) does
    // not get it twice.
    const QByteArray resultText =
        result != Result::Ok
            ? TextEncoding::toDevice(m_sink.resultText(result))
            : QByteArray();
    if (!said.endsWith(resultText))
        text += resultText;

    QByteArray openError = TextEncoding::toDevice(m_sink.openError());
    if (!openError.isEmpty()) {
        openError.replace('\r', QByteArray()).replace('\n', QByteArray());
        // Two messages stay two: the result text and the cause after a dash.
        text += text.isEmpty() ? QByteArray(",") : QByteArray(" - ");
        text += openError;
    }

    if (!status.isEmpty())
        text += '[' + status.toHex().toUpper() + ']';
    return text + deviceErrorText;
}

int AnswerFile::deviceErrorCode(const CommandRecord& record, const QByteArray& status) const
{
    if (record.special || m_settings.AnswFileType != StatusBytesAnswerType)
        return 0;
    // Diagnostics go only into a line with more than one byte before its line end; filling
    // in the header never changes that, the answer data may.
    QByteArray line = sourceLine(record);
    line.insert(contentEnd(line), record.answer);
    if (contentEnd(line.mid(1)) == 0)
        return 0;
    return StatusBit::errorCode(status);
}

QByteArray AnswerFile::answerLine(const CommandRecord& record, const QByteArray& status,
                                  const QByteArray& deviceErrorText)
{
    if (record.special)
        return record.answer + '\n';

    QByteArray line = sourceLine(record);

    // The header CMD,SEQ,F3,F4,F5; is found by its separators, as the parser found it,
    // so that the fields of the DATA part are never taken for F4 or F5.
    const int first = line.indexOf(',');
    const int second = first < 0 ? -1 : line.indexOf(',', first + 1);
    int third = second < 0 ? -1 : line.indexOf(',', second + 1);
    if (third >= 0) {
        const QByteArray& serial = m_serialNumber;
        const QByteArray serialField = serial.size() == 8 ? serial.right(6) : "------";
        line.replace(second + 1, third - second - 1, serialField);
        third = second + 1 + int(serialField.size());
    }
    const int fourth = third < 0 ? -1 : line.indexOf(',', third + 1);
    const int semicolon = fourth < 0 ? -1 : line.indexOf(';', fourth + 1);
    const bool f4Placeholder = fourth >= 0 && line.mid(third + 1, fourth - third - 1) == "_";
    const bool f5Placeholder =
        semicolon >= 0 && line.mid(fourth + 1, semicolon - fourth - 1) == "__";

    if (record.result == Result::Ok) {
        m_lineDigit = (m_lineDigit + 1) % 10;
        if (f4Placeholder)
            line[third + 1] = char('0' + m_lineDigit);
    }

    const int answerType = m_settings.AnswFileType;
    if (f5Placeholder)
        line.replace(fourth + 1, 2, statusCode(record.result, answerType));

    int end = contentEnd(line);
    if (!record.answer.isEmpty()) {
        line.insert(end, record.answer);
        end += record.answer.size();
    }

    if (answerType == StatusBytesAnswerType && contentEnd(line.mid(1)) > 0)
        line.insert(end, diagnostics(record.result, status, deviceErrorText, line.left(end)));
    return line;
}

bool AnswerFile::writeAnswerLine(const CommandRecord& record, const QByteArray& status,
                                 const QByteArray& deviceErrorText)
{
    // Made whether or not it can be written: the run journal keeps it for a later answer.
    m_lastLine = answerLine(record, status, deviceErrorText);
    return writeRawLine(m_lastLine);
}

bool AnswerFile::writeRawLine(const QByteArray& line)
{
    m_writeError.clear();
    QFile file(m_workingPath);
    if (m_workingPath.isEmpty()) {
        m_writeError = QStringLiteral("no answer file");
        return false;
    }
    // A full disk or a file made read-only shows at the write or at the flush.
    if (!file.open(QIODevice::Append | QIODevice::Text) || file.write(line) != line.size() ||
        !file.flush()) {
        m_writeError = file.errorString();
        return false;
    }
    return true;
}

void AnswerFile::publishAnswerFile()
{
    if (!m_temp || m_finalPath.isEmpty())
        return;
    const QString& temp = m_workingPath;
    if (!QFileInfo(temp).isFile())
        return;
    // rename replaces the final file in one step, so a host never sees it half copied.
    if (std::rename(QFile::encodeName(temp).constData(),
                    QFile::encodeName(m_finalPath).constData()) == 0)
        return;
    QFile::remove(m_finalPath);
    if (QFile::copy(temp, m_finalPath))
        QFile::remove(temp);
}
