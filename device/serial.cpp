#include "device/serial.h"

#include <algorithm>
#include <iterator>

int Serial::baudForIndex(int index)
{
    if (index < 0 || index >= int(std::size(baudTable)))
        return defaultBaud;
    return baudTable[index];
}

bool Serial::isTableRate(int baud)
{
    return std::find(std::begin(baudTable), std::end(baudTable), baud) != std::end(baudTable);
}
