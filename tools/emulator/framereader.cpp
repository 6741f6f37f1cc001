#include "framereader.h"

#include "device/frame.h"

void FrameReader::feed(const QByteArray& bytes)
{
    for (char c : bytes) {
        if (m_buffer.isEmpty()) {
            if (c == Frame::Start) {
                flushNoise();
                m_buffer.append(c);
            } else {
                m_noise.append(c);
            }
            continue;
        }
        m_buffer.append(c);
        const int n = m_buffer.size();
        // The end marker counts only where it closes "0x05 BCC(4) 0x03": data bytes may be 0x03.
        if (c == Frame::End && n >= 10 && m_buffer.at(n - 6) == Frame::Terminator)
            finishFrame();
        else if (n >= MaxFrame)
            finishFrame();
    }
    flushNoise();
}

QList<FrameReader::Item> FrameReader::take()
{
    QList<Item> items;
    items.swap(m_items);
    return items;
}

void FrameReader::discardPartial()
{
    if (m_buffer.isEmpty())
        return;
    Item item;
    item.kind = Item::BadFrame;
    item.raw = m_buffer;
    m_buffer.clear();
    m_items.append(item);
}

void FrameReader::finishFrame()
{
    Item item;
    item.raw = m_buffer;
    item.kind = Item::BadFrame;
    m_buffer.clear();
    const int n = item.raw.size();
    const QByteArray checked = item.raw.mid(1, n - 6);
    const bool closed =
        n >= 10 && item.raw.at(n - 1) == Frame::End && item.raw.at(n - 6) == Frame::Terminator;
    if (closed && quint8(checked.at(0)) == Frame::LengthBase + checked.size() &&
        Frame::checksum(checked) == item.raw.mid(n - 5, 4)) {
        item.kind = Item::Command;
        item.seq = quint8(checked.at(1));
        item.cmd = quint8(checked.at(2));
        item.data = checked.mid(3, checked.size() - 4);
    }
    m_items.append(item);
}

void FrameReader::flushNoise()
{
    if (m_noise.isEmpty())
        return;
    Item item;
    item.kind = Item::Noise;
    item.raw = m_noise;
    m_noise.clear();
    m_items.append(item);
}
