// The POSIX side of the command-file queue: names compared as the file system does, and
// the listing of names as bytes, which the toolkit's listing cannot show undecoded.
#include "service/commandfilequeue.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <dirent.h>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("OutputThread", text);
}

} // namespace

Qt::CaseSensitivity CommandFileQueue::nameCase()
{
    return Qt::CaseSensitive;
}

void CommandFileQueue::checkListedNames(const QString& folder, const QString& filter)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    const QRegularExpression pattern = QRegularExpression::fromWildcard(filter);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        const QString decoded = QFile::decodeName(name);
        if (QFile::encodeName(decoded) == name || !pattern.match(decoded).hasMatch())
            continue;
        sayOnce(QStringLiteral("name:") + QString::fromLatin1(name.toHex()),
                translated("Command file %1 in %2 is not run: its name is not valid in the "
                           "system's encoding.")
                    .arg(QString::fromLatin1(name.toPercentEncoding("/.-_ ")), folder));
    }
    ::closedir(dir);
}
