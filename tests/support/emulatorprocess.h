#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs tillor-emulator on a pseudo-terminal for a test and hands out the path of the
// terminal to open. The emulator is stopped when the object goes away.
class EmulatorProcess
{
public:
    EmulatorProcess();
    ~EmulatorProcess();

    // Starts the emulator with `arguments` and waits for it to print the terminal's path.
    bool start(const QStringList& arguments = QStringList(), int timeoutMs = 10000);
    void stop();

    QString portPath() const { return m_portPath; }
    QProcess& process() { return m_process; }
    // What the emulator wrote to standard error so far.
    QByteArray errorOutput();

    static QString executable();

private:
    QProcess m_process;
    QString m_portPath;
    QByteArray m_stderr;
};
