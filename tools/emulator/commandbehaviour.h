#pragma once

#include <QByteArray>

// How the device treats a command, seen from the device's side: whether its answer opens
// with "P" when it succeeds, and whether it prints, so that it waits while the paper is
// out. Kept apart from the link's classes on purpose: when the two disagree, a test of
// the link against the emulator shows it.
struct CommandBehaviour
{
    bool answersP = false;
    bool waitsForPaper = false;
};

CommandBehaviour commandBehaviour(quint8 command, const QByteArray& data);
