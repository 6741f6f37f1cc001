#pragma once

#include "protocol/resultcode.h"

#include <QByteArray>
#include <QtGlobal>

// One parsed command line. The parser fills everything but `answer`; the executor
// sets `result` and `answer`.
struct CommandRecord
{
    quint8 command = 0;       // letter code or command number; 0 = nothing to execute
    qint32 deviceCommand = 0; // protocol command sent for it; 0 = none of its own
    Result::Code result = Result::Ok;
    QByteArray data;    // data bytes of the device command
    QByteArray line;    // the source line with its closing line feed
    QByteArray answer;  // the device's answer data, filled by the executor
    quint8 special = 0; // 1: carried out by an executor procedure
};
