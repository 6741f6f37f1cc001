#include "app/instanceguard.h"

#include "codecs/widetext_win.h"

#include <windows.h>

#include <cstring>
#include <mutex>
#include <set>

namespace {

// How long a launch waits for another one that is inside the block.
constexpr DWORD lockWaitMs = 5000;

std::wstring objectName(const std::string& key, const char* part)
{
    return WideText::fromUtf8("Local\\" + key + part);
}

// Taking a mutex whose holder died succeeds too (WAIT_ABANDONED): a killed launch never
// locks out the next one.
bool take(HANDLE mutex, DWORD waitMs, bool* abandoned = nullptr)
{
    const DWORD result = WaitForSingleObject(mutex, waitMs);
    if (abandoned)
        *abandoned = result == WAIT_ABANDONED;
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

class BlockLock
{
public:
    BlockLock(HANDLE mutex, InstanceBlock* block)
        : m_mutex(mutex), m_locked(mutex && block && take(mutex, lockWaitMs)), m_block(block)
    {
    }
    ~BlockLock()
    {
        if (m_locked)
            ReleaseMutex(m_mutex);
    }
    BlockLock(const BlockLock&) = delete;
    BlockLock& operator=(const BlockLock&) = delete;
    InstanceBlock* block() const { return m_locked ? m_block : nullptr; }

private:
    HANDLE m_mutex;
    bool m_locked;
    InstanceBlock* m_block;
};

// A mutex belongs to a thread, which may take it again: a second guard of a key that this
// process already holds learns of the first here.
std::mutex claimsMutex;
std::set<std::string> claimedKeys;

bool claimedHere(const std::string& key)
{
    const std::lock_guard<std::mutex> hold(claimsMutex);
    return claimedKeys.count(key) != 0;
}

} // namespace

// The block is a named mapping of the paging file, which the system frees with the last
// process that has it open. A mutex beside it serialises access to its two words; a
// second one is held by the first instance for its life, so a block whose owner was
// killed while other launches kept it open is known as stale.
struct InstanceGuard::Guard
{
    std::string key;
    HANDLE lock = nullptr;
    HANDLE owner = nullptr;
    HANDLE mapping = nullptr;
    InstanceBlock* block = nullptr;
    bool ownsKey = false;
};

InstanceGuard::InstanceGuard(const std::string& key) : d(std::make_unique<Guard>())
{
    d->key = key;
    d->lock = CreateMutexW(nullptr, FALSE, objectName(key, "-lock").c_str());
    d->owner = CreateMutexW(nullptr, FALSE, objectName(key, "-owner").c_str());
    d->mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, BlockSize,
                                    objectName(key, "-block").c_str());
    // A new mapping is zero-filled by the system.
    if (d->mapping && d->lock)
        d->block = static_cast<InstanceBlock*>(
            MapViewOfFile(d->mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, BlockSize));
}

InstanceGuard::~InstanceGuard()
{
    if (d->ownsKey) {
        ReleaseMutex(d->owner);
        const std::lock_guard<std::mutex> hold(claimsMutex);
        claimedKeys.erase(d->key);
    }
    if (d->block)
        UnmapViewOfFile(d->block);
    for (HANDLE handle : {d->mapping, d->owner, d->lock}) {
        if (handle)
            CloseHandle(handle);
    }
}

bool InstanceGuard::isAlreadyRunning()
{
    BlockLock lock(d->lock, d->block);
    InstanceBlock* block = lock.block();
    if (!block)
        return false;
    if (d->ownsKey)
        return false;
    bool abandoned = false;
    if (claimedHere(d->key) || (d->owner && !take(d->owner, 0, &abandoned))) {
        block->callPending = 1;
        return true;
    }
    if (!d->owner && block->magic == Magic) {
        block->callPending = 1;
        return true;
    }
    d->ownsKey = d->owner != nullptr;
    if (d->ownsKey) {
        const std::lock_guard<std::mutex> hold(claimsMutex);
        claimedKeys.insert(d->key);
    }
    // The key is free: whatever the block says was left by an instance that is gone, the
    // call flag included.
    if (block->magic == Magic || abandoned)
        std::memset(block, 0, sizeof *block);
    block->magic = Magic;
    return false;
}

bool InstanceGuard::takeCall()
{
    BlockLock lock(d->lock, d->block);
    InstanceBlock* block = lock.block();
    if (!block)
        return false;
    const bool pending = block->callPending != 0;
    block->callPending = 0;
    return pending;
}

bool InstanceGuard::isMapped() const
{
    return d->block != nullptr;
}
