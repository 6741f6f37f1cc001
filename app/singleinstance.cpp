#include "app/singleinstance.h"

#include "settings/instancelock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstring>

static_assert(sizeof(SingleInstance::InstanceBlock) == SingleInstance::BlockSize);

// The block's owner holds this lock file for its lifetime; the file names the owner's
// process, so a later start sees that a killed owner is gone. One per user and key.
QString SingleInstance::ownerLockPath(const QString& key)
{
    return InstanceLock::lockPath(key);
}

namespace {

class BlockLock
{
public:
    explicit BlockLock(QSharedMemory& memory) : m_memory(memory), m_locked(memory.lock()) {}
    ~BlockLock()
    {
        if (m_locked)
            m_memory.unlock();
    }
    SingleInstance::InstanceBlock* block() const
    {
        if (!m_locked || !m_memory.isAttached())
            return nullptr;
        return static_cast<SingleInstance::InstanceBlock*>(m_memory.data());
    }

private:
    QSharedMemory& m_memory;
    bool m_locked;
};

} // namespace

QString SingleInstance::keyFor(const QString& instanceArg)
{
    return InstanceLock::keyFor(instanceArg);
}

SingleInstance::SingleInstance(const QString& instanceArg)
    : m_key(keyFor(instanceArg)), m_memory(m_key),
      m_ownerLock(std::make_unique<QLockFile>(ownerLockPath(m_key)))
{
    // A lock is stale only when its process is gone, never by age: the service runs for
    // months.
    m_ownerLock->setStaleLockTime(0);
    m_ownsLock = m_ownerLock->tryLock(0);
    if (!m_ownsLock && m_ownerLock->error() == QLockFile::LockFailedError && !ownerKnown()) {
        removeOwnerlessLock();
        m_ownsLock = m_ownerLock->tryLock(0);
    }
    m_lockHeldElsewhere = !m_ownsLock && m_ownerLock->error() == QLockFile::LockFailedError;
    attachOrCreate();
    if (m_ownsLock)
        recreateStaleBlock();
}

SingleInstance::~SingleInstance()
{
    if (m_memory.isAttached())
        m_memory.detach();
    if (m_ownsLock)
        m_ownerLock->unlock();
}

bool SingleInstance::ownerKnown() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    return m_ownerLock->getLockInfo(&pid, &host, &application);
}

// A lock file that names no owner (empty, damaged or unreadable: a start killed while it
// wrote the file, or a file changed by hand) can never be proved stale by its owner's
// death, so it would block every start: it is taken as stale. The toolkit removes it
// only when no live process holds it locked; a file this user cannot even open is not
// one that a live instance of this user holds, and is removed as it is.
void SingleInstance::removeOwnerlessLock()
{
    if (m_ownerLock->removeStaleLockFile())
        return;
    const QString path = ownerLockPath(m_key);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        QFile::remove(path);
}

void SingleInstance::attachOrCreate()
{
    if (m_memory.attach(QSharedMemory::ReadWrite)) {
        if (m_memory.size() >= BlockSize)
            return;
        m_memory.detach();
    }
    if (m_memory.create(BlockSize, QSharedMemory::ReadWrite)) {
        BlockLock lock(m_memory);
        if (InstanceBlock* block = lock.block())
            std::memset(block, 0, sizeof *block);
        return;
    }
    // Someone else created it in between.
    if (m_memory.error() == QSharedMemory::AlreadyExists)
        m_memory.attach(QSharedMemory::ReadWrite);
}

// Holding the owner lock means no live first instance exists: a block that still says
// otherwise was left by a killed one, and so may be its call flag.
void SingleInstance::recreateStaleBlock()
{
    bool stale = false;
    {
        BlockLock lock(m_memory);
        if (InstanceBlock* block = lock.block())
            stale = block->magic == Magic;
    }
    if (!stale)
        return;
    m_memory.detach();
    attachOrCreate();
    BlockLock lock(m_memory);
    if (InstanceBlock* block = lock.block()) {
        if (block->magic == Magic)
            std::memset(block, 0, sizeof *block);
    }
}

bool SingleInstance::isAlreadyRunning()
{
    BlockLock lock(m_memory);
    InstanceBlock* block = lock.block();
    if (m_lockHeldElsewhere) {
        if (block)
            block->callPending = 1;
        return true;
    }
    if (!block)
        return false;
    if (block->magic == Magic && !m_ownsLock) {
        block->callPending = 1;
        return true;
    }
    block->magic = Magic;
    return false;
}

bool SingleInstance::takeCall()
{
    BlockLock lock(m_memory);
    InstanceBlock* block = lock.block();
    if (!block)
        return false;
    const bool pending = block->callPending != 0;
    block->callPending = 0;
    return pending;
}
