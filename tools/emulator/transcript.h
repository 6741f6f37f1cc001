#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

// One line per frame or run of bytes on the line: "HH:mm:ss.zzz rx|tx HEX", where rx is
// what the host sent and tx what the device sent. Each line is flushed at once so that
// a test can read the file while the emulator runs.
class Transcript
{
public:
    ~Transcript();
    bool open(const QString& path);
    void received(const QByteArray& bytes) { write("rx", bytes); }
    void sent(const QByteArray& bytes) { write("tx", bytes); }
    // A line of its own for events that are no bytes (power cycle, paper change).
    void note(const QByteArray& text);

private:
    void write(const char* direction, const QByteArray& bytes);
    std::FILE* m_file = nullptr;
};
