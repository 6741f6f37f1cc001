#include "files/commandfilequeue.h"

#include "files/answerfile.h"
#include "files/commandfilequeueos.h"
#include "files/disposalcheck.h"
#include "files/filerelease.h"
#include "files/pathsplit.h"
#include "settings/appsettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr int MoveToDirectory = 1;

QString translated(const char* text)
{
    return QCoreApplication::translate("OutputThread", text);
}

} // namespace

CommandFileQueue::CommandFileQueue(const AppSettings& settings) : m_settings(settings) {}

void CommandFileQueue::report(const QString& text) const
{
    if (m_report)
        m_report(text);
}

Qt::CaseSensitivity CommandFileQueue::nameCase()
{
    return CommandFileQueueOs::caseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

void CommandFileQueue::checkListedNames(const QString& folder, const QString& filter)
{
    const QRegularExpression pattern = QRegularExpression::fromWildcard(filter);
    CommandFileQueueOs::forEachByteName(
        QFile::encodeName(folder).toStdString(), [&](const std::string& bytes) {
            const QByteArray name = QByteArray::fromStdString(bytes);
            const QString decoded = QFile::decodeName(name);
            if (QFile::encodeName(decoded) == name || !pattern.match(decoded).hasMatch())
                return;
            sayOnce(QStringLiteral("name:") + QString::fromLatin1(name.toHex()),
                    translated(QT_TRANSLATE_NOOP(
                                   "OutputThread",
                                   "Command file %1 in %2 is not run: its name is not valid in the "
                                   "system's encoding."))
                        .arg(QString::fromLatin1(name.toPercentEncoding("/.-_ ")), folder));
        });
}

void CommandFileQueue::sayOnce(const QString& key, const QString& text)
{
    if (m_said.contains(key))
        return;
    m_said.insert(key);
    report(text);
}

// ---- Finding ----

bool CommandFileQueue::listedFolder(QString* folder, QString* filter) const
{
    const QString name = m_settings.ExecFileName;
    const PathSplit split = PathSplit::of(name);
    if (name.isEmpty() || (!split.hasSeparator() && m_settings.ExecFileNameParam))
        return false;
    *folder = name;
    *filter = QStringLiteral("*.txt");
    if (m_settings.ExecFileNameParam) {
        *folder = name.left(split.separator + 1);
        *filter = split.name;
        // Only '*' and '?' are wildcards of the setting; a '[' would start a character
        // set and take another file than the one named.
        filter->replace(QLatin1Char('['), QStringLiteral("[[]"));
    }
    return true;
}

QString CommandFileQueue::watchedFolder() const
{
    QString folder;
    QString filter;
    if (listedFolder(&folder, &filter))
        return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return m_settings.ExecFileName.isEmpty() ? QString()
                                             : QFileInfo(m_settings.ExecFileName).absolutePath();
}

bool CommandFileQueue::isCandidate(const QString& path) const
{
    QString folder;
    QString filter;
    if (!listedFolder(&folder, &filter))
        return false;
    const QFileInfo file(path);
    if (QDir(folder).canonicalPath() != QDir(file.absolutePath()).canonicalPath())
        return false;
    return QRegularExpression::fromWildcard(filter, nameCase()).match(file.fileName()).hasMatch();
}

QFileInfoList CommandFileQueue::listCommandFiles() const
{
    const QString name = m_settings.ExecFileName;
    if (name.isEmpty())
        return {};
    QString folder;
    QString filter;
    if (!listedFolder(&folder, &filter)) {
        const QFileInfo single(name);
        if (single.exists() && !single.isFile())
            return {};
        return {QFileInfo(single.absoluteFilePath())};
    }

    QDir::Filters filters = QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot;
    if (nameCase() == Qt::CaseSensitive)
        filters |= QDir::CaseSensitive;
    QFileInfoList files = QDir(folder).entryInfoList({filter}, filters, QDir::NoSort);
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const qint64 ta = a.lastModified().toSecsSinceEpoch();
        const qint64 tb = b.lastModified().toSecsSinceEpoch();
        if (ta != tb)
            return ta > tb;
        return a.fileName() < b.fileName();
    });
    return files;
}

QFileInfoList CommandFileQueue::scan()
{
    QString folder;
    QString filter;
    if (listedFolder(&folder, &filter))
        checkListedNames(folder, filter);
    return listCommandFiles();
}

// ---- Checking ----

bool CommandFileQueue::isFileReleased(const QString& path) const
{
    if (m_settings.WaitAppCall)
        return true;
    return FileRelease::isReleased(path);
}

CommandFileQueue::Seen CommandFileQueue::seen(const QString& path)
{
    const QFileInfo info(path);
    return {info.size(), info.lastModified().toMSecsSinceEpoch(),
            info.metadataChangeTime().toMSecsSinceEpoch()};
}

bool CommandFileQueue::leftAlone(const QString& path) const
{
    const auto it = m_leftAlone.constFind(path);
    return it != m_leftAlone.constEnd() && it.value() == seen(path);
}

void CommandFileQueue::leaveAlone(const QString& path, const QString& reason)
{
    markLeftAlone(path);
    report(translated(QT_TRANSLATE_NOOP("OutputThread", "Command file %1 is not run: %2."))
               .arg(path, reason));
}

void CommandFileQueue::markLeftAlone(const QString& path)
{
    m_leftAlone.insert(path, seen(path));
}

QString CommandFileQueue::whyNotRunnable(const QString& path, const QString& queuedAnswerPath) const
{
    if (!queuedAnswerPath.isEmpty())
        return DisposalCheck::whyNotWritable(
            m_settings.AnswTempFile ? AnswerFile::tempTwin(queuedAnswerPath) : queuedAnswerPath);
    if (!m_settings.WaitAppCall) {
        const QString moveFolder =
            m_settings.ExecFileOpts == MoveToDirectory ? m_settings.ExecMoveDir : QString();
        const QString reason = DisposalCheck::whyNotDisposable(path, moveFolder);
        if (!reason.isEmpty())
            return reason;
    }
    const QString answer = AnswerFile::answerPath(path, m_settings, QDateTime::currentDateTime());
    return DisposalCheck::whyNotWritable(m_settings.AnswTempFile ? AnswerFile::tempTwin(answer)
                                                                 : answer);
}

// ---- Disposing ----

QString CommandFileQueue::dispose(const QString& path, bool queued) const
{
    const QString whyKept = copyToMoveFolder(path, queued);
    if (whyKept.isEmpty())
        remove(path, queued);
    return whyKept;
}

QString CommandFileQueue::copyToMoveFolder(const QString& path, bool queued) const
{
    // A queued run's file is the service's own: it only goes once answered.
    if (queued || m_settings.WaitAppCall || m_settings.ExecFileOpts != MoveToDirectory)
        return QString();
    const QString name = QFileInfo(path).fileName();
    const QString base = AnswerFile::baseName(name);
    const QString extension = name.mid(base.size()); // with its '.', or empty
    const QString stamped = m_settings.ExecMoveDir + QLatin1Char('/') + base +
                            QDateTime::currentDateTime().toString(QStringLiteral("_yyMMdd_hhmmss"));
    // A copy that the next scan would take for a command file (the move folder is the
    // command folder) is not made: it would run the same commands again at every scan.
    const auto isOwnOrCandidate = [&](const QString& target) {
        return QFileInfo(target).absoluteFilePath() == QFileInfo(path).absoluteFilePath() ||
               isCandidate(target);
    };
    if (isOwnOrCandidate(stamped + extension))
        return QString();
    // Files of one second get names of their own; an existing copy is never replaced.
    for (int suffix = 0;; ++suffix) {
        const QString target =
            stamped + (suffix == 0 ? QString() : QLatin1Char('_') + QString::number(suffix)) +
            extension;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        QFile file(path);
        if (file.copy(target))
            return QString();
        if (!QFileInfo::exists(target))
            return translated(QT_TRANSLATE_NOOP("OutputThread", "the copy to %1 failed: %2"))
                .arg(QDir::toNativeSeparators(target), file.errorString());
    }
}

QString CommandFileQueue::notMovedText(const QString& whyKept)
{
    return translated(QT_TRANSLATE_NOOP("OutputThread",
                                        "Command file not moved (%1): it stays in place and is "
                                        "not run again"))
        .arg(whyKept);
}

void CommandFileQueue::remove(const QString& path, bool queued) const
{
    if (!queued && m_settings.WaitAppCall)
        return;
    QFile::remove(path);
}

bool CommandFileQueue::afterDisposal(const QString& path, bool ran, const QString& whyKept)
{
    if (m_settings.WaitAppCall || !QFileInfo::exists(path))
        return true;
    markLeftAlone(path);
    if (!whyKept.isEmpty()) {
        report(path + QStringLiteral(": ") + notMovedText(whyKept));
        return false;
    }
    report(ran ? translated(QT_TRANSLATE_NOOP(
                                "OutputThread",
                                "Command file %1 was run and answered but could not be removed; it "
                                "is not run again."))
                     .arg(path)
               : translated(QT_TRANSLATE_NOOP(
                                "OutputThread",
                                "Command file %1 was answered but could not be removed; it is left "
                                "alone."))
                     .arg(path));
    return false;
}
