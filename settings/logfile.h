#pragma once

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <functional>

// The daily log: one UTF-8 file per day named "yyyy-MM-dd.log" in the data folder, each
// line "HH:mm:ss: <pid> <text>" and opened and closed for every line. Writes are
// serialised, so the GUI and the output thread may both log.
class DailyLog
{
public:
    static constexpr int keptFiles = 30;

    // A log in `folder`; an empty folder disables it.
    explicit DailyLog(const QString& folder) : m_folder(folder) {}

    // The process's log, in AppSettings::instance().DataFolder as it is at each write.
    static DailyLog& instance();

    // Appends one line, stamped with `now`. Nothing is written when the folder or the
    // message is empty; "\r\n" in the message becomes a blank and the text is trimmed.
    void write(const QString& message, const QDateTime& now = QDateTime::currentDateTime());

    // Deletes every "*.log" file but the keptFiles newest (by modification time), oldest
    // last, stopping at the first that cannot be deleted. Returns the number deleted.
    int deleteOldFiles();

    QString folder() const;
    static QString fileName(const QDate& day);

    // Also hands every message written to `mirror` (the journal of a service manager);
    // none by default.
    void setMirror(std::function<void(const QString&)> mirror);

private:
    DailyLog() : m_followSettings(true) {}

    mutable QMutex m_lock;
    QString m_folder;
    bool m_followSettings = false;
    std::function<void(const QString&)> m_mirror;
};

// The process's log (DailyLog::instance()).
void writeToLogFile(const QString& message);
void deleteOldLogFiles();
inline void cleanupLogFiles()
{
    deleteOldLogFiles();
}
