#pragma once

#include "protocol/framelayout.h"

#include <QByteArray>

// Building frames of the layout in protocol/framelayout.h, for the link and the emulator.
namespace Frame {
// Four bytes 0x30 + nibble, most significant first, of the 16-bit sum of `checked`.
QByteArray checksum(const QByteArray& checked);

// 0x01 LEN SEQ CMD DATA 0x05 BCC 0x03 with LEN = 0x24 + data size (not range-checked).
QByteArray buildCommand(quint8 seq, quint8 cmd, const QByteArray& data);

// 0x01 LEN SEQ CMD DATA 0x04 S0..S5 0x05 BCC 0x03 with LEN = 0x20 + data size + 11.
QByteArray buildAnswer(quint8 seq, quint8 cmd, const QByteArray& data, const QByteArray& status);
} // namespace Frame
