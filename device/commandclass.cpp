#include "device/commandclass.h"

#include <iterator>

namespace {

struct ClassRange
{
    int first;
    int last;
    bool expectPassed;
    bool checkPaper;
};

// Commands with a fixed class; every code not listed is (false, false).
constexpr ClassRange classTable[] = {
    // paper check only
    {0x26, 0x27, false, true},
    {0x2A, 0x2A, false, true},
    {0x2C, 0x2C, false, true},
    {0x30, 0x31, false, true},
    {0x33, 0x36, false, true},
    {0x38, 0x3A, false, true},
    {0x45, 0x45, false, true},
    {0x47, 0x4A, false, true},
    {0x4C, 0x4C, false, true},
    {0x4F, 0x4F, false, true},
    {0x54, 0x55, false, true},
    {0x5E, 0x5F, false, true},
    {0x68, 0x69, false, true},
    {0x6C, 0x6D, false, true},
    {0x82, 0x82, false, true},
    {0x8A, 0x8A, false, true},
    {0xAB, 0xAB, false, true},
    {0xAE, 0xAE, false, true},
    // the answer must start with "P", paper checked
    {0x46, 0x46, true, true},
    {0x6F, 0x6F, true, true},
    {0xA3, 0xA3, true, true},
    {0xA5, 0xA6, true, true},
    {0xB0, 0xB0, true, true},
    {0xC0, 0xC0, true, true},
    // the answer must start with "P" only
    {0x60, 0x60, true, false},
    {0x6B, 0x6B, true, false},
    {0x72, 0x72, true, false},
    {0x74, 0x74, true, false},
    {0x77, 0x77, true, false},
    {0x83, 0x84, true, false},
    {0x92, 0x92, true, false},
    {0xAA, 0xAA, true, false},
    {0xDF, 0xDF, true, false},
};

// Commands whose answer starts with "P" only for some data.
enum class DataRule { StartsWithP, NotStartsWithR };

struct DataDependent
{
    int first;
    int last;
    DataRule rule;
};

constexpr DataDependent dataTable[] = {
    {0x98, 0x98, DataRule::StartsWithP},
    {0xC1, 0xC1, DataRule::StartsWithP},
    {0x9A, 0x9D, DataRule::NotStartsWithR},
};

struct BusyLimit
{
    int command;
    const char* data; // nullptr: any data
    int seconds;
};

constexpr BusyLimit busyTable[] = {
    {0x68, nullptr, 120},
    {0x6F, nullptr, 120},
    {0x6B, "DA", 180},
};
constexpr int defaultBusySeconds = 20;

} // namespace

CommandClass classifyCommand(int command, const QByteArray& data)
{
    for (const DataDependent& d : dataTable) {
        if (command < d.first || command > d.last)
            continue;
        const bool passed = d.rule == DataRule::StartsWithP
                                ? data.startsWith('P')
                                : !data.isEmpty() && !data.startsWith('R');
        return {passed, false};
    }
    for (const ClassRange& r : classTable) {
        if (command >= r.first && command <= r.last)
            return {r.expectPassed, r.checkPaper};
    }
    return {};
}

int busyLimitSeconds(int command, const QByteArray& data)
{
    for (const BusyLimit& b : busyTable) {
        if (b.command == command && (!b.data || data == b.data))
            return b.seconds;
    }
    return defaultBusySeconds;
}
