#pragma once

#include "app/instanceguard.h"

#include <QString>

// The single-instance guard and the host's call channel: a 24-byte shared block under a
// key derived from the instance argument, whose first word says that a first instance
// holds the key and whose second is the call flag further launches raise. The system
// layer (app/instanceguard.h) tells a live owner from one that died without cleaning up,
// so a killed instance never blocks the next start: on Linux a lock file beside the
// block (a lock file that names no owner blocks none either), on Windows a named mutex.
class SingleInstance
{
public:
    static constexpr quint32 Magic = InstanceGuard::Magic;
    static constexpr int BlockSize = InstanceGuard::BlockSize;
    using InstanceBlock = ::InstanceBlock;

    // Attaches to the block of the instance argument's key, or creates it.
    explicit SingleInstance(const QString& instanceArg);

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // "{BEEFDEAD-0497-11d3-A180-00105A27FF" + suffix + "}": suffix "FF" without an
    // instance argument, else its first character as a decimal digit (0 for a non-digit)
    // in two lower-case hex digits.
    static QString keyFor(const QString& instanceArg);

    QString key() const { return m_key; }

    // The lock file of `key` for this user, in the temporary folder (Linux).
    static QString ownerLockPath(const QString& key);

    // True when another instance holds the key; its call flag is then raised. False
    // after claiming the key (or when there is no block: the program runs unguarded).
    bool isAlreadyRunning() { return m_guard.isAlreadyRunning(); }

    // True once after each further launch; resets the call flag.
    bool takeCall() { return m_guard.takeCall(); }

    // Whether the shared block is mapped.
    bool isMapped() const { return m_guard.isMapped(); }

private:
    QString m_key;
    InstanceGuard m_guard;
};
