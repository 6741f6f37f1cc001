#pragma once

#include "protocol/framelayout.h"

#include <QByteArray>
#include <QList>

// Cuts the bytes arriving from the host into command frames
// (0x01 LEN SEQ CMD DATA 0x05 BCC 0x03). A frame whose LEN or checksum is wrong is
// reported as bad so that the device can refuse it; stray bytes between frames are
// collected as noise.
class FrameReader
{
public:
    struct Item
    {
        enum Kind { Command, BadFrame, Noise };
        Kind kind = Noise;
        QByteArray raw; // the bytes as received
        quint8 seq = 0;
        quint8 cmd = 0;
        QByteArray data;
    };

    // Adds received bytes; complete items are taken with take().
    void feed(const QByteArray& bytes);
    QList<Item> take();
    // Drops a frame that stopped half-way (called after a quiet gap on the line).
    void discardPartial();
    bool hasPartial() const { return !m_buffer.isEmpty(); }

    // Longest command frame: LEN is one byte, so 0xFF - LengthBase checked bytes plus six.
    static constexpr int MaxFrame = 0xFF - Frame::LengthBase + 6;

private:
    void finishFrame();
    void flushNoise();

    QByteArray m_buffer; // the frame being received, from its 0x01
    QByteArray m_noise;
    QList<Item> m_items;
};
