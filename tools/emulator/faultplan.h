#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Faults to play on the answers of the device, each for one command code or all, for a
// number of occurrences, after letting a number pass. A fault is written
// "KIND[:VALUE] [cmd=CODE|all] [count=N|always] [skip=N]",
// words separated by blanks or commas; see the usage text for the kinds.
struct Fault
{
    enum Kind {
        Silent,    // no answer (the command is executed; a repeat gets the answer)
        SynBefore, // SYN for `ms`, then the answer
        SynOnly,   // SYN for `ms`, then nothing
        BadBcc,
        BadSeq,
        BadCmd,
        LenFF,
        NoStatus,  // the six status bytes left out
        BadStatus, // status bytes without bit 7
        ZeroByte,  // a zero byte inside the answer
        Nak,       // NAK instead of an answer; the command is not executed
        Garbage,   // bytes before the answer frame
        Status,    // given status bytes
        Data,      // given answer data
    };
    Kind kind = Silent;
    int command = -1; // -1: every command
    int count = 1;    // -1: always
    int skip = 0;     // answers of the command that pass untouched before it applies
    int ms = 0;
    QByteArray bytes; // garbage, status or data
};

class FaultPlan
{
public:
    // Parses one fault; on failure returns false with a message in `error`.
    static bool parse(const QString& text, Fault* fault, QString* error);
    // Reads a script: one fault a line, '#' starts a comment.
    bool loadScript(const QString& path, QString* error);

    void add(const Fault& fault) { m_faults.append(fault); }
    void clear() { m_faults.clear(); }
    bool isEmpty() const { return m_faults.isEmpty(); }

    // Takes one occurrence of every fault that applies to an answer of `command`.
    QList<Fault> takeFor(int command);

    static const char* usage();
    // The kind's name as it is written in a fault ("bad-bcc").
    static const char* kindName(Fault::Kind kind);

private:
    QList<Fault> m_faults;
};
