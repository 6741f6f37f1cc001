#include "settings/instancelock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>

namespace InstanceLock {

QString keyFor(const QString& instanceArg)
{
    QString suffix = QStringLiteral("FF");
    if (!instanceArg.isEmpty()) {
        const QChar first = instanceArg.at(0);
        const int digit = first >= u'0' && first <= u'9' ? first.unicode() - u'0' : 0;
        suffix = QStringLiteral("%1").arg(digit, 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("{BEEFDEAD-0497-11d3-A180-00105A27FF") + suffix + u'}';
}

QString lockPath(const QString& key)
{
    const QByteArray digest =
        QCryptographicHash::hash((key + QDir::homePath()).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QDir::tempPath() + QLatin1String("/tillor-") + QString::fromLatin1(digest) +
           QLatin1String(".lock");
}

qint64 runningOwner(const QString& instanceArg)
{
    QLockFile lock(lockPath(keyFor(instanceArg)));
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        lock.unlock();
        return 0;
    }
    qint64 pid = 0;
    QString host, application;
    if (lock.error() != QLockFile::LockFailedError || !lock.getLockInfo(&pid, &host, &application))
        return 0;
    return pid;
}

} // namespace InstanceLock
