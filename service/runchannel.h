#pragma once

#include "commandfile/commandrecord.h"
#include "device/devicelink.h"
#include "device/traymessage.h"
#include "files/answerfile.h"
#include "service/operatorquestion.h"

#include <QByteArray>

// What the pieces of a command-file run (executor, journal export, receipt recovery)
// need from the output thread that drives them. The output thread implements it; tests
// may implement it over a link of their own.
class RunChannel
{
public:
    virtual ~RunChannel() = default;

    // The one sending path to the device during a run: 201 without sending once a
    // stop was requested, the paper-out handling included. Copies the link's answer
    // data and status bytes into lastAnswer()/lastStatus() (both stay empty after 200).
    virtual Result::Code sendCommand(int command, const QByteArray& data) = 0;
    virtual QByteArray lastAnswer() const = 0;
    virtual QByteArray lastStatus() const = 0;

    virtual DeviceLink& link() = 0;
    // Device command of the link's most recent exchange (the receipt-opening check
    // looks at it); a channel without a real link reports what it sent last.
    virtual int lastCommand() { return link().lastCommand(); }
    virtual bool stopRequested() const = 0;

    // Receipt state as last seen in status byte 2 (bit 3 fiscal, bit 5 non-fiscal).
    virtual bool fiscalReceiptOpen() const = 0;
    virtual void setFiscalReceiptOpen(bool open) = 0;
    virtual bool nonFiscalReceiptOpen() const = 0;
    // True when an open fiscal receipt can only be the one this run's opening opened: the
    // status read right before its first sending showed none. A repeated opening that finds
    // it open then goes on in it instead of asking about somebody else's receipt.
    virtual bool receiptOpenedByRun() const { return false; }
    virtual void setNonFiscalReceiptOpen(bool open) = 0;
    // True once the device went away in the middle of a receipt of this run that the
    // run journal follows: the run ends as if the service had been stopped there, and the
    // journal's recovery settles the receipt when the device is back. Nothing is sent
    // for it now (nothing could reach the device).
    virtual bool receiptLeftForRecovery() const { return false; }

    // Sends 56 (and 106 when the drawer opens automatically) / 39, updating the flags.
    virtual Result::Code closeFiscalReceipt() = 0;
    virtual Result::Code closeNonFiscalReceipt() = 0;

    // Asks the owner (window or headless host) the question `code` and waits for the
    // choice (OperatorQuestion).
    virtual OperatorQuestion::Choice stopAndWait(OperatorQuestion::Question question) = 0;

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
