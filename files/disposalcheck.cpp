#include "files/disposalcheck.h"

#include "files/disposalcheckos.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("OutputThread", text);
}

// The system layer takes UTF-8 on every system.
std::string systemPath(const QString& path)
{
    return path.toUtf8().toStdString();
}

bool folderTakesChanges(const QString& folder)
{
    return DisposalCheckOs::folderTakesChanges(systemPath(folder));
}

} // namespace

namespace DisposalCheck {

QString whyNotDisposable(const QString& commandFile, const QString& moveFolder)
{
    using DisposalCheckOs::Removal;
    const QFileInfo file(commandFile);
    const QString folder = file.absolutePath();
    switch (DisposalCheckOs::removal(systemPath(file.absoluteFilePath()), systemPath(folder))) {
    case Removal::Possible:
        break;
    case Removal::Unexaminable:
        return translated(QT_TRANSLATE_NOOP("OutputThread", "it cannot be examined"));
    case Removal::FolderNotWritable:
        return translated(
                   QT_TRANSLATE_NOOP("OutputThread",
                                     "its folder %1 is not writable, so it could not be removed"))
            .arg(folder);
    case Removal::StickyFolder:
        return translated(QT_TRANSLATE_NOOP(
            "OutputThread", "it belongs to another user in a folder with the sticky bit, so it "
                            "could not be removed"));
    case Removal::ReadOnly:
        return translated(
            QT_TRANSLATE_NOOP("OutputThread", "it is read-only, so it could not be removed"));
    case Removal::NoDeleteRight:
        return translated(QT_TRANSLATE_NOOP("OutputThread",
                                            "neither it nor its folder %1 lets this user "
                                            "delete it, so it could not be removed"))
            .arg(folder);
    }
    if (!moveFolder.isEmpty()) {
        if (!QFileInfo(moveFolder).isDir())
            return translated(
                       QT_TRANSLATE_NOOP("OutputThread", "the move folder %1 does not exist"))
                .arg(moveFolder);
        if (!folderTakesChanges(moveFolder))
            return translated(
                       QT_TRANSLATE_NOOP("OutputThread", "the move folder %1 is not writable"))
                .arg(moveFolder);
    }
    return QString();
}

QString whyNotWritable(const QString& answerPath)
{
    const QFileInfo answer(answerPath);
    const QString folder = answer.absolutePath();
    if (answer.exists()) {
        if (!DisposalCheckOs::fileWritable(systemPath(answer.absoluteFilePath())))
            return translated(
                       QT_TRANSLATE_NOOP("OutputThread", "its answer file %1 is not writable"))
                .arg(answerPath);
        return QString();
    }
    if (QFileInfo(folder).isDir()) {
        if (!folderTakesChanges(folder))
            return translated(
                       QT_TRANSLATE_NOOP("OutputThread", "its answer folder %1 is not writable"))
                .arg(folder);
        return QString();
    }
    // The answer's folder is made when missing, one level only.
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QFileInfo(parent).isDir() || !folderTakesChanges(parent))
        return translated(
                   QT_TRANSLATE_NOOP("OutputThread", "its answer folder %1 cannot be created"))
            .arg(folder);
    return QString();
}

} // namespace DisposalCheck
