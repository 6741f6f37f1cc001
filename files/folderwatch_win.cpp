// The folder watch of Windows: the system's change notification of the folder
// (commandfilequeue_win.cpp), whose handle the toolkit's event loop waits on.
#include "files/commandfilequeueos.h"
#include "files/folderwatch.h"

#include <QDir>
#include <QWinEventNotifier>

namespace {

class NotificationFolderWatch : public FolderWatch
{
public:
    ~NotificationFolderWatch() override { stop(); }

    Coverage watch(const QString& folder) override
    {
        stop();
        m_coverage = Coverage::None;
        if (folder.isEmpty())
            return m_coverage;
        m_notification =
            CommandFileQueueOs::watchFolder(QDir::toNativeSeparators(folder).toStdString());
        if (!m_notification.handle)
            return m_coverage;
        m_notifier = std::make_unique<QWinEventNotifier>(m_notification.handle);
        connect(m_notifier.get(), &QWinEventNotifier::activated, this, [this]() {
            if (!CommandFileQueueOs::watchNext(m_notification)) {
                m_coverage = Coverage::None;
                m_notifier->setEnabled(false);
            }
            Q_EMIT changed();
        });
        m_coverage = watchedCoverage(folder);
        return m_coverage;
    }

    Coverage coverage() const override { return m_coverage; }

private:
    void stop()
    {
        m_notifier.reset();
        CommandFileQueueOs::unwatchFolder(m_notification);
    }

    CommandFileQueueOs::FolderNotification m_notification;
    std::unique_ptr<QWinEventNotifier> m_notifier;
    Coverage m_coverage = Coverage::None;
};

} // namespace

std::unique_ptr<FolderWatch> FolderWatch::createSystemWatch()
{
    return std::make_unique<NotificationFolderWatch>();
}
