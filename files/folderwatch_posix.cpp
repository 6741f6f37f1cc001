// The folder watch of Linux: the toolkit's file-system watcher, over inotify.
#include "files/folderwatch.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <sys/stat.h>

namespace {

// Which directory a path leads to: inotify follows the directory, not its name.
struct DirectoryId
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const DirectoryId& other) const
    {
        return device == other.device && inode == other.inode;
    }
};

bool directoryId(const QString& path, DirectoryId* id)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    *id = {info.st_dev, info.st_ino};
    return true;
}

class InotifyFolderWatch : public FolderWatch
{
public:
    InotifyFolderWatch()
    {
        connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
                [this](const QString& path) {
                    // The folder removed, or renamed (its watch goes with it, without a
                    // word), is no longer watched; the folder above tells of the rename.
                    DirectoryId now;
                    const bool same = m_watcher.directories().contains(m_folder) &&
                                      directoryId(m_folder, &now) && now == m_id;
                    if (!same)
                        m_coverage = Coverage::None;
                    if (!same || path == m_folder)
                        Q_EMIT changed();
                });
    }

    Coverage watch(const QString& folder) override
    {
        if (!m_watcher.directories().isEmpty())
            m_watcher.removePaths(m_watcher.directories());
        m_folder = folder;
        // A missing folder is not tried: the toolkit would warn at every try.
        m_coverage = !folder.isEmpty() && directoryId(folder, &m_id) && m_watcher.addPath(folder)
                         ? watchedCoverage(folder)
                         : Coverage::None;
        const QString above = QFileInfo(folder).absolutePath();
        if (m_coverage != Coverage::None && above != folder)
            m_watcher.addPath(above);
        return m_coverage;
    }

    Coverage coverage() const override { return m_coverage; }

private:
    QFileSystemWatcher m_watcher;
    QString m_folder;
    DirectoryId m_id;
    Coverage m_coverage = Coverage::None;
};

} // namespace

std::unique_ptr<FolderWatch> FolderWatch::createSystemWatch()
{
    return std::make_unique<InotifyFolderWatch>();
}
