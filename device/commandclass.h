#pragma once

#include <QByteArray>

// Which answers a command needs: "P" at the start of the data, and/or paper checking.
struct CommandClass
{
    bool expectPassed = false;
    bool checkPaper = false;
};

CommandClass classifyCommand(int command, const QByteArray& data);

// How many whole seconds the device may keep answering SYN within one try.
int busyLimitSeconds(int command, const QByteArray& data);
