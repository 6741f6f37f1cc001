#pragma once

#include "commandfile/commandfileparser.h"
#include "commandfile/commandrecord.h"
#include "files/commandfilequeue.h"
#include "service/devicesession.h"
#include "service/identification.h"
#include "service/runchannel.h"
#include "journal/runjournal.h"
#include "service/runqueue.h"
#include "service/servicestatus.h"
#include "service/workerwake.h"
#include "settings/appsettings.h"

#include <QByteArray>
#include <QDate>
#include <QDeadlineTimer>
#include <QFileInfoList>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

class AnswerFile;
class FolderWatch;
class ServiceHost;
class ServiceMetrics;
class SettingsSource;

// The worker that runs the command-file service: watches for command files (and scans
// for them at intervals where the folder's events cannot be trusted), opens the link
// through its host, identifies the device, runs each file, writes its answer
// file and disposes of it. While paused it serves the request mailbox instead, so that
// the host's own device commands go through the same thread. Everything it sends goes
// through its device session (session()), which the host uses too while the worker is
// paused and idle.
//
// The object lives in the host's thread; run() and everything it calls execute on the
// worker thread. Flags shared with the host are atomics.
class OutputThread : public QThread, public RunChannel, public ServiceStatus
{
    Q_OBJECT
public:
    // `settings` publishes the values the service works with; it outlives the thread.
    OutputThread(ServiceHost& host, const SettingsSource& settings, QObject* parent = nullptr);
    ~OutputThread() override;

    // ---- Host side (any thread) ----
    // Raises stopFlag: the scan interval ends, every later sendCommand returns 201 and
    // a wait for the operator ends with 10. The host then waits for the thread.
    void requestStop();
    bool stopRequested() const override;

    // pauseFlag. A pause takes effect between files: after setPaused(true) the host
    // waits for isPausedAndIdle() before it uses the link itself.
    void setPaused(bool paused);
    bool isPaused() const override;
    bool isPausedAndIdle() const;

    // ---- ServiceStatus ----
    bool serviceRunning() const override { return isRunning() && !stopRequested(); }
    void watchIdentity(QObject* context, IdentityHandler handler) override;
    void watchCommandFiles(QObject* context, FileDoneHandler handler) override;

    // Asks the worker to open the port again before its next scan (the device came
    // back); requests before it gets there count once, and a paused worker drops them.
    void requestReopen()
    {
        reopenRequested.store(true);
        m_wake.wake();
    }

    // Request mailbox, served only while paused: post, then wait (processing events)
    // until requestPending() is false, then read requestResult() and the session's
    // lastAnswer()/lastStatus().
    void postRequest(int command, const QByteArray& data);
    bool requestPending() const;
    int requestResult() const;

    // Identity values as last read (read them while the worker is paused and idle, or
    // take the copies that identityChanged carries).
    const DeviceIdentity& identity() const { return m_identity; }
    // Identification through this thread's session; the worker uses it before every
    // file, the host while the worker is paused and idle.
    Result::Code identifyDevice();
    Result::Code readDeviceParameters();

    // The session everything of this thread is sent through (see above for who may use it
    // when).
    DeviceSession& session() { return m_session; }

    // ---- RunChannel: the device's side is the session's ----
    Result::Code sendCommand(int command, const QByteArray& data) override
    {
        return m_session.sendCommand(command, data);
    }
    QByteArray lastAnswer() const override { return m_session.lastAnswer(); }
    QByteArray lastStatus() const override { return m_session.lastStatus(); }
    DeviceLink& link() override { return m_session.link(); }
    bool fiscalReceiptOpen() const override { return m_session.fiscalReceiptOpen(); }
    void setFiscalReceiptOpen(bool open) override { m_session.setFiscalReceiptOpen(open); }
    bool nonFiscalReceiptOpen() const override { return m_session.nonFiscalReceiptOpen(); }
    void setNonFiscalReceiptOpen(bool open) override { m_session.setNonFiscalReceiptOpen(open); }
    bool receiptOpenedByRun() const override { return m_session.receiptOpenedByRun(); }
    bool receiptLeftForRecovery() const override { return m_session.receiptLeftForRecovery(); }
    Result::Code closeFiscalReceipt() override { return m_session.closeFiscalReceipt(); }
    Result::Code closeNonFiscalReceipt() override { return m_session.closeNonFiscalReceipt(); }
    // Asks the host (operatorQuestionAsked) and waits for its answerOperatorQuestion, or
    // for a stop.
    OperatorQuestion::Choice stopAndWait(OperatorQuestion::Question question) override;
    void writeAnswerLine(const CommandRecord& record) override;
    void writeAnswerLine(const CommandRecord& record, const QByteArray& status) override;
    bool answerLost() const override { return !m_lostLines.isEmpty(); }
    void showTrayMessage(const QString& text, TrayIcon icon, int seconds) override;

    // The settings in force, from the source, for everything up to the next call: the
    // worker takes them as each file, queued run or request starts, so that a run keeps
    // the values it started with; the host, when it uses the thread itself while it is
    // paused and idle. (Also once at construction.)
    void takeSettings();

    // ---- Steps of the polling loop (worker thread; public so they can be driven
    // one at a time) ----
    // Sleeps until the next scan is due: at once when the command folder changes or a
    // queued run comes, after ScanTime where the folder's events cannot be trusted (or a
    // file waits for its writer, or a recovery for the device), else after the safety
    // interval; a request of the host (stop, pause, reopen, the mailbox) ends it too.
    // False on a stop.
    bool waitScanInterval();
    bool appCallPending();
    // Finding, checking and disposing of the command files.
    CommandFileQueue& commandFiles() { return m_files; }
    // Works off one listing: every candidate is processed as one file.
    void scanOnce();
    // Everything the loop does for one candidate: existence and release check, link,
    // identification, the run or the failure answer, closing the link.
    void processCommandFile(const QString& path);
    void runCommandFile();
    // Removes (or moves) the command file; why it was kept, empty when it went.
    QString disposeCommandFile();

    // Result of the whole run of the current file (0, 222, 225, 227, ...).
    Result::Code runResult() const { return m_runResult; }
    void setRunResult(Result::Code result) { m_runResult = result; }
    QString commandFileName() const { return m_commandFile; }
    void setCommandFileName(const QString& path) { m_commandFile = path; }
    // Final path of the current answer file.
    QString answerFileName() const;

    // The parser of this thread: the record array of the current file and the values
    // its handlers keep for the executor.
    CommandFileParser& parser() { return m_parser; }

    // The run journal (on by default): each run is recorded in the data folder, and a
    // file that matches an interrupted run is recovered from it instead of being run
    // blindly. Off, runs leave no record (for comparisons). Set before the thread starts.
    void setJournalEnabled(bool enabled) { m_journalEnabled = enabled; }
    // The journal of this thread, opened at first use; null when off or unavailable.
    RunJournal* runJournal();

    // Runs handed in besides the command folder (HTTP requests): each is run like a
    // command file, at its own answer path, and removed afterwards; a run goes before the
    // files modified after it arrived. May be set while the thread runs.
    void setRunQueue(RunQueue* queue) override;
    // Runs the queued runs that arrived before `beforeMs` (worker thread).
    void runQueued(qint64 beforeMs = std::numeric_limits<qint64>::max());

    // Called on the worker thread at least every `intervalMs` while it waits (never
    // when 0) and before each exchange, as a sign that the loop goes on (a watchdog's
    // ping). Set before the thread starts.
    void setAliveHook(std::function<void()> hook, int intervalMs);
    // Makes the watch of the command folder (the system's by default), on the worker
    // thread. Set before the thread starts.
    using FolderWatchFactory = std::function<std::unique_ptr<FolderWatch>()>;
    void setFolderWatchFactory(FolderWatchFactory factory) { m_watchFactory = std::move(factory); }
    // The figures this thread keeps up to date (none by default). Set once, also while
    // the thread runs; they outlive the thread.
    void setMetrics(ServiceMetrics* metrics);

Q_SIGNALS:
    void operatorQuestionAsked(int code);
    void changeTrayIcon(int state);
    void identityChanged(const QByteArray& serialNumber, const QByteArray& fmNumber,
                         const QByteArray& vatNumber);
    void answerFileMessage(const QString& text);
    // The device ran out of paper during an exchange and the thread waits for it to be
    // loaded (true), or the wait is over, whatever its outcome (false).
    void paperWaitChanged(bool waiting);
    // A command file (or a queued run's file) is about to run: its name.
    void commandFileStarted(const QString& fileName);
    // After each command file: its name, the command lines read from it (0 when it did
    // not get that far) and the result of the run (the first failure ends it).
    void commandFileDone(const QString& fileName, int lines, int result);
    // The device's answers began to show a fiscal receipt open (true), or no longer do
    // (false); said when it changes, from whichever thread talked to the device.
    void fiscalReceiptSeen(bool open);

public Q_SLOTS:
    void answerOperatorQuestion(int value);

protected:
    void run() override;

private:
    void serveRequest();
    // Watches the command folder when it is not watched yet (or another one, or one that
    // went away), or `afresh`; true when a watch began, after which the folder is listed,
    // since what came before it sent no event.
    bool watchCommandFolder(bool afresh);
    // Whether the next scan must come after ScanTime instead of waiting for an event.
    bool timedScanNeeded() const;
    // The alive hook and the tray's heartbeat when due; the deadline of the next one.
    QDeadlineTimer keepAlive();
    // The answer of a file that is not run line by line: one line "?,1,...;" with
    // runResult and `reason` after it. The file is then disposed of, unless `keepFile`.
    void writeFailureAnswer(const QString& reason = QString(), bool keepFile = false);
    // A command file that cannot be read is answered once and left alone until it changes.
    void answerUnreadable(const QString& why);
    // One answer line with its diagnostics: with the answer type "Status Bytes" a device
    // error code in the status bytes is first explained by the device (command 174).
    void appendAnswerLine(const CommandRecord& record, QByteArray status);
    // Publishes the answer and disposes of the command file; a copy into the move folder
    // that fails keeps the file, and the answer says so first.
    void publishAndDispose(bool ran);
    // The lines a run could not write: the operator hears which, the file is kept.
    void reportLostLines();
    // The link for the next job: the one kept open since the last job, or the host's
    // (which opens the port and probes it).
    bool openLink();
    // After a job: the link stays open when the next one is already waiting (or the
    // settings keep it open), else the host closes it.
    void releaseLink();
    // Closes a link kept open for a job that did not come after all.
    void dropKeptLink();
    // A queued run, or a file of the listing being worked off, waits for the device.
    bool workWaiting() const;

    // The header of a line that answers the file as a whole.
    static constexpr char FailureLine[] = "?,1,______,_,__;";

    // What a recovery did with a file that matches an interrupted run.
    enum class Recovery { Completed, RunAgain, LeaveForLater };
    void reportFileProblem(const QString& text);
    Recovery recoverInterruptedRun(const RunJournal::Run& run);
    Result::Code readReceiptVoided(qint64 number, bool* voided);
    void completeFromJournal(const RunJournal::Run& run, bool allLines,
                             Result::Code unsettled = Result::Ok);
    void abandonRun(const RunJournal::Run& run);
    void finishDisposal(bool ran, const QString& whyKept = QString());
    void leaveForRecovery(bool forPaper);
    void prepareAnswer();
    void runOperation(const QueuedRun& run, QueuedRunOutcome* outcome);
    // Runs one queued run and reports its outcome; false when it was an interrupted run
    // whose recovery is left for later (kept in m_leftRun, unreported).
    bool runQueuedRun(const QueuedRun& run);
    // Tries the run left for later again; false while it stays left.
    bool retryLeftRecovery();
    // Runs the queued requests whose runs were cut off, before anything else; false when
    // one of them is left for later.
    bool runInterruptedRequests();

    ServiceHost& m_host;
    const SettingsSource& m_source;
    // The snapshot of the run under way (see takeSettings); the session, the queue and
    // the answer file read it, nothing else changes it.
    AppSettings m_settings;
    CommandFileQueue m_files;

    std::atomic<bool> stopFlag{false};
    std::atomic<bool> pauseFlag{true};
    // Set by the worker once it has seen pauseFlag and holds no file; cleared by
    // setPaused(false) and by the worker before it leaves the paused state.
    std::atomic<bool> pausedIdle{false};
    std::atomic<int> requestCommand{0};
    QByteArray requestData;
    std::atomic<int> requestResultValue{0};
    std::atomic<int> resumeValue{0};
    std::atomic<bool> reopenRequested{false};
    WorkerWake m_wake;

    // The watch of the command folder (worker thread) and what it says.
    FolderWatchFactory m_watchFactory;
    std::unique_ptr<FolderWatch> m_watch;
    QString m_watchedFolder;
    bool m_folderChanged = false;
    QDeadlineTimer m_safetyScan;
    // The last scan left a file that its writer still held.
    bool m_heldByWriter = false;
    QDeadlineTimer m_nextAlive;
    QDeadlineTimer m_nextBeat;

    QString m_commandFile;
    // Files of the current listing that have not been processed yet.
    int m_filesAhead = 0;
    // The link was left open by the last job for the next one.
    bool m_linkKept = false;
    // The device was identified, and its parameters read, since the port opened.
    bool m_identifiedSinceOpen = false;
    DeviceSession m_session;
    RunAnswerSink m_answerSink{*this};
    std::unique_ptr<AnswerFile> m_answerFile;
    CommandFileParser m_parser;
    Result::Code m_runResult = Result::Ok;
    // Answer lines of the current run that could not be written, and why the first failed.
    QList<QByteArray> m_lostLines;
    QString m_lostError;
    bool m_interruptedLeft = false; // the last file was an interrupted run left for later
    // An interrupted run whose recovery was left for later (the device did not answer)
    // may have its receipt open on the device: it is tried again before anything else
    // runs, which would take that receipt for somebody else's. A request's is kept here,
    // unanswered; a file's by its path.
    std::optional<QueuedRun> m_leftRun;
    QString m_leftFile;
    DeviceIdentity m_identity;

    bool m_journalEnabled = true;
    bool m_journalTried = false;
    std::unique_ptr<RunJournal> m_journal;
    QDate m_journalPurged;
    FileIdentity m_fileIdentity;

    std::function<void()> m_alive;
    int m_aliveMs = 0;
    void countRecovery(const char* outcome);
    std::atomic<RunQueue*> m_queue{nullptr};
    // The queued run in progress (null for a command file) and its answer lines' results.
    const QueuedRun* m_queued = nullptr;
    QList<int> m_queuedResults;
    qint64 m_queuedReceipt = -1;
    std::optional<qint64> m_queuedTotal;
};
