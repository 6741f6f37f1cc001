#include "commandfile/commandhandlers.h"

#include "commandfile/commandfileparser.h"
#include "protocol/resultcode.h"

namespace {

struct LetterKey
{
    char key;
    CommandHandlers::Handler handler;
};

struct NumberKey
{
    int key;
    CommandHandlers::Handler handler;
};

// Letter keys are case-sensitive. H and b are accepted and ask for nothing.
constexpr LetterKey letterKeys[] = {
    {'A', CommandHandlers::keyA},        {'B', CommandHandlers::keyB},
    {'C', CommandHandlers::keyC},        {'D', CommandHandlers::fixedD},
    {'E', CommandHandlers::keyE},        {'G', CommandHandlers::keyG},
    {'H', CommandHandlers::noOperation}, {'I', CommandHandlers::keyI},
    {'J', CommandHandlers::keyJ},        {'K', CommandHandlers::keyK},
    {'L', CommandHandlers::keyL},        {'M', CommandHandlers::keyM},
    {'N', CommandHandlers::keyN},        {'O', CommandHandlers::keyO},
    {'P', CommandHandlers::keyP},        {'Q', CommandHandlers::keyQ},
    {'R', CommandHandlers::keyR},        {'S', CommandHandlers::keyS},
    {'T', CommandHandlers::keyT},        {'U', CommandHandlers::keyU},
    {'V', CommandHandlers::fixedV},      {'W', CommandHandlers::keyW},
    {'X', CommandHandlers::keyX},        {'Y', CommandHandlers::keyY},
    {'Z', CommandHandlers::fixedZ},      {'a', CommandHandlers::keyLowerA},
    {'b', CommandHandlers::noOperation}, {'c', CommandHandlers::keyLowerC},
    {'g', CommandHandlers::keyLowerG},   {'q', CommandHandlers::keyLowerQ},
    {'r', CommandHandlers::keyLowerR},
};

constexpr NumberKey numberKeys[] = {
    {37, CommandHandlers::key37},     {39, CommandHandlers::key39},
    {98, CommandHandlers::key98},     {131, CommandHandlers::key131},
    {132, CommandHandlers::key131},   {133, CommandHandlers::key131},
    {140, CommandHandlers::key140},   {141, CommandHandlers::key141},
    {149, CommandHandlers::key149},   {150, CommandHandlers::key150},
    {151, CommandHandlers::key151},   {152, CommandHandlers::key152},
    {153, CommandHandlers::key153},   {159, CommandHandlers::fixed159},
    {162, CommandHandlers::fixed162}, {163, CommandHandlers::fixed163},
    {177, CommandHandlers::key177},
};

} // namespace

CommandHandlers::Handler CommandHandlers::forLetter(char key)
{
    for (const LetterKey& k : letterKeys) {
        if (k.key == key)
            return k.handler;
    }
    return nullptr;
}

CommandHandlers::Handler CommandHandlers::forNumber(int key)
{
    for (const NumberKey& k : numberKeys) {
        if (k.key == key)
            return k.handler;
    }
    return nullptr;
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

bool CommandHandlers::takeSign(CommandFileParser& p, const QByteArray& field, bool* negative)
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

CommandRecord& CommandHandlers::work(CommandFileParser& p)
{
    return p.m_work;
}

bool CommandHandlers::nextField(CommandFileParser& p, QByteArray& field)
{
    return p.nextField(field);
}

bool CommandHandlers::requireFields(CommandFileParser& p, QByteArray* fields, int n,
                                    Result::Code missingResult)
{
    if (p.nextFields(fields, n))
        return true;
    p.fail(missingResult);
    return false;
}

int CommandHandlers::optionalFields(CommandFileParser& p, QByteArray* fields, int n)
{
    int read = 0;
    while (read < n && p.nextField(fields[read]))
        ++read;
    for (int i = read; i < n; ++i)
        fields[i].clear();
    return read;
}

void CommandHandlers::begin(CommandFileParser& p, int command, int deviceCommand)
{
    p.begin(command, deviceCommand);
}

void CommandHandlers::fail(CommandFileParser& p, Result::Code result)
{
    p.fail(result);
}

quint32 CommandHandlers::deviceParameter(const CommandFileParser& p, int position)
{
    return p.deviceParameter(position);
}

int CommandHandlers::deviceModifier(const CommandFileParser& p)
{
    return p.m_settings.DeviceModifier;
}

AppSettings& CommandHandlers::settings(CommandFileParser& p)
{
    return p.m_settings;
}
