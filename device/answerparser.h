#pragma once

#include "protocol/resultcode.h"
#include "protocol/statusbits.h"

#include <QByteArray>
#include <QtGlobal>

// Checks one received answer and turns its status bytes into a result code.
struct AnswerCheck
{
    bool expectPassed = false;
    bool checkPaper = false;
    quint8 command = 0;
    quint8 sequence = 0;
};

// `text` is what arrived up to and including the frame end (0x03), cut at its first
// zero byte. Fills `answerData` and `statusBytes` as far as the checks got.
Result::Code parseAnswer(const QByteArray& text, const AnswerCheck& check, QByteArray& answerData,
                         QByteArray& statusBytes);
