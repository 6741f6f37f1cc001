#include "settings/logfile.h"

#include "settings/appsettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <exception>

namespace {

QByteArray logLine(const QString& message, const QDateTime& now)
{
    QString text = message;
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    const QString line = now.toString(QStringLiteral("HH:mm:ss")) + QLatin1String(": ") +
                         QString::number(QCoreApplication::applicationPid()) + u' ' +
                         text.trimmed() + QLatin1String("\r\n");
    return line.toUtf8();
}

} // namespace

DailyLog& DailyLog::instance()
{
    static DailyLog log;
    return log;
}

QString DailyLog::folder() const
{
    return m_followSettings ? AppSettings::instance().DataFolder : m_folder;
}

QString DailyLog::fileName(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1String(".log");
}

void DailyLog::setMirror(std::function<void(const QString&)> mirror)
{
    QMutexLocker lock(&m_lock);
    m_mirror = std::move(mirror);
}

void DailyLog::write(const QString& message, const QDateTime& now)
{
    if (message.isEmpty())
        return;
    QMutexLocker lock(&m_lock);
    if (m_mirror)
        m_mirror(message);
    lock.unlock();
    const QString dir = folder();
    if (dir.isEmpty())
        return;
    lock.relock();
    try {
        QFile file(dir + u'/' + fileName(now.date()));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            qDebug().noquote() << "WriteToLogFile:" << file.fileName() << file.errorString();
            return;
        }
        QByteArray bytes = logLine(message, now);
        if (file.size() == 0)
            bytes.prepend("\xEF\xBB\xBF");
        if (file.write(bytes) != bytes.size())
            qDebug().noquote() << "WriteToLogFile:" << file.fileName() << file.errorString();
        file.close();
    } catch (const std::exception& e) {
        qDebug().noquote() << "WriteToLogFile: std::exception: " << e.what();
    } catch (...) {
        qDebug().noquote() << "WriteToLogFile: Unhanded Exception!!!";
    }
}

int DailyLog::deleteOldFiles()
{
    const QString dir = folder();
    if (dir.isEmpty())
        return 0;
    QMutexLocker lock(&m_lock);
    const QFileInfoList logs =
        QDir(dir).entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time);
    int deleted = 0;
    for (qsizetype i = keptFiles; i < logs.size(); ++i) {
        if (!QFile::remove(logs.at(i).absoluteFilePath()))
            break;
        ++deleted;
    }
    return deleted;
}

void writeToLogFile(const QString& message)
{
    DailyLog::instance().write(message);
}

void deleteOldLogFiles()
{
    DailyLog::instance().deleteOldFiles();
}
