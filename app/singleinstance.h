#pragma once

#include <QLockFile>
#include <QSharedMemory>
#include <QString>
#include <memory>

// The single-instance guard and the host's call channel: a 24-byte shared block under a
// key derived from the instance argument, whose first word says that a first instance
// holds the key and whose second is the call flag further launches raise. A lock file
// beside the block tells a live owner from one that died without cleaning up, so a
// killed instance never blocks the next start; a lock file that names no owner blocks
// none either.
class SingleInstance
{
public:
    static constexpr quint32 Magic = 0xBEEFDEAD;
    static constexpr int BlockSize = 24;

    // The layout of the shared block.
    struct InstanceBlock
    {
        quint32 magic;
        qint32 callPending;
        char reserved[16];
    };

    // Attaches to the block of the instance argument's key, or creates it.
    explicit SingleInstance(const QString& instanceArg);
    ~SingleInstance();

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // "{BEEFDEAD-0497-11d3-A180-00105A27FF" + suffix + "}": suffix "FF" without an
    // instance argument, else its first character as a decimal digit (0 for a non-digit)
    // in two lower-case hex digits.
    static QString keyFor(const QString& instanceArg);

    QString key() const { return m_key; }

    // The lock file of `key` for this user, in the temporary folder.
    static QString ownerLockPath(const QString& key);

    // True when another instance holds the key; its call flag is then raised. False
    // after claiming the key (or when there is no block: the program runs unguarded).
    bool isAlreadyRunning();

    // True once after each further launch; resets the call flag.
    bool takeCall();

    // Whether the shared block is mapped.
    bool isMapped() const { return m_memory.isAttached(); }

private:
    bool ownerKnown() const;
    void removeOwnerlessLock();
    void attachOrCreate();
    void recreateStaleBlock();

    QString m_key;
    QSharedMemory m_memory;
    std::unique_ptr<QLockFile> m_ownerLock;
    bool m_ownsLock = false;
    bool m_lockHeldElsewhere = false;
};
