// The folder watch of Linux: the toolkit's file-system watcher, over inotify.
#include "files/folderwatch.h"

#include <QFileSystemWatcher>

namespace {

class InotifyFolderWatch : public FolderWatch
{
public:
    InotifyFolderWatch()
    {
        connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this]() {
            // A folder removed or renamed is no longer watched.
            if (!m_watcher.directories().contains(m_folder))
                m_coverage = Coverage::None;
            Q_EMIT changed();
        });
    }

    Coverage watch(const QString& folder) override
    {
        if (!m_watcher.directories().isEmpty())
            m_watcher.removePaths(m_watcher.directories());
        m_folder = folder;
        m_coverage = !folder.isEmpty() && m_watcher.addPath(folder) ? watchedCoverage(folder)
                                                                    : Coverage::None;
        return m_coverage;
    }

    Coverage coverage() const override { return m_coverage; }

private:
    QFileSystemWatcher m_watcher;
    QString m_folder;
    Coverage m_coverage = Coverage::None;
};

} // namespace

std::unique_ptr<FolderWatch> FolderWatch::createSystemWatch()
{
    return std::make_unique<InotifyFolderWatch>();
}
