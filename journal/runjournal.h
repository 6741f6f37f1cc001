#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

class QSqlQuery;

// What makes a command file the same file again: its path, size, modification time and
// the digest of its content.
struct FileIdentity
{
    QString path;
    qint64 size = -1;
    qint64 modifiedMs = 0;
    QByteArray digest; // SHA-256 of the content

    bool isValid() const { return size >= 0 && !digest.isEmpty(); }
    bool operator==(const FileIdentity& other) const
    {
        return path == other.path && size == other.size && modifiedMs == other.modifiedMs &&
               digest == other.digest;
    }
    // Reads the file for its digest; an invalid identity when it cannot be read.
    static FileIdentity of(const QString& path);
};

// The durable record of the runs of the service: one entry per run with the identity of
// what was run, how far it got on the device, and the answer lines it wrote. A restarted
// service reads it to tell an interrupted run from a finished one.
//
// SQLite in WAL mode. The commit points of a run (before a receipt opening goes to the
// device, after the closing's answer, after the answer is published) are written with a
// full sync; the other entries (answer lines, the closing on its way, the disposal) only
// reach the operating system, which is enough to outlive the process, and the next full
// sync takes them along. The tables carry an origin column so
// that runs of another kind than command files can share them.
//
// One object per thread: the connection belongs to the thread that opened it.
class RunJournal
{
public:
    // How far a run got. The numbers are stored: append, never renumber.
    enum State {
        Started = 0,         // identified and parsed; no receipt of it open on the device
        ReceiptOpening = 1,  // an opening is (about to be) on its way
        ReceiptVoiding = 2,  // a void of its own open receipt is on its way
        ReceiptClosing = 3,  // the closing is (about to be) on its way
        ReceiptClosed = 4,   // the closing was answered: the receipt is registered
        AnswerPublished = 5, // the run is done; the command file may still be there
        Disposed = 6,        // finished
        Abandoned = 7,       // finished by a recovery without disposal (run again)
    };

    struct Line
    {
        int result = 0;
        QByteArray source; // the command line the answer line was made from
        QByteArray answer; // the answer line as written
    };

    struct Run
    {
        qint64 id = -1;
        FileIdentity file;
        State state = Started;
        qint64 receiptBefore = -1; // the device's last receipt number before the opening
        int closings = 0;          // receipts of this run closed so far
        int linesAtClose = 0;      // answer lines written before the last closing
        QString answerPath;
        QList<Line> lines;
    };

    // Opens (and creates) the journal file; isOpen() tells whether that worked.
    explicit RunJournal(const QString& path);
    ~RunJournal();
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;

    bool isOpen() const { return m_open; }
    QString errorText() const { return m_error; }
    QString path() const { return m_path; }
    // The journal file of a data folder.
    static QString defaultPath(const QString& dataFolder);

    // ---- The current run ----
    bool begin(const FileIdentity& file, const QString& answerPath);
    bool active() const { return m_current >= 0; }
    qint64 currentId() const { return m_current; }
    void receiptOpening(qint64 lastReceiptNumber);
    void receiptVoiding();
    // The void was answered: nothing of the receipt is registered.
    void receiptVoided();
    void receiptClosing();
    void receiptClosed();
    void line(int result, const QByteArray& source, const QByteArray& answer);
    void answerPublished();
    void disposed();
    // Makes an earlier run the current one again (to finish it).
    void resume(qint64 id);
    // Ends the current run without a state change (it stays as far as it got).
    void end() { m_current = -1; }
    // What the next runs are ("file" by default, "http" for HTTP requests): begin() records
    // it and unfinished() looks only at runs of it.
    void setOrigin(const QString& origin) { m_origin = origin; }

    // ---- Earlier runs ----
    // The latest run of `file` that is not finished (Disposed or Abandoned), with its lines.
    std::optional<Run> unfinished(const FileIdentity& file);
    // The paths of every file with a run that is not finished.
    QSet<QString> unfinishedSources();
    void setState(qint64 id, State state);
    // Removes finished runs that ended more than `days` days before `now`; returns how
    // many went.
    int purge(int days, const QDateTime& now = QDateTime::currentDateTimeUtc());
    // Every run, oldest first, without lines (for tools and tests).
    QList<Run> runs();

private:
    bool exec(const QString& sql);
    bool update(const QString& sql, bool sync);
    void synchronous(bool full);
    void commitPoint(const char* name);

    QString m_path;
    QString m_connection;
    bool m_open = false;
    bool m_full = true;                      // the connection's synchronous mode, FULL once opened
    std::unique_ptr<QSqlQuery> m_insertLine; // prepared once: one of every answer line
    QString m_error;
    qint64 m_current = -1;
    QString m_origin = QStringLiteral("file");
    int m_lineCount = 0;
    QByteArray m_exitAfter; // test hook of test builds, see the .cpp
};
