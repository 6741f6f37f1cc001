#include "app/singleinstance.h"

#include "settings/instancelock.h"

QString SingleInstance::ownerLockPath(const QString& key)
{
    return InstanceLock::lockPath(key);
}

QString SingleInstance::keyFor(const QString& instanceArg)
{
    return InstanceLock::keyFor(instanceArg);
}

SingleInstance::SingleInstance(const QString& instanceArg)
    : m_key(keyFor(instanceArg)), m_guard(m_key.toStdString())
{
}
