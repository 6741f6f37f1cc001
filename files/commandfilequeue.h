#pragma once

#include <QFileInfoList>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

struct AppSettings;

// The file side of the command-file service: which files a scan finds and in which
// order, whether one may be taken (released by its writer, not left alone, disposable
// and answerable), and its disposal afterwards. Nothing here talks to the device; the
// output thread runs what this finds.
class CommandFileQueue
{
public:
    // Receives a problem that the operator must hear of (tray message and log).
    using Reporter = std::function<void(const QString&)>;

    explicit CommandFileQueue(const AppSettings& settings);
    void setReporter(Reporter reporter) { m_report = std::move(reporter); }

    // ---- Finding ----
    // The folder a scan lists and its name filter; false when ExecFileName names a
    // single file without a folder (or nothing).
    bool listedFolder(QString* folder, QString* filter) const;
    // The candidates of one scan in processing order.
    QFileInfoList listCommandFiles() const;
    // The folder whose changes can bring a candidate: the listed folder, or that of the
    // single named file; empty when no file is looked for.
    QString watchedFolder() const;
    // Whether a scan would take `path` for a command file.
    bool isCandidate(const QString& path) const;
    // listCommandFiles for a scan: the operator also hears once of each name in the
    // listed folder that cannot be opened.
    QFileInfoList scan();

    // ---- Checking ----
    // Whether no other process still has the file open (see filerelease.h for a file
    // system without leases). With WaitAppCall set: always true.
    bool isFileReleased(const QString& path) const;
    // A file left alone is looked at again only when its size or one of its times (the
    // content's or the metadata's: a chmod that makes it readable) changes.
    bool leftAlone(const QString& path) const;
    void leaveAlone(const QString& path, const QString& reason);
    // The same without a word (the caller has said why).
    void markLeftAlone(const QString& path);
    // Why the run of `path` could not be finished (empty when it can): its disposal, and
    // its answer at the path it would get. A queued run gives its own answer path and is
    // only removed afterwards.
    QString whyNotRunnable(const QString& path, const QString& queuedAnswerPath) const;

    // ---- Disposing ----
    // Removes the file, moving a copy first with ExecFileOpts 1: a file whose copy fails
    // stays where it is. A queued run's file is only removed; with WaitAppCall set a
    // command file stays. Returns why the file was kept (empty when it went, or stays by
    // WaitAppCall).
    QString dispose(const QString& path, bool queued) const;
    // The two steps of dispose, for a run that must say in its answer that the copy
    // failed before it publishes it.
    // With ExecFileOpts 1: the copy into ExecMoveDir, named after the file's whole base
    // name and the second ("shop.v2.txt" -> "shop.v2_yyMMdd_hhmmss.txt"), with "_1",
    // "_2", ... added when that name is taken. Returns why it failed, empty otherwise.
    QString copyToMoveFolder(const QString& path, bool queued) const;
    void remove(const QString& path, bool queued) const;
    // After a disposal: true when the file is gone (or stays by WaitAppCall); a file that
    // is still there is left alone from now on and the operator hears of it (and of
    // `whyKept`, the failed copy).
    bool afterDisposal(const QString& path, bool ran, const QString& whyKept = QString());

    // What the answer and the operator are told of a file kept because its copy failed.
    static QString notMovedText(const QString& whyKept);

    // Says `text` once for `key` until forget(key).
    void sayOnce(const QString& key, const QString& text);
    void forget(const QString& key) { m_said.remove(key); }

    // How the file system compares names: a name filter follows it.
    static Qt::CaseSensitivity nameCase();

private:
    void report(const QString& text) const;
    // Names in the listed folder that the file name encoding cannot carry: the listing
    // cannot open them, so the operator hears of each once.
    void checkListedNames(const QString& folder, const QString& filter);

    const AppSettings& m_settings;
    Reporter m_report;
    // Files left alone, by path, with the size and times they had then.
    struct Seen
    {
        qint64 size = -1;
        qint64 modifiedMs = 0;
        qint64 changedMs = 0;
        bool operator==(const Seen& other) const
        {
            return size == other.size && modifiedMs == other.modifiedMs &&
                   changedMs == other.changedMs;
        }
    };
    static Seen seen(const QString& path);
    QHash<QString, Seen> m_leftAlone;
    // Things said once (an empty file name, an undecodable name).
    QSet<QString> m_said;
};
