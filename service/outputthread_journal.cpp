// The output thread's side of the run journal: recovery of interrupted runs, and what a
// disposal tells the journal.
#include "codecs/textencoding.h"
#include "commandfile/recordcode.h"
#include "device/devicelink.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"
#include "files/answerfile.h"
#include "service/outputthread.h"
#include "service/receiptrecovery.h"
#include "service/servicehost.h"
#include "settings/appsettings.h"
#include "settings/logfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("OutputThread", text);
}

} // namespace

void OutputThread::reportFileProblem(const QString& text)
{
    m_session.reportProblem(text);
}

OutputThread::Recovery OutputThread::recoverInterruptedRun(const RunJournal::Run& run)
{
    qint64 last = -1;
    QByteArray status;
    if (m_session.readLastReceiptNumber(&last, &status) != Result::Ok)
        return Recovery::LeaveForLater;
    const bool open = StatusBit::isSet(status, StatusBit::FiscalReceiptOpen);
    // What is sent now belongs to the interrupted run: a void of its receipt is recorded
    // on it, so that an interruption of this recovery is not taken for a closing later.
    m_journal->resume(run.id);

    bool registered = run.state == RunJournal::ReceiptClosed;
    if (run.state != RunJournal::ReceiptClosed && open) {
        // The service's own receipt, cut off by the interruption: nobody is asked.
        const int voided = sendCommand(DeviceCommand::VoidFiscalReceipt, QByteArray());
        writeToLogFile(
            translated(
                QT_TRANSLATE_NOOP(
                    "OutputThread",
                    "Voided the receipt that the interrupted run of %1 left open (result %2)"))
                .arg(m_commandFile)
                .arg(voided));
        if (voided != Result::Ok)
            return Recovery::LeaveForLater;
    } else if ((run.state == RunJournal::ReceiptClosing ||
                run.state == RunJournal::ReceiptOpening) &&
               (run.receiptBefore < 0 || last < 0)) {
        // No receipt is open, and without the receipt numbers nothing tells whether the
        // receipt was closed (registered) or never opened or voided at the device.
        completeFromJournal(run, false, Result::ReceiptUnknown);
        return Recovery::Completed;
    } else if (run.state == RunJournal::ReceiptClosing || run.state == RunJournal::ReceiptOpening) {
        // The closing went out and no receipt is open: the device carried it out. Closed
        // without a closing of ours (a device that closes on its total): the number tells.
        const bool numbered = run.receiptBefore >= 0 && last > run.receiptBefore;
        registered = run.state == RunJournal::ReceiptClosing || numbered;
        // A voided receipt takes a number as well: one voided at the device while the
        // service was down is not registered, whatever state the run had reached.
        if (registered && numbered && last == run.receiptBefore + 1) {
            bool voidedAtDevice = false;
            if (readReceiptVoided(last, &voidedAtDevice) != Result::Ok)
                return Recovery::LeaveForLater;
            registered = !voidedAtDevice;
        }
    }
    if (registered || run.closings > 0) {
        completeFromJournal(run, registered);
        return Recovery::Completed;
    }
    abandonRun(run);
    return Recovery::RunAgain;
}

// Whether receipt `number` was voided: its amount (116, asked for with the count of the
// receipts before it) is 0.
Result::Code OutputThread::readReceiptVoided(qint64 number, bool* voided)
{
    const Result::Code result =
        sendCommand(DeviceCommand::ReceiptAmount, QByteArray::number(number - 1));
    double amount = 0;
    if (result != Result::Ok)
        return result;
    if (!receiptAmountFromAnswer(lastAnswer(), &amount))
        return Result::ParseError;
    *voided = amount == 0;
    return Result::Ok;
}

// Writes the answer of an interrupted run whose receipt is registered from what the
// journal holds, and disposes of the file: nothing of it is sent again. With `allLines`
// clear only the lines up to its last closed receipt count. `unsettled`, when not 0, is
// the result of a last line after all the lines answered, for a receipt whose fate is
// not known.
void OutputThread::completeFromJournal(const RunJournal::Run& run, bool allLines,
                                       Result::Code unsettled)
{
    QList<RunJournal::Line> lines = run.lines;
    // Every line the device answered goes with an unsettled receipt: the last line says
    // what is not known of them.
    if (!allLines && unsettled == Result::Ok) {
        int keep = qMin(run.linesAtClose, int(lines.size()));
        // The total's own line is written right after the closing it caused.
        if (keep < lines.size() && lines.at(keep).source.startsWith("T,"))
            ++keep;
        lines = lines.mid(0, keep);
    }
    const QString path =
        run.answerPath.isEmpty()
            ? AnswerFile::answerPath(m_commandFile, m_settings, QDateTime::currentDateTime())
            : run.answerPath;
    m_answerFile->prepareAnswerFileAt(path);
    int okLines = 0;
    for (const RunJournal::Line& line : lines) {
        if (!m_answerFile->writeRawLine(line.answer)) {
            if (m_lostLines.isEmpty())
                m_lostError = m_answerFile->writeError();
            m_lostLines.append(line.answer);
        }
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
                if (records.at(i).command == RecordCode::Total &&
                    records.at(i).deviceCommand == DeviceCommand::Total)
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
                    appendAnswerLine(total, lastStatus());
                    if (m_queued)
                        m_queuedResults.append(Result::Ok);
                }
            }
        }
    }
    if (unsettled != Result::Ok) {
        CommandRecord record;
        record.line = QByteArray(FailureLine) + '\n';
        record.result = unsettled;
        record.answer = TextEncoding::toDevice(link().resultText(quint16(unsettled), false));
        appendAnswerLine(record, lastStatus());
        if (m_queued)
            m_queuedResults.append(unsettled);
    }
    if (unsettled != Result::Ok)
        writeToLogFile(
            translated(
                QT_TRANSLATE_NOOP(
                    "OutputThread",
                    "The interrupted run of %1 left no open receipt, and the device cannot tell "
                    "whether its receipt was registered: its answer %2 says so and nothing was "
                    "sent again; check the device's last receipt"))
                .arg(m_commandFile, path));
    else
        writeToLogFile(
            translated(QT_TRANSLATE_NOOP(
                           "OutputThread",
                           "The interrupted run of %1 had its receipt registered: its answer "
                           "%2 was completed from the run journal and nothing was sent again"))
                .arg(m_commandFile, path));
    // The recovery resumed the run before it began: publishing finishes it.
    publishAndDispose(true);
}

void OutputThread::abandonRun(const RunJournal::Run& run)
{
    m_journal->setState(run.id, RunJournal::Abandoned);
    // Its partial answer is replaced by the answer of the new run. A fixed answer name
    // is shared by every file and may hold another file's answer by now: it is left to
    // be overwritten.
    if (!run.answerPath.isEmpty() && m_settings.AnswFileOpts != 0) {
        QFile::remove(run.answerPath);
        QFile::remove(AnswerFile::tempTwin(run.answerPath));
    }
    writeToLogFile(translated(QT_TRANSLATE_NOOP(
                                  "OutputThread",
                                  "The interrupted run of %1 had no receipt registered: the file "
                                  "runs again from the start"))
                       .arg(m_commandFile));
}

// The device went away inside a receipt of the run (or, `forPaper`, it cannot void that
// receipt without paper): what becomes of the receipt is settled only when the device
// answers (or has paper) again. The run stays in the journal as far as it got, as after
// a kill, and the file stays with it; its recovery then voids the receipt and runs the
// file again, or completes the answer of a registered receipt. Nothing else runs before
// it.
void OutputThread::leaveForRecovery(bool forPaper)
{
    const QString text =
        forPaper
            ? translated(QT_TRANSLATE_NOOP("OutputThread",
                                           "Without paper the receipt of %1 could not be voided: "
                                           "the file stays and is finished from the run journal "
                                           "when paper is loaded"))
            : translated(QT_TRANSLATE_NOOP("OutputThread",
                                           "The device was removed during a receipt of %1: the "
                                           "file stays and is finished from the run journal "
                                           "when the device is back"));
    reportFileProblem(text.arg(m_commandFile));
    m_journal->end();
    m_runResult = forPaper ? Result::PaperOut : Result::PortRemoved;
    m_interruptedLeft = true;
}

// After a disposal: the journal learns that the file went; a file that is still there
// is left alone from now on (a finished run's entry also keeps it from running again).
void OutputThread::finishDisposal(bool ran, const QString& whyKept)
{
    const bool gone = m_files.afterDisposal(m_commandFile, ran, whyKept);
    if (m_journal && m_journal->active()) {
        if (gone)
            m_journal->disposed();
        else
            m_journal->end();
    }
}
