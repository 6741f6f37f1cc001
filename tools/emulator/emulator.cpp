#include "emulator.h"

#include "device/frame.h"

#include <ctime>

int64_t Emulator::nowNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

Emulator::Emulator(LinePort& port, FiscalDevice& device, FaultPlan& faults, Transcript& transcript)
    : m_port(port), m_device(device), m_faults(faults), m_transcript(transcript)
{
}

void Emulator::received(const QByteArray& bytes, int64_t nowNs)
{
    m_lastByteNs = nowNs;
    if (nowNs < m_offUntilNs) {
        m_transcript.note("switched off, not heard: " + bytes.toHex(' ').toUpper());
        return;
    }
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
    // A device waiting for paper says it is busy; SYN is not piled up while nobody reads.
    if (m_held.active && !m_busy.active && nowNs >= m_held.nextSynNs) {
        if (!m_port.hasPending())
            send(QByteArray(1, Frame::Syn));
        m_held.nextSynNs = nowNs + SynIntervalNs;
    }
    runQueue(nowNs);
    int64_t next = 0;
    if (m_busy.active)
        next = qMin(m_busy.untilNs, m_busy.nextSynNs);
    else if (m_held.active)
        next = m_held.nextSynNs;
    if (m_reader.hasPartial()) {
        const int64_t due = m_lastByteNs + PartialFrameNs;
        next = next ? qMin(next, due) : due;
    }
    return next;
}

void Emulator::powerCycle(int offMs, int64_t nowNs)
{
    m_busy = Busy();
    m_held = Held();
    m_offUntilNs = nowNs + int64_t(offMs) * 1000000;
    m_device.powerCycle();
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
    for (const Fault& f : faults)
        m_transcript.note(QByteArray("fault ") + FaultPlan::kindName(f.kind));
    for (const Fault& f : faults) {
        if (f.kind == Fault::Nak) {
            send(QByteArray(1, Frame::Nak));
            return;
        }
    }
    if (m_held.active) {
        if (rawFrame == m_held.frame.raw) {
            sendReply(seq, cmd, m_device.paperOutReply(), faults, nowNs);
            return;
        }
        // The host gave up on the held command and sends another: the held one is dropped.
        m_transcript.note("held command dropped");
        m_held = Held();
    }
    // A retry repeats the identical frame: it gets the answer again, the command is not
    // carried out twice.
    if (rawFrame == m_lastFrame) {
        sendReply(seq, cmd, m_lastReply, faults, nowNs);
        return;
    }
    if (m_device.holdsForPaper(cmd, data)) {
        m_held.active = true;
        m_held.frame.raw = rawFrame;
        m_held.frame.seq = seq;
        m_held.frame.cmd = cmd;
        m_held.frame.data = data;
        m_held.nextSynNs = nowNs + SynIntervalNs;
        sendReply(seq, cmd, m_device.paperOutReply(), faults, nowNs);
        return;
    }
    FiscalDevice::Reply reply = m_device.execute(cmd, data);
    for (const Fault& f : faults) {
        if (f.kind == Fault::Status)
            reply.status = f.bytes;
        else if (f.kind == Fault::Data)
            reply.data = f.bytes;
    }
    remember(rawFrame, reply);
    sendReply(seq, cmd, reply, faults, nowNs);
}

void Emulator::remember(const QByteArray& rawFrame, const FiscalDevice::Reply& reply)
{
    m_lastFrame = rawFrame;
    m_lastReply = reply;
}

void Emulator::setPaper(FiscalDevice::Paper paper, int64_t nowNs)
{
    m_device.setPaper(paper);
    m_transcript.note(paper == FiscalDevice::Paper::Out          ? "paper out"
                      : paper == FiscalDevice::Paper::RunningOut ? "paper running out"
                                                                 : "paper in");
    if (!m_held.active || paper == FiscalDevice::Paper::Out)
        return;
    const FrameReader::Item held = m_held.frame;
    m_held = Held();
    const FiscalDevice::Reply reply = m_device.execute(held.cmd, held.data);
    remember(held.raw, reply);
    sendReply(held.seq, held.cmd, reply, m_faults.takeFor(held.cmd), nowNs);
}

void Emulator::sendReply(quint8 seq, quint8 cmd, const FiscalDevice::Reply& reply,
                         const QList<Fault>& faults, int64_t nowNs)
{
    bool silent = false, synOnly = false;
    int synMs = 0;
    const QByteArray bytes = wire(seq, cmd, reply, faults, &silent, &synMs, &synOnly);
    if (synMs > 0) {
        m_busy.active = true;
        m_busy.untilNs = nowNs + int64_t(synMs) * 1000000;
        m_busy.nextSynNs = nowNs + SynIntervalNs;
        m_busy.answer = (silent || synOnly) ? QByteArray() : bytes;
        send(QByteArray(1, Frame::Syn));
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
            seq = quint8(seq == 0xFF ? Frame::FirstSequence : seq + 1);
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
    checked[0] = lenFF ? char(0xFF) : char(Frame::LengthBase + checked.size());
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
