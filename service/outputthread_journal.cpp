// The output thread's side of the run journal: recovery of interrupted runs, and the
// checks that keep a file from running when it could not be finished.
#include "device/devicelink.h"
#include "device/resultcode.h"
#include "service/answerfile.h"
#include "service/disposalcheck.h"
#include "service/outputthread.h"
#include "service/servicehost.h"
#include "settings/appsettings.h"
#include "settings/logfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <dirent.h>

namespace {

constexpr int ReadReceiptCommand = 119;
constexpr int VoidReceiptCommand = 130;
constexpr int TotalCommand = 53;
constexpr int MoveToDirectory = 1;

QString translated(const char* text)
{
    return QCoreApplication::translate("OutputThread", text);
}

QPair<qint64, qint64> sizeAndTime(const QString& path)
{
    const QFileInfo info(path);
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

} // namespace

bool OutputThread::leftAlone(const QString& path) const
{
    const auto it = m_leftAlone.constFind(path);
    return it != m_leftAlone.constEnd() && it.value() == sizeAndTime(path);
}

void OutputThread::leaveAlone(const QString& path, const QString& reason)
{
    m_leftAlone.insert(path, sizeAndTime(path));
    reportFileProblem(translated("Command file %1 is not run: %2.").arg(path, reason));
}

QString OutputThread::whyNotRunnable() const
{
    const AppSettings& settings = AppSettings::instance();
    if (m_queued)
        return DisposalCheck::whyNotWritable(settings.AnswTempFile
                                                 ? AnswerFile::tempTwin(m_queued->answerPath)
                                                 : m_queued->answerPath);
    if (!settings.WaitAppCall) {
        const QString moveFolder =
            settings.ExecFileOpts == MoveToDirectory ? settings.ExecMoveDir : QString();
        const QString reason = DisposalCheck::whyNotDisposable(m_commandFile, moveFolder);
        if (!reason.isEmpty())
            return reason;
    }
    const QString answer =
        AnswerFile::answerPath(m_commandFile, settings, QDateTime::currentDateTime());
    return DisposalCheck::whyNotWritable(settings.AnswTempFile ? AnswerFile::tempTwin(answer)
                                                               : answer);
}

void OutputThread::reportFileProblem(const QString& text)
{
    m_host.showTrayMessage(text, TrayIcon::Warning, 600);
    if (!m_host.logsTrayMessages())
        writeToLogFile(text);
}

void OutputThread::sayOnce(const QString& key, const QString& text)
{
    if (m_said.contains(key))
        return;
    m_said.insert(key);
    reportFileProblem(text);
}

// Names in the listed folder that the file name encoding cannot carry: the listing
// cannot open them, so the operator hears of each once.
void OutputThread::checkListedNames(const QString& folder, const QString& filter)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    const QRegularExpression pattern = QRegularExpression::fromWildcard(filter);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        const QString decoded = QFile::decodeName(name);
        if (QFile::encodeName(decoded) == name || !pattern.match(decoded).hasMatch())
            continue;
        sayOnce(QStringLiteral("name:") + QString::fromLatin1(name.toHex()),
                translated("Command file %1 in %2 is not run: its name is not valid in the "
                           "system's encoding.")
                    .arg(QString::fromLatin1(name.toPercentEncoding("/.-_ ")), folder));
    }
    ::closedir(dir);
}

// The device's last receipt number (0 when it has none) and the status of that read.
int OutputThread::readLastReceiptNumber(qint64* number, QByteArray* status)
{
    DeviceLink& serial = link();
    const int result = serial.execute(ReadReceiptCommand, QByteArray());
    if (result != Result::CommError) {
        m_lastAnswer = serial.answerData();
        m_lastStatus = serial.statusBytes();
    }
    if (status)
        *status = serial.statusBytes();
    const QByteArray answer = serial.answerData();
    if (result == Result::NotPassed && answer.startsWith('F')) {
        *number = 0;
        return Result::Ok;
    }
    if (result != Result::Ok)
        return result;
    int end = 1;
    while (end < answer.size() && answer.at(end) >= '0' && answer.at(end) <= '9')
        ++end;
    bool ok = false;
    *number = answer.mid(1, end - 1).toLongLong(&ok);
    return ok ? Result::Ok : Result::ParseError;
}

int OutputThread::noteReceiptOpening()
{
    qint64 number = -1;
    QByteArray status;
    const int result = readLastReceiptNumber(&number, &status);
    if (result != Result::Ok)
        return result;
    m_journal->receiptOpening(number);
    // A receipt open now is this run's only when an earlier sending of this same opening
    // found none: the answer to that sending was lost after the device carried it out.
    if (!(status.size() > 2 && (quint8(status.at(2)) & 0x08) != 0))
        m_receiptOpenedByRun = true;
    return result;
}

OutputThread::Recovery OutputThread::recoverInterruptedRun(const RunJournal::Run& run)
{
    qint64 last = -1;
    QByteArray status;
    if (readLastReceiptNumber(&last, &status) != Result::Ok)
        return Recovery::LeaveForLater;
    const bool open = status.size() > 2 && (quint8(status.at(2)) & 0x08) != 0;

    bool registered = run.state == RunJournal::ReceiptClosed;
    if (run.state != RunJournal::ReceiptClosed && open) {
        // The service's own receipt, cut off by the interruption: nobody is asked.
        const int voided = sendCommand(VoidReceiptCommand, QByteArray());
        writeToLogFile(
            translated("Voided the receipt that the interrupted run of %1 left open (result %2)")
                .arg(m_commandFile)
                .arg(voided));
        if (voided != Result::Ok)
            return Recovery::LeaveForLater;
    } else if (run.state == RunJournal::ReceiptClosing) {
        // The closing went out and no receipt is open: the device carried it out.
        registered = true;
    } else if (run.state == RunJournal::ReceiptOpening) {
        // Closed without a closing of ours (a device that closes on its total): the
        // number tells.
        registered = run.receiptBefore >= 0 && last > run.receiptBefore;
    }
    if (registered || run.closings > 0) {
        completeFromJournal(run, registered);
        return Recovery::Completed;
    }
    abandonRun(run);
    return Recovery::RunAgain;
}

// Writes the answer of an interrupted run whose receipt is registered from what the
// journal holds, and disposes of the file: nothing of it is sent again. With `allLines`
// clear only the lines up to its last closed receipt count.
void OutputThread::completeFromJournal(const RunJournal::Run& run, bool allLines)
{
    QList<RunJournal::Line> lines = run.lines;
    if (!allLines) {
        int keep = qMin(run.linesAtClose, int(lines.size()));
        // The total's own line is written right after the closing it caused.
        if (keep < lines.size() && lines.at(keep).source.startsWith("T,"))
            ++keep;
        lines = lines.mid(0, keep);
    }
    const QString path = run.answerPath.isEmpty()
                             ? AnswerFile::answerPath(m_commandFile, AppSettings::instance(),
                                                      QDateTime::currentDateTime())
                             : run.answerPath;
    m_answerFile->prepareAnswerFileAt(path);
    int okLines = 0;
    for (const RunJournal::Line& line : lines) {
        m_answerFile->writeRawLine(line.answer);
        if (m_queued)
            m_queuedResults.append(line.result);
        if (line.result == Result::Ok)
            ++okLines;
    }

    if (allLines) {
        // The closing came after the total was sent and before its line was written
        // when the journal has fewer lines of that total than the file up to it.
        QFile file(m_commandFile);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            m_parser.setDeviceParameters(
                QList<quint32>(m_identity.parameters.begin(), m_identity.parameters.end()));
            m_parser.parseFile(&file);
            const QList<CommandRecord>& records = m_parser.records();
            int lastTotal = -1;
            for (int i = 0; i < m_parser.count() && i < records.size(); ++i) {
                if (records.at(i).command == 'T' && records.at(i).deviceCommand == TotalCommand)
                    lastTotal = i;
            }
            if (lastTotal >= 0) {
                const QByteArray source = records.at(lastTotal).line;
                int inFile = 0;
                for (int i = 0; i <= lastTotal; ++i)
                    inFile += records.at(i).line == source ? 1 : 0;
                int answered = 0;
                for (const RunJournal::Line& line : lines)
                    answered += line.source == source ? 1 : 0;
                if (answered < inFile) {
                    CommandRecord total = records.at(lastTotal);
                    total.result = Result::Ok;
                    total.answer.clear();
                    m_answerFile->setLineDigit(quint8(okLines % 10));
                    m_answerFile->writeAnswerLine(total);
                    if (m_queued)
                        m_queuedResults.append(Result::Ok);
                }
            }
        }
    }
    m_answerFile->publishAnswerFile();
    m_journal->resume(run.id);
    m_journal->answerPublished();
    writeToLogFile(translated("The interrupted run of %1 had its receipt registered: its answer "
                              "%2 was completed from the run journal and nothing was sent again")
                       .arg(m_commandFile, path));
    disposeCommandFile();
    finishDisposal(true);
}

void OutputThread::abandonRun(const RunJournal::Run& run)
{
    m_journal->setState(run.id, RunJournal::Abandoned);
    // Its partial answer is replaced by the answer of the new run. A fixed answer name
    // is shared by every file and may hold another file's answer by now: it is left to
    // be overwritten.
    if (!run.answerPath.isEmpty() && AppSettings::instance().AnswFileOpts != 0) {
        QFile::remove(run.answerPath);
        QFile::remove(AnswerFile::tempTwin(run.answerPath));
    }
    writeToLogFile(translated("The interrupted run of %1 had no receipt registered: the file "
                              "runs again from the start")
                       .arg(m_commandFile));
}

// After a disposal: the journal learns that the file went; a file that is still there
// is left alone from now on (a finished run's entry also keeps it from running again).
void OutputThread::finishDisposal(bool ran)
{
    const bool gone = AppSettings::instance().WaitAppCall || !QFileInfo::exists(m_commandFile);
    if (m_journal && m_journal->active()) {
        if (gone)
            m_journal->disposed();
        else
            m_journal->end();
    }
    if (gone)
        return;
    m_leftAlone.insert(m_commandFile, sizeAndTime(m_commandFile));
    reportFileProblem(
        ran ? translated("Command file %1 was run and answered but could not be removed; it is "
                         "not run again.")
                  .arg(m_commandFile)
            : translated("Command file %1 was answered but could not be removed; it is left "
                         "alone.")
                  .arg(m_commandFile));
}
