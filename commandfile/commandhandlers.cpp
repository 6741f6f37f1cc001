#include "commandfile/commandhandlers.h"

#include "commandfile/commandfileparser.h"
#include "protocol/resultcode.h"

namespace {

using Key = CommandHandlers::Key;

struct LetterKey
{
    char key;
    Key entry;
};

struct NumberKey
{
    int key;
    Key entry;
};

// A key with a handler of its own.
constexpr Key handled(CommandHandlers::Handler handler)
{
    return Key{handler, 0, 0, ""};
}

// A key whose record is always the same: the command, the device command and the data.
constexpr Key fixed(int command, int deviceCommand, const char* data)
{
    return Key{nullptr, command, deviceCommand, data};
}

using H = CommandHandlers;

// Letter keys are case-sensitive. H and b are accepted and ask for nothing.
constexpr LetterKey letterKeys[] = {
    {'A', handled(H::keyA)},      {'B', handled(H::keyB)},      {'C', handled(H::keyC)},
    {'D', fixed('D', 0x6D, "1")}, {'E', handled(H::keyE)},      {'G', handled(H::keyG)},
    {'H', fixed(0, 0, "")},       {'I', handled(H::keyI)},      {'J', handled(H::keyJ)},
    {'K', handled(H::keyK)},      {'L', handled(H::keyL)},      {'M', handled(H::keyM)},
    {'N', handled(H::keyN)},      {'O', handled(H::keyO)},      {'P', handled(H::keyP)},
    {'Q', handled(H::keyQ)},      {'R', handled(H::keyR)},      {'S', handled(H::keyS)},
    {'T', handled(H::keyT)},      {'U', handled(H::keyU)},      {'V', fixed('V', 0x82, "")},
    {'W', handled(H::keyW)},      {'X', handled(H::keyX)},      {'Y', handled(H::keyY)},
    {'Z', fixed('Z', 0x45, "")},  {'a', handled(H::keyLowerA)}, {'b', fixed(0, 0, "")},
    {'c', handled(H::keyLowerC)}, {'g', handled(H::keyLowerG)}, {'q', handled(H::keyLowerQ)},
    {'r', handled(H::keyLowerR)},
};

constexpr NumberKey numberKeys[] = {
    {37, handled(H::key37)},     {39, handled(H::key39)},      {98, handled(H::key98)},
    {131, handled(H::key131)},   {132, handled(H::key131)},    {133, handled(H::key131)},
    {140, handled(H::key140)},   {141, handled(H::key141)},    {149, handled(H::key149)},
    {150, handled(H::key150)},   {151, handled(H::key151)},    {152, handled(H::key152)},
    {153, handled(H::key153)},   {159, fixed(159, 0x5A, "1")}, {162, fixed(162, 0x6E, "A")},
    {163, fixed(163, 0x63, "")}, {177, handled(H::key177)},
};

} // namespace

const CommandHandlers::Key* CommandHandlers::forLetter(char key)
{
    for (const LetterKey& k : letterKeys) {
        if (k.key == key)
            return &k.entry;
    }
    return nullptr;
}

const CommandHandlers::Key* CommandHandlers::forNumber(int key)
{
    for (const NumberKey& k : numberKeys) {
        if (k.key == key)
            return &k.entry;
    }
    return nullptr;
}

void CommandHandlers::apply(const Key& key, HandlerContext& p)
{
    if (key.handler) {
        key.handler(p);
        return;
    }
    p.begin(key.command, key.deviceCommand);
    p.work().data = QByteArray(key.data);
}

bool CommandHandlers::readSign(const QByteArray& field, bool* negative)
{
    // An empty field or one that is no number is no sign: taking it for 0 would sell
    // what the host may have meant as a storno.
    bool isNumber = false;
    const int value = field.toInt(&isNumber);
    *negative = isNumber && value == 1;
    return isNumber && (value == 0 || value == 1);
}

bool CommandHandlers::takeSign(HandlerContext& p, const QByteArray& field, bool* negative)
{
    if (readSign(field, negative))
        return true;
    p.fail(Result::ValueOutOfRange);
    return false;
}

bool CommandHandlers::isSet(const QByteArray& field)
{
    return !field.isEmpty() && field.toDouble() != 0.0;
}

int CommandHandlers::toInt(const QByteArray& field)
{
    return field.toInt();
}

QByteArray CommandHandlers::joinNonEmpty(const QByteArray* parts, int n)
{
    QByteArray joined;
    for (int i = 0; i < n; ++i) {
        if (parts[i].isEmpty())
            continue;
        if (i > 0)
            joined += '\t';
        joined += parts[i];
    }
    return joined;
}

CommandRecord& CommandHandlers::work(HandlerContext& p)
{
    return p.work();
}

bool CommandHandlers::nextField(HandlerContext& p, QByteArray& field)
{
    return p.nextField(field);
}

bool CommandHandlers::requireFields(HandlerContext& p, QByteArray* fields, int n,
                                    Result::Code missingResult)
{
    if (p.nextFields(fields, n))
        return true;
    p.fail(missingResult);
    return false;
}

int CommandHandlers::optionalFields(HandlerContext& p, QByteArray* fields, int n)
{
    int read = 0;
    while (read < n && p.nextField(fields[read]))
        ++read;
    for (int i = read; i < n; ++i)
        fields[i].clear();
    return read;
}

void CommandHandlers::begin(HandlerContext& p, int command, int deviceCommand)
{
    p.begin(command, deviceCommand);
}

void CommandHandlers::fail(HandlerContext& p, Result::Code result)
{
    p.fail(result);
}

quint32 CommandHandlers::deviceParameter(const HandlerContext& p, int position)
{
    return p.deviceParameter(position);
}

int CommandHandlers::deviceModifier(const HandlerContext& p)
{
    return p.options().deviceModifier;
}

OperatorOverride& CommandHandlers::overriddenOperator(HandlerContext& p)
{
    return p.operatorOverride();
}
