#pragma once

#include <QByteArray>
#include <QString>

// The host's end of a pseudo-terminal opened byte by byte, without the link: for tests
// that send hand-made frames to the emulator and look at exactly what comes back.
class RawLine
{
public:
    struct Answer
    {
        QByteArray frame; // from the first byte that is no SYN up to 0x03 (or what came)
        int syn = 0;      // SYN bytes before and inside the frame
        bool complete = false;
    };

    RawLine() = default;
    ~RawLine();
    RawLine(const RawLine&) = delete;
    RawLine& operator=(const RawLine&) = delete;

    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_fd >= 0; }

    bool write(const QByteArray& bytes);
    // Reads until a byte 0x03 ends a frame, or until no byte other than SYN came for
    // `quietMs`.
    Answer read(int quietMs = 1000);
    // Everything that arrives within `ms` milliseconds.
    QByteArray readFor(int ms);
    // Sends a command frame and reads the answer.
    Answer exchange(quint8 seq, quint8 cmd, const QByteArray& data, int quietMs = 1000);

    // Splits a well-formed answer frame; false when it is none.
    struct Parsed
    {
        quint8 len = 0, seq = 0, cmd = 0;
        QByteArray data, status;
        bool checksumOk = false;
    };
    static bool parse(const QByteArray& frame, Parsed* out);

private:
    int m_fd = -1;
};
