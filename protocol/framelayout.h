#pragma once

// Byte layout of the framed fiscal protocol, shared by the link, the parser's frame
// limits and the emulator.
namespace Frame {
constexpr char Start = 0x01;
constexpr char End = 0x03;
constexpr char Separator = 0x04;  // between answer data and status bytes
constexpr char Terminator = 0x05; // end of the checked part
constexpr char Nak = 0x15;
constexpr char Syn = 0x16;
constexpr int StatusSize = 6;
// LEN is 0x20 plus the bytes from LEN up to the terminator; a command's LEN is
// 0x24 + data size (LEN, SEQ, CMD and the terminator).
constexpr int LengthBase = 0x20;
constexpr int CommandLengthBase = 0x24;
// LEN is one byte: more data bytes than this do not fit a command.
constexpr int MaxDataSize = 0xFF - CommandLengthBase;
// Sequence numbers run from here up to 0xFF and start again.
constexpr unsigned char FirstSequence = 0x20;
} // namespace Frame
