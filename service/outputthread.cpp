#include "service/outputthread.h"

#include "codecs/textencoding.h"
#include "device/devicelink.h"
#include "protocol/resultcode.h"
#include "files/answerfile.h"
#include "files/folderwatch.h"
#include "service/deviceerrortext.h"
#include "service/executor.h"
#include "service/servicehost.h"
#include "service/servicemetrics.h"
#include "settings/appsettings.h"
#include "settings/settingssource.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int SliceMs = 100;
// The shortest scan interval, whatever ScanTime says.
constexpr int MinScanMs = 100;
// While the folder's events are trusted: a scan now and then all the same, and a fresh
// watch with it (the folder may have been replaced, or a share mounted over it).
constexpr int SafetyScanMs = 60000;
// The tray icon's sign of life.
constexpr int HeartbeatMs = 2000;

} // namespace

OutputThread::OutputThread(ServiceHost& host, const SettingsSource& settings, QObject* parent)
    : QThread(parent), m_host(host), m_source(settings), m_settings(*settings.snapshot()),
      m_files(m_settings), m_session(host, m_settings),
      m_answerFile(std::make_unique<AnswerFile>(m_answerSink, m_identity.serialNumber, m_settings)),
      m_parser(parserOptions(m_settings))
{
    m_answerFile->setLabelReporter([this](const QString& text) { emit answerFileMessage(text); });
    m_files.setReporter([this](const QString& text) { reportFileProblem(text); });
    m_session.setStopFlag(&stopFlag);
    m_session.setOperatorQuestion(
        [this](OperatorQuestion::Question question) { return stopAndWait(question); });
    m_session.setPaperWaitHook([this](bool waiting) { Q_EMIT paperWaitChanged(waiting); });
    m_session.setReceiptSeenHook([this](bool open) { Q_EMIT fiscalReceiptSeen(open); });
    // Only a journal already open follows the receipts: sending never opens one.
    m_session.setJournal([this]() { return m_journal.get(); });
    m_session.setWorkWaiting([this]() { return workWaiting(); });
}

OutputThread::~OutputThread()
{
    setRunQueue(nullptr);
    requestStop();
    wait();
}

// ---- Host side ----

void OutputThread::requestStop()
{
    stopFlag.store(true);
    m_wake.wake();
}

bool OutputThread::stopRequested() const
{
    return stopFlag.load();
}

void OutputThread::setPaused(bool paused)
{
    if (!paused)
        pausedIdle.store(false);
    pauseFlag.store(paused);
    m_wake.wake();
}

bool OutputThread::isPaused() const
{
    return pauseFlag.load();
}

bool OutputThread::isPausedAndIdle() const
{
    return pauseFlag.load() && (pausedIdle.load() || !isRunning());
}

void OutputThread::postRequest(int command, const QByteArray& data)
{
    requestResultValue.store(0, std::memory_order_relaxed);
    requestData = data;
    requestCommand.store(command, std::memory_order_release);
    m_wake.wake();
}

bool OutputThread::requestPending() const
{
    return requestCommand.load(std::memory_order_acquire) != 0;
}

int OutputThread::requestResult() const
{
    return requestResultValue.load(std::memory_order_acquire);
}

void OutputThread::watchIdentity(QObject* context, IdentityHandler handler)
{
    connect(this, &OutputThread::identityChanged, context, std::move(handler));
}

void OutputThread::watchCommandFiles(QObject* context, FileDoneHandler handler)
{
    connect(this, &OutputThread::commandFileDone, context, std::move(handler));
}

void OutputThread::answerOperatorQuestion(int value)
{
    resumeValue.store(value);
}

void OutputThread::takeSettings()
{
    m_settings = *m_source.snapshot();
    m_parser.setOptions(parserOptions(m_settings));
}

Result::Code OutputThread::identifyDevice()
{
    bool serialChanged = false;
    const QByteArray vatBefore = m_identity.vatNumber;
    const Result::Code result =
        DeviceIdentification(m_session, m_identity).identifyDevice(&serialChanged);
    if (serialChanged || m_identity.vatNumber != vatBefore)
        emit identityChanged(m_identity.serialNumber, m_identity.fmNumber, m_identity.vatNumber);
    return result;
}

Result::Code OutputThread::readDeviceParameters()
{
    return DeviceIdentification(m_session, m_identity).readDeviceParameters();
}

QString OutputThread::answerFileName() const
{
    return m_answerFile->fileName();
}

// ---- RunChannel ----

void OutputThread::setMetrics(ServiceMetrics* metrics)
{
    // Paper counts as out for as long as the thread says it waits for paper.
    connect(
        this, &OutputThread::paperWaitChanged, this,
        [metrics](bool waiting) { metrics->setPaperWait(waiting); }, Qt::DirectConnection);
    m_session.setMetrics(metrics);
}

void OutputThread::setAliveHook(std::function<void()> hook, int intervalMs)
{
    m_alive = hook;
    m_aliveMs = intervalMs;
    m_session.setAliveHook(std::move(hook));
}

void OutputThread::countRecovery(const char* outcome)
{
    if (ServiceMetrics* metrics = m_session.metrics())
        metrics->countRecovery(outcome);
}

OperatorQuestion::Choice OutputThread::stopAndWait(OperatorQuestion::Question question)
{
    resumeValue.store(0);
    emit operatorQuestionAsked(question);
    while (resumeValue.load() == 0) {
        QCoreApplication::processEvents();
        if (stopFlag.load()) {
            resumeValue.store(OperatorQuestion::Stopped);
            break;
        }
        QThread::msleep(1);
    }
    return OperatorQuestion::Choice(resumeValue.load());
}

void OutputThread::writeAnswerLine(const CommandRecord& record)
{
    writeAnswerLine(record, lastStatus());
}

void OutputThread::writeAnswerLine(const CommandRecord& record, const QByteArray& status)
{
    if (ServiceMetrics* metrics = m_session.metrics())
        metrics->countRecord();
    appendAnswerLine(record, status);
    if (m_queued)
        m_queuedResults.append(record.result);
    if (m_journal && m_journal->active())
        m_journal->line(record.result, record.line, m_answerFile->lastLine());
}

// `status` is taken by value: the explanation of its error code replaces the last status.
void OutputThread::appendAnswerLine(const CommandRecord& record, QByteArray status)
{
    const int errorCode = m_answerFile->deviceErrorCode(record, status);
    const QByteArray errorText =
        errorCode != 0 ? readDeviceErrorText(*this, errorCode) : QByteArray();
    if (!m_answerFile->writeAnswerLine(record, status, errorText)) {
        if (m_lostLines.isEmpty())
            m_lostError = m_answerFile->writeError();
        m_lostLines.append(m_answerFile->lastLine());
    }
}

void OutputThread::showTrayMessage(const QString& text, TrayIcon icon, int seconds)
{
    m_host.showTrayMessage(text, icon, seconds);
}

// ---- Polling loop ----

bool OutputThread::waitScanInterval()
{
    if (!pauseFlag.load() && watchCommandFolder(false))
        return !stopFlag.load();
    QDeadlineTimer scanDue(QDeadlineTimer::Forever);
    bool safety = false;
    if (!pauseFlag.load()) {
        safety = !timedScanNeeded();
        // Read before the run that takes them: a new interval holds from this wait on.
        const int scanTime = m_source.snapshot()->ScanTime;
        scanDue = safety ? m_safetyScan : QDeadlineTimer(std::max(scanTime, MinScanMs));
    }
    for (;;) {
        if (stopFlag.load())
            return false;
        const QDeadlineTimer next = std::min(scanDue, keepAlive());
        // A queued run, or a change of the folder, does not wait for the scan interval.
        if (!pauseFlag.load()) {
            RunQueue* queue = m_queue.load();
            if (std::exchange(m_folderChanged, false) || (queue && !queue->isEmpty()))
                return true;
        }
        if (scanDue.hasExpired()) {
            if (safety)
                watchCommandFolder(true);
            return true;
        }
        if (m_wake.sleep(next))
            return !stopFlag.load();
    }
}

bool OutputThread::watchCommandFolder(bool afresh)
{
    const QString folder = m_files.watchedFolder();
    if (!afresh && m_watch && folder == m_watchedFolder &&
        (folder.isEmpty() || m_watch->coverage() != FolderWatch::Coverage::None))
        return false;
    if (!m_watch) {
        m_watch = m_watchFactory ? m_watchFactory() : FolderWatch::createSystemWatch();
        connect(m_watch.get(), &FolderWatch::changed, m_watch.get(),
                [this]() { m_folderChanged = true; });
    }
    m_watchedFolder = folder;
    m_safetyScan.setRemainingTime(SafetyScanMs);
    return m_watch->watch(folder) != FolderWatch::Coverage::None;
}

bool OutputThread::timedScanNeeded() const
{
    // With WaitAppCall the call comes without an event; a held file is released without
    // one; a recovery left for later waits for the device.
    if (m_settings.WaitAppCall || m_heldByWriter || m_leftRun || !m_leftFile.isEmpty())
        return true;
    // Nothing to watch when no file is looked for.
    return !m_watchedFolder.isEmpty() &&
           (!m_watch || m_watch->coverage() != FolderWatch::Coverage::Complete);
}

QDeadlineTimer OutputThread::keepAlive()
{
    QDeadlineTimer next(QDeadlineTimer::Forever);
    if (m_alive && m_aliveMs > 0) {
        if (m_nextAlive.hasExpired()) {
            m_alive();
            m_nextAlive.setRemainingTime(m_aliveMs);
        }
        next = m_nextAlive;
    }
    static const QMetaMethod heartbeat = QMetaMethod::fromSignal(&OutputThread::changeTrayIcon);
    if (isSignalConnected(heartbeat)) {
        if (m_nextBeat.hasExpired()) {
            emit changeTrayIcon(TrayState::Idle);
            m_nextBeat.setRemainingTime(HeartbeatMs);
        }
        next = std::min(next, m_nextBeat);
    }
    return next;
}

bool OutputThread::appCallPending()
{
    if (!m_settings.WaitAppCall)
        return true;
    return m_host.takeCall();
}

void OutputThread::run()
{
    m_nextBeat.setRemainingTime(HeartbeatMs);
    for (;;) {
        // A paused worker sleeps holding no file, maybe until the host's next request.
        if (pauseFlag.load())
            pausedIdle.store(true);
        if (!waitScanInterval() || stopFlag.load())
            break;
        if (reopenRequested.exchange(false) && !pauseFlag.load())
            m_host.openDeviceLink();
        if (pauseFlag.load()) {
            pausedIdle.store(true);
            serveRequest();
            continue;
        }
        // Leave the idle state before looking at the flag again, so that a pause that
        // arrives now is either seen here or waits for this scan to end.
        pausedIdle.store(false);
        if (pauseFlag.load())
            continue;
        takeSettings();
        if (!appCallPending()) {
            if (runInterruptedRequests())
                runQueued();
            dropKeptLink();
            continue;
        }
        scanOnce();
        dropKeptLink();
    }
    // The journal's connection belongs to this thread.
    m_journal.reset();
    m_journalTried = false;
    // The watch belongs to this thread's event loop.
    m_watch.reset();
    pausedIdle.store(true);
}

void OutputThread::serveRequest()
{
    const int command = requestCommand.load(std::memory_order_acquire);
    if (command == 0)
        return;
    takeSettings();
    const int result = sendCommand(command, requestData);
    requestResultValue.store(result, std::memory_order_relaxed);
    requestCommand.store(0, std::memory_order_release);
}

void OutputThread::scanOnce()
{
    if (!retryLeftRecovery() || !runInterruptedRequests())
        return;
    takeSettings();
    if (m_settings.ExecFileName.isEmpty()) {
        m_files.sayOnce(QStringLiteral("empty name"),
                        QCoreApplication::translate("OutputThread",
                                                    "No command file is looked for: the setting "
                                                    "Files/ExecFileName is empty."));
        runQueued();
        return;
    }
    m_files.forget(QStringLiteral("empty name"));
    m_heldByWriter = false;
    QFileInfoList files = m_files.scan();
    // A file whose run was cut off goes first: a receipt it left open is the service's
    // own and is voided by its recovery, where any other file would take it for somebody
    // else's and fail. An empty listing leaves the journal unopened, so that an idle
    // service never loads the database.
    if (RunJournal* journal = files.isEmpty() ? nullptr : runJournal()) {
        journal->setOrigin(QStringLiteral("file"));
        const QSet<QString> interrupted = journal->unfinishedSources();
        if (!interrupted.isEmpty())
            std::stable_partition(files.begin(), files.end(), [&](const QFileInfo& file) {
                return interrupted.contains(file.absoluteFilePath());
            });
    }
    int waiting = int(files.size());
    for (const QFileInfo& file : files) {
        if (ServiceMetrics* metrics = m_session.metrics())
            metrics->setQueueDepth("files", waiting);
        --waiting;
        if (stopFlag.load())
            break;
        // The queued runs before this file leave the link open for it.
        m_filesAhead = waiting + 1;
        runQueued(file.lastModified().toMSecsSinceEpoch());
        if (m_leftRun) {
            m_filesAhead = 0;
            return;
        }
        m_filesAhead = waiting;
        processCommandFile(file.absoluteFilePath());
        // An interrupted run that could not be recovered yet may have left its receipt
        // open: nothing else runs before it, or it would take that receipt for somebody
        // else's.
        if (m_interruptedLeft) {
            m_leftFile = file.absoluteFilePath();
            m_filesAhead = 0;
            return;
        }
    }
    m_filesAhead = 0;
    if (ServiceMetrics* metrics = m_session.metrics())
        metrics->setQueueDepth("files", 0);
    runQueued();
}

bool OutputThread::retryLeftRecovery()
{
    if (m_leftRun) {
        const QueuedRun run = *m_leftRun;
        m_leftRun.reset();
        if (!runQueuedRun(run))
            return false;
    }
    if (!m_leftFile.isEmpty()) {
        const QString path = m_leftFile;
        m_leftFile.clear();
        processCommandFile(path);
        if (m_interruptedLeft) {
            m_leftFile = path;
            return false;
        }
    }
    return true;
}

bool OutputThread::runInterruptedRequests()
{
    RunQueue* queue = m_queue.load();
    RunJournal* journal = queue ? runJournal() : nullptr;
    if (!journal)
        return true;
    journal->setOrigin(QStringLiteral("http"));
    const QSet<QString> interrupted = journal->unfinishedSources();
    while (!interrupted.isEmpty() && !stopFlag.load() && !pauseFlag.load()) {
        const std::optional<QueuedRun> run = queue->takeFirstOf(interrupted);
        if (!run)
            break;
        if (!runQueuedRun(*run))
            return false;
    }
    return true;
}

void OutputThread::setRunQueue(RunQueue* queue)
{
    if (RunQueue* before = m_queue.exchange(queue))
        before->setArrivalHook({});
    if (queue) {
        queue->setArrivalHook([this]() { m_wake.wake(); });
        m_wake.wake();
    }
}

void OutputThread::runQueued(qint64 beforeMs)
{
    RunQueue* queue = m_queue.load();
    if (!queue || !retryLeftRecovery())
        return;
    while (!stopFlag.load() && !pauseFlag.load()) {
        const std::optional<QueuedRun> run = queue->takeArrivedBefore(beforeMs);
        if (!run || !runQueuedRun(*run))
            return;
    }
}

bool OutputThread::runQueuedRun(const QueuedRun& run)
{
    RunQueue* queue = m_queue.load();
    queue->reportStarted(run.id);
    QueuedRunOutcome outcome;
    outcome.id = run.id;
    if (run.command != 0) {
        takeSettings();
        runOperation(run, &outcome);
        queue->reportFinished(outcome);
        return true;
    }
    m_queued = &run;
    m_queuedResults.clear();
    m_queuedReceipt = -1;
    m_queuedTotal.reset();
    // Unchanged when the run never starts (its file is gone or cannot be answered).
    m_runResult = Result::CommandFileOpenError;
    processCommandFile(run.commandPath);
    m_queued = nullptr;
    if (m_interruptedLeft) {
        // Its answer is not known yet: the host hears of it when the recovery is done.
        m_leftRun = run;
        return false;
    }
    outcome.result = m_runResult;
    outcome.lineResults = m_queuedResults;
    outcome.status = lastStatus();
    outcome.receiptNumber = m_queuedReceipt;
    outcome.totalCents = m_queuedTotal;
    queue->reportFinished(outcome);
    return true;
}

// One device command of an operator's operation, on the link like a file's.
void OutputThread::runOperation(const QueuedRun& run, QueuedRunOutcome* outcome)
{
    m_session.clearLast();
    outcome->result = Result::PortOpenFailed;
    if (openLink()) {
        outcome->result = sendCommand(run.command, run.data);
        releaseLink();
    }
    outcome->answer = lastAnswer();
    outcome->status = lastStatus();
    if (!run.commandPath.isEmpty()) // a device read has none
        QFile::remove(run.commandPath);
}

void OutputThread::prepareAnswer()
{
    if (m_queued)
        m_answerFile->prepareAnswerFileAt(m_queued->answerPath);
    else
        m_answerFile->prepareAnswerFile(m_commandFile);
}

void OutputThread::processCommandFile(const QString& path)
{
    takeSettings();
    m_interruptedLeft = false;
    m_commandFile = path;
    if (!QFileInfo::exists(path))
        return;
    if (!m_files.isFileReleased(path)) {
        m_heldByWriter = true; // its release sends no event: looked at again after ScanTime
        return;
    }
    if (m_files.leftAlone(path))
        return;

    m_fileIdentity = FileIdentity::of(path);
    RunJournal* journal = m_fileIdentity.isValid() ? runJournal() : nullptr;
    if (journal)
        journal->setOrigin(m_queued ? QStringLiteral("http") : QStringLiteral("file"));
    std::optional<RunJournal::Run> interrupted;
    if (journal)
        interrupted = journal->unfinished(m_fileIdentity);
    if (interrupted && interrupted->state == RunJournal::Started) {
        // Nothing of it went into a receipt: it runs again from the start.
        abandonRun(*interrupted);
        interrupted.reset();
    }
    if (interrupted && interrupted->state == RunJournal::AnswerPublished) {
        // Run and answered before: only its disposal is missing.
        countRecovery("disposed");
        journal->resume(interrupted->id);
        finishDisposal(true, disposeCommandFile());
        return;
    }
    // Nothing is sent for a file that could not be disposed of or answered afterwards:
    // it would run again at every scan, or run without the host hearing of it.
    const QString reason =
        m_files.whyNotRunnable(path, m_queued ? m_queued->answerPath : QString());
    if (!reason.isEmpty()) {
        m_files.leaveAlone(path, reason);
        return;
    }

    emit commandFileStarted(QFileInfo(path).fileName());
    m_runResult = Result::Ok;
    // Status of an earlier file must not stand for this one in its answer.
    m_session.clearLast();
    m_lostLines.clear();
    m_lostError.clear();
    // A file that cannot be read costs the device nothing: answered before the link opens.
    if (!interrupted) {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            answerUnreadable(probe.errorString());
            emit commandFileDone(QFileInfo(path).fileName(), 0, m_runResult);
            return;
        }
    }
    const AppSettings& settings = m_settings;
    int lines = 0;
    const bool linkWasKept = m_linkKept;
    if (openLink()) {
        if (settings.ExecDelay > 0)
            QThread::msleep(settings.ExecDelay);
        Result::Code result = Result::Ok;
        // A job that follows the last one on a port kept open for it talks to the device
        // identified then: no removal came between them, or the link would be closed.
        if (!(linkWasKept && m_identifiedSinceOpen)) {
            result = identifyDevice();
            if (result == Result::PortRemoved && (settings.AlwaysOpenPort || linkWasKept)) {
                // The link kept open lost its device, which has come back: open it afresh
                // instead of answering the file with the loss.
                m_host.closeDeviceLink();
                result = m_host.openDeviceLink() ? identifyDevice() : Result::PortOpenFailed;
            }
            if (result == Result::Ok)
                result = readDeviceParameters();
            m_identifiedSinceOpen = result == Result::Ok;
        }
        if (result != Result::Ok)
            m_runResult = result;
        // A shut-down that came before the file started leaves it unanswered for the
        // next start: nothing of it has reached the device.
        const bool stoppedBeforeStart = result == Result::UserBreak && stopFlag.load();
        Recovery recovery = Recovery::RunAgain;
        if (interrupted && m_runResult == Result::Ok) {
            recovery = recoverInterruptedRun(*interrupted);
            countRecovery(recovery == Recovery::Completed  ? "completed"
                          : recovery == Recovery::RunAgain ? "run_again"
                                                           : "left_for_later");
        }
        if (interrupted && m_runResult != Result::Ok)
            recovery = Recovery::LeaveForLater; // its receipt may be registered: no failure answer
        m_interruptedLeft = recovery == Recovery::LeaveForLater;
        if (recovery == Recovery::RunAgain) {
            if (m_runResult == Result::Ok) {
                runCommandFile();
                if (m_runResult != Result::CommandFileOpenError)
                    lines = m_parser.count();
            } else if (!stoppedBeforeStart) {
                writeFailureAnswer();
            }
        }
    } else if (interrupted) {
        if (ServiceMetrics* metrics = m_session.metrics())
            metrics->setDeviceUp(false);
        m_runResult = Result::PortOpenFailed; // left for a later scan, see above
        m_interruptedLeft = true;
    } else {
        if (ServiceMetrics* metrics = m_session.metrics())
            metrics->setDeviceUp(false);
        m_runResult = Result::PortOpenFailed;
        writeFailureAnswer();
    }
    m_parser.releaseRecords();
    if (ServiceMetrics* metrics = m_session.metrics())
        metrics->countRun(m_runResult);
    releaseLink();
    emit commandFileDone(QFileInfo(path).fileName(), lines, m_runResult);
}

bool OutputThread::openLink()
{
    if (m_linkKept && link().isOpen())
        return true;
    m_linkKept = false;
    m_identifiedSinceOpen = false;
    return m_host.openDeviceLink();
}

void OutputThread::releaseLink()
{
    // Between two jobs that follow each other the port is not given back: another
    // program gets it once the queue is empty.
    m_linkKept = workWaiting() && link().isOpen() && !stopFlag.load() && !pauseFlag.load();
    if (!m_linkKept && !m_settings.AlwaysOpenPort)
        m_host.closeDeviceLink();
}

void OutputThread::dropKeptLink()
{
    if (!m_linkKept)
        return;
    m_linkKept = false;
    if (!m_settings.AlwaysOpenPort)
        m_host.closeDeviceLink();
}

bool OutputThread::workWaiting() const
{
    if (m_filesAhead > 0)
        return true;
    const RunQueue* queue = m_queue.load();
    return queue && !queue->isEmpty();
}

void OutputThread::writeFailureAnswer(const QString& reason, bool keepFile)
{
    prepareAnswer();
    CommandRecord failure;
    failure.line = FailureLine;
    failure.result = m_runResult;
    if (!reason.isEmpty())
        failure.answer = ' ' + TextEncoding::toDevice(reason);
    appendAnswerLine(failure, lastStatus());
    if (m_queued)
        m_queuedResults.append(m_runResult);
    if (keepFile && !answerLost()) {
        m_answerFile->publishAnswerFile();
        return;
    }
    publishAndDispose(false);
}

void OutputThread::answerUnreadable(const QString& why)
{
    m_runResult = Result::CommandFileOpenError;
    const QString reason =
        QCoreApplication::translate("OutputThread", "the command file cannot be read: %1").arg(why);
    writeFailureAnswer(reason, true);
    // Looked at again when it changes (its content, its time or its mode).
    m_files.leaveAlone(m_commandFile, reason);
}

void OutputThread::publishAndDispose(bool ran)
{
    if (answerLost()) {
        // The host cannot learn what happened: the file stays, and the run's unfinished
        // entry in the journal tells a later start what reached the device. A host that
        // hears of the run otherwise (HTTP) learns that its answer is not whole.
        if (m_runResult == Result::Ok)
            m_runResult = Result::FileIoError;
        reportLostLines();
        if (m_journal && m_journal->active())
            m_journal->end();
        m_files.markLeftAlone(m_commandFile);
        return;
    }
    const QString whyKept = m_files.copyToMoveFolder(m_commandFile, m_queued != nullptr);
    if (!whyKept.isEmpty())
        m_answerFile->writeRawLine(TextEncoding::toDevice(CommandFileQueue::notMovedText(whyKept)) +
                                   '\n');
    m_answerFile->publishAnswerFile();
    if (m_journal && m_journal->active())
        m_journal->answerPublished();
    if (whyKept.isEmpty())
        m_files.remove(m_commandFile, m_queued != nullptr);
    finishDisposal(ran, whyKept);
}

void OutputThread::reportLostLines()
{
    QStringList lines;
    for (const QByteArray& line : std::as_const(m_lostLines))
        lines.append(TextEncoding::fromDevice(line.trimmed()));
    const QString text =
        QCoreApplication::translate(
            "OutputThread", "The answer file %1 lacks %2 line(s) that could not be written (%3); "
                            "the run was stopped before its next command and the command file "
                            "%4 is kept. Lines missing: %5")
            .arg(QDir::toNativeSeparators(m_answerFile->workingPath()))
            .arg(m_lostLines.size())
            .arg(m_lostError, QDir::toNativeSeparators(m_commandFile),
                 lines.join(QStringLiteral(" | ")));
    reportFileProblem(text);
    // A window shows it as a balloon, which may go unseen; the headless host prints it.
    if (!m_host.logsTrayMessages()) {
        std::fprintf(stderr, "tillor: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    }
}

void OutputThread::runCommandFile()
{
    QFile file(m_commandFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        answerUnreadable(file.errorString());
        return;
    }
    m_session.beginRun();
    m_parser.setDeviceParameters(
        QList<quint32>(m_identity.parameters.begin(), m_identity.parameters.end()));
    m_parser.parseFile(&file);
    file.close();
    if (m_parser.fileTooLarge()) {
        // Never run: one failure line, and the file is disposed of like any answered one.
        showTrayMessage(
            QCoreApplication::translate(
                "OutputThread",
                "Error: command file %1 is larger than %2 bytes (Files/ExecFileMaxSize). "
                "It was answered with a failure and not run.")
                .arg(QDir::toNativeSeparators(m_commandFile))
                .arg(m_settings.ExecFileMaxSize),
            TrayIcon::Warning, 600);
        m_runResult = Result::ValueOutOfRange;
        writeFailureAnswer();
        return;
    }
    if (m_parser.validLines() == 0) {
        // Binary or header-less: not a command file. Answered as a whole, never with an
        // empty answer that a host cannot tell from one still to come.
        m_runResult = Result::ValueOutOfRange;
        writeFailureAnswer(QCoreApplication::translate(
            "OutputThread", "the file holds no command line (CMD,SEQ,______,_,__;DATA with a "
                            "known command)"));
        return;
    }
    prepareAnswer();
    RunJournal* journal = m_fileIdentity.isValid() ? runJournal() : nullptr;
    if (journal)
        journal->begin(m_fileIdentity, m_answerFile->fileName());
    const quint64 exchangesBefore = m_session.exchanges();
    Executor executor(*this, m_settings);
    executor.executeRecords(m_parser, m_runResult);
    if (m_queued)
        m_queuedTotal = executor.registeredTotal();
    if (stopFlag.load() && m_session.exchanges() == exchangesBefore) {
        // The shut-down came before any record reached the device: like a stop during
        // identification, the file stays unanswered for the next start.
        QFile::remove(m_answerFile->workingPath());
        m_runResult = Result::UserBreak;
        if (journal) {
            journal->setState(journal->currentId(), RunJournal::Abandoned);
            journal->end();
        }
        return;
    }
    // A receipt that a paper wait gave up on and that could not be voided for want of
    // paper either is settled by the recovery once paper is in, like a removed device's;
    // a request's as a file's, so that the host never hears of a sale still open.
    const bool paperLeftIt =
        m_session.paperGaveUp() && m_session.receiptUnsettled() && journal && journal->active();
    if (receiptLeftForRecovery() || paperLeftIt) {
        leaveForRecovery(paperLeftIt && !m_session.deviceLost());
        return;
    }

    if (m_parser.hasRecords() && m_runResult == Result::Ok) {
        if (fiscalReceiptOpen())
            closeFiscalReceipt();
        if (nonFiscalReceiptOpen())
            closeNonFiscalReceipt();
    }
    if (m_queued && m_queued->readReceiptNumber && m_runResult == Result::Ok) {
        const QByteArray status = lastStatus();
        m_session.readLastReceiptNumber(&m_queuedReceipt, nullptr);
        m_session.setLastStatus(status); // the run's own status stands for it
    }
    publishAndDispose(true);
}

QString OutputThread::disposeCommandFile()
{
    return m_files.dispose(m_commandFile, m_queued != nullptr);
}

RunJournal* OutputThread::runJournal()
{
    if (!m_journalEnabled)
        return nullptr;
    if (!m_journalTried) {
        m_journalTried = true;
        const AppSettings& settings = m_settings;
        if (settings.DataFolder.isEmpty())
            return nullptr;
        m_journal = std::make_unique<RunJournal>(RunJournal::defaultPath(settings.DataFolder));
        if (!m_journal->isOpen()) {
            reportFileProblem(
                QCoreApplication::translate("OutputThread", "The run journal %1 cannot be used: %2")
                    .arg(m_journal->path(), m_journal->errorText()));
            m_journal.reset();
            return nullptr;
        }
    }
    // Finished entries are kept JournalDays days; looked at once a day.
    const QDate today = QDate::currentDate();
    if (m_journal && m_journalPurged != today) {
        m_journalPurged = today;
        m_journal->purge(m_settings.JournalDays);
    }
    return m_journal.get();
}
