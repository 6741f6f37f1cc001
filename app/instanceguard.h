#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The layout of the single-instance block shared by the launches of one instance key.
struct InstanceBlock
{
    uint32_t magic;      // InstanceGuard::Magic once a first instance holds the key
    int32_t callPending; // raised by every further launch, taken by the first instance
    char reserved[16];
};

// The operating system's part of the single-instance guard (instanceguard_posix.cpp,
// instanceguard_win.cpp): the shared block under a key, its cross-process lock, and the
// knowledge whether the instance that claimed the key still lives, so that a killed
// instance never blocks the next start. Plain strings: each system's file builds
// without the toolkit.
class InstanceGuard
{
public:
    static constexpr uint32_t Magic = 0xBEEFDEAD;
    static constexpr int BlockSize = 24;

    // Attaches to the block of `key`, or creates it.
    explicit InstanceGuard(const std::string& key);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // True when a live instance holds the key; its call flag is then raised. False after
    // claiming the key (or when there is no block: the program runs unguarded). On
    // Windows the claim belongs to the calling thread, which must live as long as the
    // claim should: the program's main thread.
    bool isAlreadyRunning();

    // True once after each further launch; resets the call flag.
    bool takeCall();

    // Whether the shared block is mapped.
    bool isMapped() const;

private:
    struct Guard;
    std::unique_ptr<Guard> d;
};

static_assert(sizeof(InstanceBlock) == InstanceGuard::BlockSize);
