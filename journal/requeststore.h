#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class QSqlQuery;

// The durable record of the HTTP requests that run on the device: each with its
// idempotency key (none for a request without one), the digest of what was asked, how
// far it got and the answer it got. A request is recorded before it is queued, so that
// nothing prints without its key, and a repeat of a key is answered from here.
//
// A table of its own in the run journal's SQLite file. One object per thread.
class RequestStore
{
public:
    // Stored numbers: append, never renumber.
    enum State { Queued = 0, Running = 1, Done = 2 };

    struct Entry
    {
        qint64 id = -1;
        QString key; // empty: the request had none
        QByteArray digest;
        State state = Queued;
        int result = 0;            // result of the run
        QByteArray answer;         // the answer file as written
        QList<int> lineResults;    // result of each answer line
        bool utf8 = false;         // the request was UTF-8: its text answer is UTF-8 too
        qint64 created = 0;        // UTC ms
        qint64 receiptNumber = -1; // the device's receipt number, when one was read
        bool operation = false;    // one device command, its answer data in `answer`
        // A receipt's sum as the device registered it.
        std::optional<qint64> totalCents;
        int status = 0;         // the HTTP status of its answer; 0 in entries from before
        bool retryable = false; // nothing was registered: the same request may run again
    };

    explicit RequestStore(const QString& path);
    ~RequestStore();
    RequestStore(const RequestStore&) = delete;
    RequestStore& operator=(const RequestStore&) = delete;

    bool isOpen() const { return m_open; }
    QString errorText() const { return m_error; }

    // Records a new request; its id, or -1 when the store cannot record it (or the key is
    // taken: look it up first).
    qint64 add(const QString& key, const QByteArray& digest, bool utf8, bool operation = false);
    std::optional<Entry> byKey(const QString& key);
    std::optional<Entry> byId(qint64 id);
    bool setRunning(qint64 id);
    bool setDone(qint64 id, int result, const QByteArray& answer, const QList<int>& lineResults,
                 qint64 receiptNumber = -1, std::optional<qint64> totalCents = {}, int status = 0,
                 bool retryable = false);
    // What the run journal holds of the latest run of `source` (the request's command
    // file): how many receipts it closed and the result of each answer line. Empty when
    // no run of it began; nullopt when the journal cannot tell.
    struct JournalRun
    {
        int receiptsClosed = 0;
        QList<int> lineResults;
    };
    std::optional<JournalRun> journalRun(const QString& source);
    bool remove(qint64 id);
    // A registered receipt: one of a finished request (a receipt number was read, or the
    // run journal saw a receipt of the request's command file closed), or one of a command
    // file of the folder whose run the journal saw close a receipt.
    struct Receipt
    {
        bool folder = false; // a command file of the folder rather than a request
        qint64 id = -1;      // the request's, or the journal's run
        qint64 at = 0;       // created (a request) or started (a run), UTC ms
        QString key;         // a request's key; empty without one and for a folder file
        QString file;        // a folder file's path
        qint64 receiptNumber = -1;
        std::optional<qint64> totalCents; // requests only: the journal does not keep it
        int status = 0;                   // a request's answer status; 0 from before
        int result = 0;                   // a request's run result
    };
    // Where a page of receipts ends: they are ordered by time, then folder files before
    // requests, then id.
    struct Cursor
    {
        qint64 at = -1; // before every receipt
        bool folder = true;
        qint64 id = 0;
    };
    // The receipts from `fromMs` to before `toMs`, after `after`, at most `limit`; `spool`
    // is the folder of the requests' command files.
    QList<Receipt> receipts(qint64 fromMs, qint64 toMs, const Cursor& after, int limit,
                            const QString& spool);
    // Requests not done (queued or running), oldest first.
    QList<Entry> unfinished();
    // Removes entries created more than `days` days before `now`; how many went.
    int purge(int days, const QDateTime& now = QDateTime::currentDateTimeUtc());

private:
    bool exec(const QString& sql);
    std::optional<Entry> one(const QString& where, const QVariant& value);
    // Runs a prepared query for its entries.
    QList<Entry> entriesOf(QSqlQuery& query);

    QString m_connection;
    bool m_open = false;
    QString m_error;
};
