#include "service/disposalcheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("OutputThread", text);
}

bool folderTakesChanges(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

} // namespace

namespace DisposalCheck {

QString whyNotDisposable(const QString& commandFile, const QString& moveFolder)
{
    const QFileInfo file(commandFile);
    const QString folder = file.absolutePath();
    struct stat folderStat = {};
    struct stat fileStat = {};
    if (::stat(QFile::encodeName(folder).constData(), &folderStat) != 0 ||
        ::lstat(QFile::encodeName(file.absoluteFilePath()).constData(), &fileStat) != 0)
        return translated("it cannot be examined");
    if (!folderTakesChanges(folder))
        return translated("its folder %1 is not writable, so it could not be removed").arg(folder);
    // In a folder with the sticky bit only the owner of the file or of the folder (or a
    // user who may do anything with files) removes it.
    const uid_t user = ::geteuid();
    if ((folderStat.st_mode & S_ISVTX) && user != 0 && fileStat.st_uid != user &&
        folderStat.st_uid != user)
        return translated("it belongs to another user in a folder with the sticky bit, so it "
                          "could not be removed");
    if (!moveFolder.isEmpty()) {
        if (!QFileInfo(moveFolder).isDir())
            return translated("the move folder %1 does not exist").arg(moveFolder);
        if (!folderTakesChanges(moveFolder))
            return translated("the move folder %1 is not writable").arg(moveFolder);
    }
    return QString();
}

QString whyNotWritable(const QString& answerPath)
{
    const QFileInfo answer(answerPath);
    const QString folder = answer.absolutePath();
    if (answer.exists()) {
        if (::access(QFile::encodeName(answer.absoluteFilePath()).constData(), W_OK) != 0)
            return translated("its answer file %1 is not writable").arg(answerPath);
        return QString();
    }
    if (QFileInfo(folder).isDir()) {
        if (!folderTakesChanges(folder))
            return translated("its answer folder %1 is not writable").arg(folder);
        return QString();
    }
    // The answer's folder is made when missing, one level only.
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QFileInfo(parent).isDir() || !folderTakesChanges(parent))
        return translated("its answer folder %1 cannot be created").arg(folder);
    return QString();
}

} // namespace DisposalCheck
