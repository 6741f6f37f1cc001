#include "service/journalexport.h"

#include "codecs/textencoding.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "files/commandfilequeue.h"
#include "files/confinedfile.h"
#include "settings/appsettings.h"
#include "settings/logfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int TrayMessageSeconds = 5;
constexpr qint64 DigestReadPiece = 1000;

bool splitFields(const QByteArray& data, QByteArray fields[3])
{
    qsizetype from = 0;
    for (int i = 0; i < 3; ++i) {
        const qsizetype end = data.indexOf(';', from);
        if (end < 0)
            return false;
        fields[i] = data.mid(from, end - from);
        from = end + 1;
    }
    return true;
}

bool asksForErase(const QByteArray& option)
{
    const QByteArray upper = option.toUpper();
    return upper == "1" || upper == "ERASE" || upper == "YES";
}

// Pieces of the journal until its end marker, each closed by CR LF in the file.
Result::Code copyJournal(RunChannel& channel, QFile& file)
{
    Result::Code result = channel.sendCommand(DeviceCommand::ReadJournal, "F");
    while (result == Result::Ok) {
        const QByteArray piece = channel.lastAnswer();
        if (piece.startsWith('E'))
            break;
        if (file.write(piece + "\r\n") != piece.size() + 2)
            return Result::JournalFileError;
        result = channel.sendCommand(DeviceCommand::ReadJournal, "N");
    }
    return result;
}

// A file of the export: the resolved folder it lies in and its name there.
struct ExportTarget
{
    QString requested;
    QString folder;
    QString name;
};

void logRefusal(const QString& requested, const QString& why)
{
    writeToLogFile(QStringLiteral("Journal export to %1 refused: %2.").arg(requested, why));
}

// A command file may write only inside the export folder: a bare name or a relative path
// lands there, and any path's folder, with ".." and symbolic links resolved, must be the
// export folder or one inside it.
bool resolveTarget(const QString& exportDir, const QString& requested, ExportTarget& target)
{
    target.requested = requested;
    if (!exportDir.isEmpty())
        QDir().mkpath(exportDir);
    const QString root = exportDir.isEmpty() ? QString() : QFileInfo(exportDir).canonicalFilePath();
    if (root.isEmpty()) {
        logRefusal(requested,
                   QStringLiteral("the export folder \"%1\" cannot be made").arg(exportDir));
        return false;
    }
    QString path = QDir::fromNativeSeparators(requested);
    if (QDir::isRelativePath(path))
        path = root + u'/' + path;
    const qsizetype slash = path.lastIndexOf(u'/');
    target.name = path.mid(slash + 1);
    if (target.name.isEmpty() || target.name == u'.' || target.name == QLatin1String("..")) {
        logRefusal(requested, QStringLiteral("it names no file"));
        return false;
    }
    target.folder =
        QFileInfo(slash == 0 ? QStringLiteral("/") : path.left(slash)).canonicalFilePath();
    if (target.folder.isEmpty()) {
        logRefusal(requested, QStringLiteral("its folder does not exist"));
        return false;
    }
    const QString inside = root.endsWith(u'/') ? root : root + u'/';
    if (target.folder != root && !target.folder.startsWith(inside)) {
        logRefusal(requested, QStringLiteral("it is outside the export folder %1").arg(root));
        return false;
    }
    return true;
}

bool openTarget(const ExportTarget& target, QFile& file)
{
    QString why;
    if (ConfinedFile::openForWriting(target.folder, target.name, file, why))
        return true;
    logRefusal(target.requested, why);
    return false;
}

// The digest of what is on the disk, so that it covers the file exactly as the host
// will read it.
Result::Code digestOfFile(const ExportTarget& target, QByteArray& digest)
{
    QFile file;
    QString why;
    if (!ConfinedFile::openForReading(target.folder, target.name, file, why)) {
        std::fprintf(stdout, "Can't open the file %s: %s. \n", qPrintable(target.requested),
                     qPrintable(why));
        std::fflush(stdout);
        return Result::ErrorSha1;
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    while (!file.atEnd()) {
        const QByteArray piece = file.read(DigestReadPiece);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError)
            return Result::ErrorSha1;
        hash.addData(piece);
    }
    digest = hash.result().toHex().toUpper();
    return Result::Ok;
}

bool sameFile(const ExportTarget& a, const ExportTarget& b)
{
    return a.folder == b.folder &&
           a.name.compare(b.name, CommandFileQueue::nameCase()) == 0;
}

// Makes what was written to the file durable and closes it; false when a step fails.
bool flushed(const ExportTarget& target, QFile& file)
{
    QString why;
    const bool ok = ConfinedFile::flushToDisk(file, why);
    if (!ok)
        logRefusal(target.requested, why);
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

// What the digest file holds, read back.
bool readBack(const ExportTarget& target, QByteArray& content)
{
    QFile file;
    QString why;
    if (!ConfinedFile::openForReading(target.folder, target.name, file, why))
        return false;
    content = file.readAll();
    return file.error() == QFileDevice::NoError;
}

Result::Code exportFiles(RunChannel& channel, const QString& exportDir, const QByteArray fields[3])
{
    // Both names are checked before the device is asked: a digest written over the
    // journal would leave nothing of the export behind the device's erased copy.
    ExportTarget journalTarget;
    ExportTarget digestTarget;
    if (!resolveTarget(exportDir, TextEncoding::fromDevice(fields[0]), journalTarget) ||
        !resolveTarget(exportDir, TextEncoding::fromDevice(fields[1]), digestTarget))
        return Result::JournalFileError;
    if (sameFile(journalTarget, digestTarget)) {
        logRefusal(digestTarget.requested, QStringLiteral("it is the journal file itself"));
        return Result::JournalFileError;
    }

    QFile journal;
    if (!openTarget(journalTarget, journal))
        return Result::JournalFileError;
    Result::Code result = copyJournal(channel, journal);
    if (!flushed(journalTarget, journal) && result == Result::Ok)
        result = Result::JournalFileError;
    if (result != Result::Ok)
        return result;

    QByteArray digest;
    result = digestOfFile(journalTarget, digest);
    if (result != Result::Ok)
        return result;

    QFile digestFile;
    if (!openTarget(digestTarget, digestFile))
        return Result::JournalFileError;
    const bool written = digestFile.write(digest) == digest.size();
    if (!flushed(digestTarget, digestFile) || !written)
        return Result::JournalFileError;

    // The device's copy goes only when both files on the disk are what was read.
    QByteArray onDisk;
    QByteArray journalAgain;
    if (!readBack(digestTarget, onDisk) || onDisk != digest ||
        digestOfFile(journalTarget, journalAgain) != Result::Ok || journalAgain != digest) {
        logRefusal(journalTarget.requested,
                   QStringLiteral("the files read back do not match the journal read"));
        return Result::ErrorSha1;
    }
    if (asksForErase(fields[2]))
        result = channel.sendCommand(DeviceCommand::EraseJournal, digest);
    return result;
}

} // namespace

Result::Code exportJournal(RunChannel& channel, const AppSettings& settings,
                           const QList<CommandRecord>& records, int index)
{
    if (index < 0 || index >= records.size())
        return Result::ApplicationError;

    QByteArray fields[3];
    if (!splitFields(records.at(index).data, fields) || fields[0].isEmpty() || fields[1].isEmpty())
        return Result::ErrorSha1;

    channel.showTrayMessage(QStringLiteral("Reading EJT..."), TrayIcon::Information,
                            TrayMessageSeconds);
    const Result::Code result = exportFiles(channel, settings.ExportDir, fields);
    channel.showTrayMessage(QStringLiteral("Reading EJT... done."), TrayIcon::Information,
                            TrayMessageSeconds);
    return result;
}
