#pragma once

#include <QFileInfoList>
#include <QHash>
#include <QPair>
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
    // Whether a scan would take `path` for a command file.
    bool isCandidate(const QString& path) const;
    // listCommandFiles for a scan: the operator also hears once of each name in the
    // listed folder that cannot be opened.
    QFileInfoList scan();

    // ---- Checking ----
    // Whether no other process still has the file open (see filerelease.h for a file
    // system without leases). With WaitAppCall set: always true.
    bool isFileReleased(const QString& path) const;
    // A file left alone is looked at again only when its size or time changes.
    bool leftAlone(const QString& path) const;
    void leaveAlone(const QString& path, const QString& reason);
    // Why the run of `path` could not be finished (empty when it can): its disposal, and
    // its answer at the path it would get. A queued run gives its own answer path and is
    // only removed afterwards.
    QString whyNotRunnable(const QString& path, const QString& queuedAnswerPath) const;

    // ---- Disposing ----
    // Removes the file (moving a copy first with ExecFileOpts 1); a queued run's file is
    // only removed. With WaitAppCall set a command file stays.
    void dispose(const QString& path, bool queued) const;
    // After a disposal: true when the file is gone (or stays by WaitAppCall); a file that
    // is still there is left alone from now on and the operator hears of it.
    bool afterDisposal(const QString& path, bool ran);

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
    // Files left alone, by path, with the size and time they had then.
    QHash<QString, QPair<qint64, qint64>> m_leftAlone;
    // Things said once (an empty file name, an undecodable name).
    QSet<QString> m_said;
};
