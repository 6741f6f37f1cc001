#include "app/instanceguard.h"

#include "settings/instancelock.h"

#include <QFile>
#include <QLockFile>
#include <QSharedMemory>
#include <QString>

#include <cstring>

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
    InstanceBlock* block() const
    {
        if (!m_locked || !m_memory.isAttached())
            return nullptr;
        return static_cast<InstanceBlock*>(m_memory.data());
    }

private:
    QSharedMemory& m_memory;
    bool m_locked;
};

} // namespace

struct InstanceGuard::Guard
{
    explicit Guard(const QString& key)
        : key(key), memory(key), ownerLock(std::make_unique<QLockFile>(InstanceLock::lockPath(key)))
    {
    }

    bool ownerKnown() const;
    void removeOwnerlessLock();
    void attachOrCreate();
    void recreateStaleBlock();

    QString key;
    QSharedMemory memory;
    std::unique_ptr<QLockFile> ownerLock;
    bool ownsLock = false;
    bool lockHeldElsewhere = false;
};

// The block's owner holds the instance's lock file for its lifetime; the file names the
// owner's process, so a later start sees that a killed owner is gone. One per user and key.
InstanceGuard::InstanceGuard(const std::string& key)
    : d(std::make_unique<Guard>(QString::fromStdString(key)))
{
    // A lock is stale only when its process is gone, never by age: the service runs for
    // months.
    d->ownerLock->setStaleLockTime(0);
    d->ownsLock = d->ownerLock->tryLock(0);
    if (!d->ownsLock && d->ownerLock->error() == QLockFile::LockFailedError && !d->ownerKnown()) {
        d->removeOwnerlessLock();
        d->ownsLock = d->ownerLock->tryLock(0);
    }
    d->lockHeldElsewhere = !d->ownsLock && d->ownerLock->error() == QLockFile::LockFailedError;
    d->attachOrCreate();
    if (d->ownsLock)
        d->recreateStaleBlock();
}

InstanceGuard::~InstanceGuard()
{
    if (d->memory.isAttached())
        d->memory.detach();
    if (d->ownsLock)
        d->ownerLock->unlock();
}

bool InstanceGuard::Guard::ownerKnown() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    return ownerLock->getLockInfo(&pid, &host, &application);
}

// A lock file that names no owner (empty, damaged or unreadable: a start killed while it
// wrote the file, or a file changed by hand) can never be proved stale by its owner's
// death, so it would block every start: it is taken as stale. The toolkit removes it
// only when no live process holds it locked; a file this user cannot even open is not
// one that a live instance of this user holds, and is removed as it is.
void InstanceGuard::Guard::removeOwnerlessLock()
{
    if (ownerLock->removeStaleLockFile())
        return;
    const QString path = InstanceLock::lockPath(key);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        QFile::remove(path);
}

void InstanceGuard::Guard::attachOrCreate()
{
    if (memory.attach(QSharedMemory::ReadWrite)) {
        if (memory.size() >= InstanceGuard::BlockSize)
            return;
        memory.detach();
    }
    if (memory.create(InstanceGuard::BlockSize, QSharedMemory::ReadWrite)) {
        BlockLock lock(memory);
        if (InstanceBlock* block = lock.block())
            std::memset(block, 0, sizeof *block);
        return;
    }
    // Someone else created it in between.
    if (memory.error() == QSharedMemory::AlreadyExists)
        memory.attach(QSharedMemory::ReadWrite);
}

// Holding the owner lock means no live first instance exists: a block that still says
// otherwise was left by a killed one, and so may be its call flag.
void InstanceGuard::Guard::recreateStaleBlock()
{
    bool stale = false;
    {
        BlockLock lock(memory);
        if (InstanceBlock* block = lock.block())
            stale = block->magic == InstanceGuard::Magic;
    }
    if (!stale)
        return;
    memory.detach();
    attachOrCreate();
    BlockLock lock(memory);
    if (InstanceBlock* block = lock.block()) {
        if (block->magic == InstanceGuard::Magic)
            std::memset(block, 0, sizeof *block);
    }
}

bool InstanceGuard::isAlreadyRunning()
{
    BlockLock lock(d->memory);
    InstanceBlock* block = lock.block();
    if (d->lockHeldElsewhere) {
        if (block)
            block->callPending = 1;
        return true;
    }
    if (!block)
        return false;
    if (block->magic == InstanceGuard::Magic && !d->ownsLock) {
        block->callPending = 1;
        return true;
    }
    block->magic = InstanceGuard::Magic;
    return false;
}

bool InstanceGuard::takeCall()
{
    BlockLock lock(d->memory);
    InstanceBlock* block = lock.block();
    if (!block)
        return false;
    const bool pending = block->callPending != 0;
    block->callPending = 0;
    return pending;
}

bool InstanceGuard::isMapped() const
{
    return d->memory.isAttached();
}
