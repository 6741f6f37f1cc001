#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The device's end of the serial line: the master side of a pseudo-terminal that the
// emulator creates, or a real serial device. Writes are queued and, with a pace, let
// out no faster than the given baud rate would carry them (ten bits a byte).
class LinePort
{
public:
    LinePort() = default;
    ~LinePort();
    LinePort(const LinePort&) = delete;
    LinePort& operator=(const LinePort&) = delete;

    // Creates a pseudo-terminal in raw mode; slavePath() then names the side to open.
    bool openPseudoTerminal(QString* error);
    // Opens a serial device at `baud` (raw, 8N1, no flow control).
    bool openDevice(const QString& path, int baud, QString* error);
    void close();

    int fd() const { return m_fd; }
    QString slavePath() const { return m_slavePath; }

    void setPace(int baud) { m_byteNs = baud > 0 ? int64_t(10) * 1000000000 / baud : 0; }

    // Whether the host's side of the line is set to `baud` now (a pseudo-terminal
    // carries the rate the host gave its end; a serial device is set by --baud).
    bool hostRateIs(int baud) const;

    // Reads what is there; false when the line is gone for good.
    bool readAvailable(QByteArray* out);

    void queue(const QByteArray& bytes);
    bool hasPending() const { return !m_out.isEmpty(); }
    // Writes what the pace allows at `nowNs`; returns the time of the next due byte
    // (0 when nothing waits, -1 when the line waits for room to write).
    int64_t flush(int64_t nowNs);
    // Drops what is queued but not yet written (the device restarted).
    void dropPending() { m_out.clear(); }

private:
    int m_fd = -1;
    int m_slaveFd = -1; // kept open so that the host may close and reopen its side
    QString m_slavePath;
    QByteArray m_out;
    int64_t m_byteNs = 0;
    int64_t m_nextByteNs = 0;
};
