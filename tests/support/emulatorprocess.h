#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs tillor-emulator on a pseudo-terminal for a test and hands out the path of the
// terminal to open. The emulator is stopped when the object goes away.
//
// Every start also gives the emulator a transcript file and a control socket in a
// temporary folder, so a test can read the frames back (transcript(), received()) and
// change the device while it runs (control(), e.g. "paper out", "lose cmd=49").
class EmulatorProcess
{
public:
    // One line of the transcript: a frame (or run of bytes) that the host sent (rx) or
    // the device sent (tx).
    struct Line
    {
        bool fromHost = false;
        QByteArray bytes;
    };
    // A command frame as the device received it.
    struct Command
    {
        quint8 seq = 0;
        quint8 cmd = 0;
        QByteArray data;
        QByteArray raw;
    };

    EmulatorProcess();
    ~EmulatorProcess();

    // Starts the emulator with `arguments` and waits for it to print the terminal's path.
    bool start(const QStringList& arguments = QStringList(), int timeoutMs = 10000);
    void stop();

    QString portPath() const { return m_portPath; }
    QProcess& process() { return m_process; }
    // What the emulator wrote to standard error so far.
    QByteArray errorOutput();

    // Whether start() adds a transcript of its own (on by default; a benchmark may turn
    // it off to spare the emulator a file write per frame).
    void setTranscript(bool on) { m_autoTranscript = on; }
    QString transcriptPath() const { return m_transcriptPath; }
    QString controlPath() const { return m_controlPath; }
    QList<Line> transcript() const;
    // Command frames received, in order; with `cmd` >= 0 only those of that code.
    QList<Command> received(int cmd = -1) const;
    // Answer frames (and single bytes such as SYN or NAK) the device sent.
    QList<QByteArray> sent() const;

    // Sends one control request; returns the reply lines before "ok". On "error: ..." or
    // no reply, *ok is false and the text is returned.
    QByteArray control(const QByteArray& request, bool* ok = nullptr) const;
    // Shorthands: what the device printed, and "key=value" of its state line.
    QByteArray tape() const { return control("tape"); }
    QByteArray state(const QByteArray& key) const;

    static QString executable();

private:
    QProcess m_process;
    QString m_portPath;
    QByteArray m_stderr;
    QTemporaryDir m_dir;
    // The control socket's folder: a socket's path has room for some 107 bytes only, so
    // it lies in a short folder of its own rather than beside the transcript, which
    // follows the checkout's (possibly long) path.
    QTemporaryDir m_socketDir{QStringLiteral("/tmp/tillor-emulator-XXXXXX")};
    QString m_transcriptPath;
    QString m_controlPath;
    bool m_autoTranscript = true;
};
