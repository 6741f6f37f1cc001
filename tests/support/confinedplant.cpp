#include "support/confinedplant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace ConfinedPlant {

namespace {

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

bool plant(const LayerCases::ConfinedOpenCase& c, const QString& folder, const QString& outside)
{
    using LayerCases::Planted;
    if (!QDir(folder).removeRecursively() || !QDir(outside).removeRecursively() ||
        !QDir().mkpath(folder) || !QDir().mkpath(outside) ||
        !writeFile(outside + QStringLiteral("/target"), LayerCases::confinedOutsideText))
        return false;
    const QString path = folder + u'/' + QLatin1String(c.fileName);
    switch (c.planted) {
    case Planted::Nothing:
        return true;
    case Planted::RegularFile:
        return writeFile(path, plantedText);
    case Planted::Folder:
        return QDir().mkpath(path);
    case Planted::HardLinkOut:
        return ::link(QFile::encodeName(outside + QStringLiteral("/target")).constData(),
                      QFile::encodeName(path).constData()) == 0;
    case Planted::SymbolicLinkOut:
        return QFile::link(outside + QStringLiteral("/target"), path);
    case Planted::SymbolicLinkInside:
        return writeFile(folder + QStringLiteral("/beside"), plantedText) &&
               QFile::link(QStringLiteral("beside"), path);
    case Planted::FolderLinkOut:
        return QFile::link(outside, path);
    case Planted::DanglingLink:
        return QFile::link(outside + QStringLiteral("/new"), path);
    }
    return false;
}

QString wrongAfter(const LayerCases::ConfinedOpenCase& c, const QString& folder,
                   const QString& outside, bool opened)
{
    using LayerCases::Planted;
    if (opened != c.opens)
        return opened ? QStringLiteral("opened") : QStringLiteral("refused");
    const QByteArray target = readFile(outside + QStringLiteral("/target"));
    if (target != LayerCases::confinedOutsideText)
        return QStringLiteral("the file outside holds ") + QString::fromLatin1(target);
    if (QFileInfo::exists(outside + QStringLiteral("/new")))
        return QStringLiteral("a file was made outside");
    if (c.planted == Planted::SymbolicLinkInside &&
        readFile(folder + QStringLiteral("/beside")) != plantedText)
        return QStringLiteral("the file beside it was changed");
    const QString path = folder + u'/' + QLatin1String(c.fileName);
    const QFileInfo info(path);
    const bool link = c.planted == Planted::SymbolicLinkOut ||
                      c.planted == Planted::SymbolicLinkInside ||
                      c.planted == Planted::FolderLinkOut || c.planted == Planted::DanglingLink;
    if (link && !info.isSymLink())
        return QStringLiteral("the link was replaced");
    if (c.planted == Planted::Folder && !info.isDir())
        return QStringLiteral("the folder was replaced");
    if (opened && c.forWriting && readFile(path) != LayerCases::confinedWrittenText)
        return QStringLiteral("the file holds ") + QString::fromLatin1(readFile(path));
    if (!c.forWriting && c.planted == Planted::RegularFile && readFile(path) != plantedText)
        return QStringLiteral("reading changed the file");
    return QString();
}

} // namespace ConfinedPlant
