#include "service/journalexport.h"

#include "codecs/textencoding.h"
#include "device/resultcode.h"

#include <QCryptographicHash>
#include <QFile>

#include <cstdio>

namespace {

constexpr int CommandReadJournal = 177;
constexpr int CommandEraseJournal = 178;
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
int copyJournal(RunChannel& channel, QFile& file)
{
    int result = channel.sendCommand(CommandReadJournal, "F");
    while (result == Result::Ok) {
        const QByteArray piece = channel.lastAnswer();
        if (piece.startsWith('E'))
            break;
        if (file.write(piece + "\r\n") != piece.size() + 2)
            return Result::JournalFileError;
        result = channel.sendCommand(CommandReadJournal, "N");
    }
    return result;
}

// The digest of what is on the disk, so that it covers the file exactly as the host
// will read it.
int digestOfFile(const QString& path, QByteArray& digest)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stdout, "Can't open the file %s: %s. \n", qPrintable(path),
                     qPrintable(file.errorString()));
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

int exportFiles(RunChannel& channel, const QByteArray fields[3])
{
    const QString journalPath = TextEncoding::fromDevice(fields[0]);
    const QString digestPath = TextEncoding::fromDevice(fields[1]);

    QFile journal(journalPath);
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Result::JournalFileError;
    int result = copyJournal(channel, journal);
    journal.close();
    if (result == Result::Ok && journal.error() != QFileDevice::NoError)
        result = Result::JournalFileError;
    if (result != Result::Ok)
        return result;

    QByteArray digest;
    result = digestOfFile(journalPath, digest);
    if (result != Result::Ok)
        return result;

    QFile digestFile(digestPath);
    if (!digestFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Result::JournalFileError;
    const bool written = digestFile.write(digest) == digest.size();
    digestFile.close();
    if (!written || digestFile.error() != QFileDevice::NoError)
        return Result::JournalFileError;

    if (asksForErase(fields[2]))
        result = channel.sendCommand(CommandEraseJournal, digest);
    return result;
}

} // namespace

int exportJournal(RunChannel& channel, const QList<CommandRecord>& records, int index)
{
    if (index < 0 || index >= records.size())
        return Result::ApplicationError;

    QByteArray fields[3];
    if (!splitFields(records.at(index).data, fields) || fields[0].isEmpty() || fields[1].isEmpty())
        return Result::ErrorSha1;

    channel.showTrayMessage(QStringLiteral("Reading EJT..."), TrayIcon::Information,
                            TrayMessageSeconds);
    const int result = exportFiles(channel, fields);
    channel.showTrayMessage(QStringLiteral("Reading EJT... done."), TrayIcon::Information,
                            TrayMessageSeconds);
    return result;
}
