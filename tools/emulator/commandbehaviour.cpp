#include "commandbehaviour.h"

#include <algorithm>
#include <iterator>

namespace {

// Command codes in decimal.
constexpr quint8 printing[] = {38, 39, 42,  44,  48,  49,  51,  52,  53,  54, 56,
                               57, 58, 69,  71,  72,  73,  74,  76,  79,  84, 85,
                               94, 95, 104, 105, 108, 109, 130, 138, 171, 174};
constexpr quint8 printingWithP[] = {70, 111, 163, 165, 166, 176, 192};
constexpr quint8 answeringP[] = {96, 107, 114, 116, 119, 131, 132, 146, 170, 223};
// "P" only when asked with data that begins with "P".
constexpr quint8 pWhenAskedP[] = {152, 193};
// "P" for any data except none or data that begins with "R".
constexpr quint8 pUnlessR[] = {154, 155, 156, 157};

template <size_t N> bool listed(const quint8 (&table)[N], quint8 command)
{
    return std::find(std::begin(table), std::end(table), command) != std::end(table);
}

} // namespace

CommandBehaviour commandBehaviour(quint8 command, const QByteArray& data)
{
    if (listed(printing, command))
        return {false, true};
    if (listed(printingWithP, command))
        return {true, true};
    if (listed(answeringP, command))
        return {true, false};
    if (listed(pWhenAskedP, command))
        return {data.startsWith('P'), false};
    if (listed(pUnlessR, command))
        return {!data.isEmpty() && !data.startsWith('R'), false};
    return {};
}
