#include "emulator.h"

#include "device/frame.h"

Emulator::Emulator(LinePort& port, FiscalDevice& device, FaultPlan& faults, Transcript& transcript)
    : m_port(port), m_device(device), m_faults(faults), m_transcript(transcript)
{
}

void Emulator::received(const QByteArray& bytes, int64_t nowNs)
{
    m_lastByteNs = nowNs;
    m_reader.feed(bytes);
    m_waiting.append(m_reader.take());
    runQueue(nowNs);
}

int64_t Emulator::tick(int64_t nowNs)
{
    if (m_reader.hasPartial() && nowNs - m_lastByteNs >= PartialFrameNs) {
        m_reader.discardPartial();
        m_waiting.append(m_reader.take());
    }
    if (m_busy.active) {
        if (nowNs >= m_busy.untilNs) {
            m_busy.active = false;
            send(m_busy.answer);
        } else if (nowNs >= m_busy.nextSynNs) {
            send(QByteArray(1, Frame::Syn));
            m_busy.nextSynNs = nowNs + SynIntervalNs;
        }
    }
    runQueue(nowNs);
    int64_t next = 0;
    if (m_busy.active)
        next = qMin(m_busy.untilNs, m_busy.nextSynNs);
    if (m_reader.hasPartial()) {
        const int64_t due = m_lastByteNs + PartialFrameNs;
        next = next ? qMin(next, due) : due;
    }
    return next;
}

void Emulator::powerCycle()
{
    m_busy = Busy();
    m_waiting.clear();
    m_reader.discardPartial();
    m_reader.take();
    m_port.dropPending();
    m_lastFrame.clear();
    m_transcript.note("power cycle");
}

void Emulator::runQueue(int64_t nowNs)
{
    while (!m_busy.active && !m_waiting.isEmpty())
        handle(m_waiting.takeFirst(), nowNs);
}

void Emulator::handle(const FrameReader::Item& item, int64_t nowNs)
{
    m_transcript.received(item.raw);
    switch (item.kind) {
    case FrameReader::Item::Noise:
        return; // bytes outside a frame mean nothing to the device
    case FrameReader::Item::BadFrame:
        send(QByteArray(1, Frame::Nak));
        return;
    case FrameReader::Item::Command:
        answer(item.raw, item.seq, item.cmd, item.data, nowNs);
        return;
    }
}

void Emulator::answer(const QByteArray& rawFrame, quint8 seq, quint8 cmd, const QByteArray& data,
                      int64_t nowNs)
{
    const QList<Fault> faults = m_faults.takeFor(cmd);
    for (const Fault& f : faults) {
        if (f.kind == Fault::Nak) {
            send(QByteArray(1, Frame::Nak));
            return;
        }
    }
    FiscalDevice::Reply reply;
    // A retry repeats the identical frame: it gets the answer again, the command is not
    // carried out twice.
    if (rawFrame == m_lastFrame) {
        reply = m_lastReply;
    } else {
        reply = m_device.execute(cmd, data);
        for (const Fault& f : faults) {
            if (f.kind == Fault::Status)
                reply.status = f.bytes;
            else if (f.kind == Fault::Data)
                reply.data = f.bytes;
        }
        m_lastFrame = rawFrame;
        m_lastSeq = seq;
        m_lastCmd = cmd;
        m_lastReply = reply;
    }
    bool silent = false, synOnly = false;
    int synMs = 0;
    const QByteArray bytes = wire(seq, cmd, reply, faults, &silent, &synMs, &synOnly);
    if (synMs > 0) {
        m_busy.active = true;
        m_busy.untilNs = nowNs + int64_t(synMs) * 1000000;
        m_busy.nextSynNs = nowNs;
        m_busy.answer = (silent || synOnly) ? QByteArray() : bytes;
        tick(nowNs);
        return;
    }
    if (!silent && !synOnly)
        send(bytes);
}

QByteArray Emulator::wire(quint8 seq, quint8 cmd, const FiscalDevice::Reply& reply,
                          const QList<Fault>& faults, bool* silent, int* synMs, bool* synOnly) const
{
    QByteArray data = reply.data;
    QByteArray status = reply.status;
    QByteArray garbage;
    bool badBcc = false, lenFF = false;
    for (const Fault& f : faults) {
        switch (f.kind) {
        case Fault::Silent:
            *silent = true;
            break;
        case Fault::SynBefore:
            *synMs = f.ms;
            break;
        case Fault::SynOnly:
            *synMs = f.ms;
            *synOnly = true;
            break;
        case Fault::BadBcc:
            badBcc = true;
            break;
        case Fault::BadSeq:
            seq = quint8(seq == 0xFF ? 0x20 : seq + 1);
            break;
        case Fault::BadCmd:
            cmd = quint8(cmd + 1);
            break;
        case Fault::LenFF:
            lenFF = true;
            break;
        case Fault::NoStatus:
            status.clear();
            break;
        case Fault::BadStatus:
            for (char& c : status)
                c = char((quint8(c) & 0x7F) | 0x40);
            break;
        case Fault::ZeroByte:
            data.prepend('\0');
            break;
        case Fault::Garbage:
            garbage += f.bytes;
            break;
        case Fault::Nak:
        case Fault::Status:
        case Fault::Data:
            break;
        }
    }
    // Built from the parts so that a left-out status keeps LEN and BCC consistent.
    QByteArray checked;
    checked += char(0);
    checked += char(seq);
    checked += char(cmd);
    checked += data;
    checked += Frame::Separator;
    checked += status;
    checked += Frame::Terminator;
    checked[0] = lenFF ? char(0xFF) : char(0x20 + checked.size());
    QByteArray bcc = Frame::checksum(checked);
    if (badBcc)
        bcc[3] = char(bcc.at(3) == '0' ? '1' : '0');
    return garbage + Frame::Start + checked + bcc + Frame::End;
}

void Emulator::send(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    m_transcript.sent(bytes);
    m_port.queue(bytes);
}
