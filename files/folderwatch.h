#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Tells when the names in the command folder change (a file renamed or written into it,
// or removed), so that a scan need not wait for its interval. Its changes reach the
// thread that made it through that thread's event loop. A watch may miss changes, and a
// folder may send none at all: the timed scan stays for those.
class FolderWatch : public QObject
{
    Q_OBJECT
public:
    // How far a folder's events can be trusted.
    enum class Coverage {
        None,     // no events: not watched (no such folder, or the system refused)
        Partial,  // events for what this computer changes, not for what others do (a share)
        Complete, // every change of the folder's names sends one
    };

    explicit FolderWatch(QObject* parent = nullptr) : QObject(parent) {}
    ~FolderWatch() override = default;

    // Watches `folder` from now on, afresh even when it is the one watched before (it may
    // have been replaced, or had a share mounted over it).
    virtual Coverage watch(const QString& folder) = 0;
    // What the events of the folder watched cover now; None once it went away.
    virtual Coverage coverage() const = 0;

    // The system's watch (inotify through the toolkit on Linux, the change notification on
    // Windows).
    static std::unique_ptr<FolderWatch> createSystemWatch();

Q_SIGNALS:
    void changed();

protected:
    // The coverage of a folder that the system watches.
    static Coverage watchedCoverage(const QString& folder);
};
