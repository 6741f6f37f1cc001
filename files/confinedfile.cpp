#include "files/confinedfile.h"

#include "files/confinedfileos.h"

namespace {

bool openWrapped(const QString& folder, const QString& name, ConfinedFileOs::Access access,
                 QFile& file, QString& error)
{
    // The system layer takes UTF-8 on every system.
    std::string why;
    const int fd = ConfinedFileOs::open(folder.toUtf8().toStdString(), name.toUtf8().toStdString(),
                                        access, why);
    if (fd < 0) {
        error = QString::fromStdString(why);
        return false;
    }
    const QIODevice::OpenMode mode =
        access == ConfinedFileOs::Access::Write ? QIODevice::WriteOnly : QIODevice::ReadOnly;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ConfinedFileOs::close(fd);
        return false;
    }
    return true;
}

} // namespace

namespace ConfinedFile {

bool openForWriting(const QString& folder, const QString& name, QFile& file, QString& error)
{
    return openWrapped(folder, name, ConfinedFileOs::Access::Write, file, error);
}

bool openForReading(const QString& folder, const QString& name, QFile& file, QString& error)
{
    return openWrapped(folder, name, ConfinedFileOs::Access::Read, file, error);
}

bool flushToDisk(QFile& file, QString& error)
{
    if (!file.flush()) {
        error = file.errorString();
        return false;
    }
    std::string why;
    if (!ConfinedFileOs::sync(file.handle(), why)) {
        error = QString::fromStdString(why);
        return false;
    }
    return true;
}

} // namespace ConfinedFile
