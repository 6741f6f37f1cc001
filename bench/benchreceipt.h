#pragma once

#include "device/devicelink.h"

#include <QByteArray>

// The receipt the receipt benchmarks send, through the link, files and HTTP alike, so that
// their figures compare: ten items of 1.00 and a payment of the exact total.
namespace BenchReceipt {

constexpr int ItemsPerReceipt = 10;
constexpr int Baud = 115200;
constexpr int BaudIndex115200 = 9;

inline QByteArray receipt(int number)
{
    QByteArray lines;
    for (int i = 1; i <= ItemsPerReceipt; ++i) {
        lines += "S," + QByteArray::number(i) + ",______,_,__;Item " + QByteArray::number(number) +
                 "-" + QByteArray::number(i) + ";1.00;1;;;1;;;\n";
    }
    lines += "T," + QByteArray::number(ItemsPerReceipt + 1) + ",______,_,__;0;10.00;;\n";
    return lines;
}

// The device's exchanges of receipt(number), sent straight over `link`: what a host that
// talks to the device itself would send for it.
inline void runOverLink(DeviceLink& link, int number)
{
    link.execute(0x30, "1,0000,00001");
    for (int i = 1; i <= ItemsPerReceipt; ++i)
        link.execute(0x34, "Item " + QByteArray::number(number) + "-" + QByteArray::number(i) +
                               "\t\xC0"
                               "1.00*1");
    link.execute(0x35, "\tP10.00");
    link.execute(0x38);
}

} // namespace BenchReceipt
