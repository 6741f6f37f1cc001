#pragma once

#include "commandfile/commandrecord.h"
#include "device/traymessage.h"
#include "files/answerfile.h"
#include "service/devicechannel.h"

#include <QByteArray>

// What the pieces of a command-file run (executor, journal export, receipt recovery)
// need from the output thread that drives them: the device's side, and the run's answer
// file and tray. The output thread implements it over its device session; tests may
// implement it over a link of their own.
class RunChannel : public DeviceChannel
{
public:
    // True once the device went away in the middle of a receipt of this run that the
    // run journal follows: the run ends as if the service had been stopped there, and the
    // journal's recovery settles the receipt when the device is back. Nothing is sent
    // for it now (nothing could reach the device).
    virtual bool receiptLeftForRecovery() const { return false; }

    // Appends one answer line for `record` to the answer file of the run.
    virtual void writeAnswerLine(const CommandRecord& record) = 0;
    // The same with the status bytes that stand for the record in its line, when they are
    // not those of the last exchange.
    virtual void writeAnswerLine(const CommandRecord& record, const QByteArray& status)
    {
        Q_UNUSED(status);
        writeAnswerLine(record);
    }
    // True once a line of the run could not be written: the run must send nothing more,
    // as the host would not hear of it.
    virtual bool answerLost() const { return false; }

    virtual void showTrayMessage(const QString& text, TrayIcon icon, int seconds) = 0;
};

// The answer file's view of a run: the link's texts and the tray's balloon.
class RunAnswerSink : public AnswerFileSink
{
public:
    explicit RunAnswerSink(RunChannel& channel) : m_channel(channel) {}
    QString resultText(int result) const override
    {
        return m_channel.link().resultText(quint16(result), false);
    }
    QString openError() const override { return m_channel.link().openError(); }
    void warnOperator(const QString& text, int seconds) override
    {
        m_channel.showTrayMessage(text, TrayIcon::Warning, seconds);
    }

private:
    RunChannel& m_channel;
};
