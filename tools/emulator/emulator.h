#pragma once

#include "faultplan.h"
#include "fiscaldevice.h"
#include "framereader.h"
#include "lineport.h"
#include "transcript.h"

#include <QList>

#include <cstdint>

// The device side of the protocol around a FiscalDevice: frames in, the repeat of a
// retried frame, faults and SYN timing, frames out. Driven by the poll loop of main.
class Emulator
{
public:
    Emulator(LinePort& port, FiscalDevice& device, FaultPlan& faults, Transcript& transcript);

    // Bytes read from the line.
    void received(const QByteArray& bytes, int64_t nowNs);
    // Timed work (SYN, held answers, a half frame left on the line); returns the time of
    // the next such work, or 0 when none is waiting.
    int64_t tick(int64_t nowNs);

    // Forgets the last answer and what is in progress, as a device that was switched off;
    // it hears nothing for `offMs` milliseconds.
    void powerCycle(int offMs, int64_t nowNs);
    // Paper loaded or taken out; a command held for paper is carried out once it is in.
    void setPaper(FiscalDevice::Paper paper, int64_t nowNs);
    // One request of the control channel (emulatorcontrol.cpp).
    QByteArray control(const QByteArray& line, bool* ok);
    static const char* controlUsage();

    // The monotonic clock that all timing of the emulator uses.
    static int64_t nowNs();

    static constexpr int64_t SynIntervalNs = 60 * 1000000LL;
    static constexpr int64_t PartialFrameNs = 1000 * 1000000LL;

private:
    struct Busy
    {
        bool active = false;
        int64_t untilNs = 0;
        int64_t nextSynNs = 0;
        QByteArray answer; // sent when the busy time ends; empty for none
    };

    void handle(const FrameReader::Item& item, int64_t nowNs);
    void answer(const QByteArray& rawFrame, quint8 seq, quint8 cmd, const QByteArray& data,
                int64_t nowNs);
    QByteArray wire(quint8 seq, quint8 cmd, const FiscalDevice::Reply& reply,
                    const QList<Fault>& faults, bool* silent, int* synMs, bool* synOnly) const;
    void send(const QByteArray& bytes);
    void sendReply(quint8 seq, quint8 cmd, const FiscalDevice::Reply& reply,
                   const QList<Fault>& faults, int64_t nowNs);
    void remember(const QByteArray& rawFrame, const FiscalDevice::Reply& reply);
    void runQueue(int64_t nowNs);

    LinePort& m_port;
    FiscalDevice& m_device;
    FaultPlan& m_faults;
    Transcript& m_transcript;
    FrameReader m_reader;
    QList<FrameReader::Item> m_waiting; // frames that came while the device was busy
    Busy m_busy;
    // A command stopped by paper-out, carried out when paper is loaded.
    struct Held
    {
        bool active = false;
        FrameReader::Item frame;
        int64_t nextSynNs = 0;
    };
    Held m_held;
    int64_t m_offUntilNs = 0;
    int64_t m_lastByteNs = 0;

    // The last answered frame and its answer: a frame received again gets the same answer.
    QByteArray m_lastFrame;
    FiscalDevice::Reply m_lastReply;
};
