#pragma once

#include <QByteArray>

// Byte layout of the framed fiscal protocol, shared by the link and the emulator.
namespace Frame {
constexpr char Start = 0x01;
constexpr char End = 0x03;
constexpr char Separator = 0x04;  // between answer data and status bytes
constexpr char Terminator = 0x05; // end of the checked part
constexpr char Nak = 0x15;
constexpr char Syn = 0x16;
constexpr int StatusSize = 6;
// LEN is one byte, 0x24 + data size: more data bytes than this do not fit a command.
constexpr int MaxDataSize = 0xFF - 0x24;

// Four bytes 0x30 + nibble, most significant first, of the 16-bit sum of `checked`.
QByteArray checksum(const QByteArray& checked);

// 0x01 LEN SEQ CMD DATA 0x05 BCC 0x03 with LEN = 0x24 + data size (not range-checked).
QByteArray buildCommand(quint8 seq, quint8 cmd, const QByteArray& data);

// 0x01 LEN SEQ CMD DATA 0x04 S0..S5 0x05 BCC 0x03 with LEN = 0x20 + data size + 11.
QByteArray buildAnswer(quint8 seq, quint8 cmd, const QByteArray& data, const QByteArray& status);
} // namespace Frame
