#pragma once

#include "device/wserial.h"
#include "protocol/resultcode.h"
#include "service/runchannel.h"
#include "settings/appsettings.h"
#include "support/scriptedlink.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

// A run channel over a small device model for the executor, journal and recovery
// tests: the device keeps a fiscal and a non-fiscal receipt (status byte 2 bits 3 and
// 5), opens and closes them with the receipt commands, and answers every other command
// from a script. Records what was sent, the answer lines, questions and tray messages.
class DeviceModelChannel : public RunChannel
{
public:
    struct Reply
    {
        int result = Result::Ok;
        QByteArray answer;
        QByteArray status; // empty: taken from the device model
    };

    // Replies to `command` in order; the last one repeats.
    void script(int command, const QList<Reply>& replies) { m_script[command] = replies; }
    void script(int command, int result, const QByteArray& answer = QByteArray(),
                const QByteArray& status = QByteArray())
    {
        script(command, {Reply{result, answer, status}});
    }

    static QByteArray status(bool fiscalOpen, bool nonFiscalOpen, char s3 = 0, char s0 = 0,
                             char s1 = 0)
    {
        QByteArray bytes(6, char(0x80));
        bytes[0] = char(0x80 | s0);
        bytes[1] = char(0x80 | s1);
        bytes[2] = char(0x80 | (fiscalOpen ? 0x08 : 0) | (nonFiscalOpen ? 0x20 : 0));
        bytes[3] = char(0x80 | s3);
        return bytes;
    }

    Result::Code sendCommand(int command, const QByteArray& data) override
    {
        m_lastAnswer.clear();
        m_lastStatus.clear();
        if (m_stop || (stopAfterSends >= 0 && sent.size() >= stopAfterSends)) {
            m_stop = true;
            return Result::UserBreak;
        }
        sent.append(qMakePair(command, data));
        m_lastCommand = command;

        Reply reply;
        const auto scripted = m_script.find(command);
        if (scripted != m_script.end() && !scripted->isEmpty()) {
            reply = scripted->first();
            if (scripted->size() > 1)
                scripted->removeFirst();
        } else {
            reply.result = modelResult(command);
        }
        if (reply.result == Result::Ok || scripted == m_script.end())
            applyToModel(command, reply.result);
        if (reply.result == Result::CommError)
            return Result::Code(reply.result);
        m_lastAnswer = reply.answer;
        m_lastStatus = reply.status.isEmpty() ? status(fiscalOpen, nonFiscalOpen) : reply.status;
        return Result::Code(reply.result);
    }
    QByteArray lastAnswer() const override { return m_lastAnswer; }
    QByteArray lastStatus() const override { return m_lastStatus; }
    DeviceLink& link() override { return m_link; }
    int lastCommand() override { return m_lastCommand; }
    bool stopRequested() const override { return m_stop; }
    void requestStop() { m_stop = true; }

    bool fiscalReceiptOpen() const override { return m_fiscalFlag; }
    void setFiscalReceiptOpen(bool open) override { m_fiscalFlag = open; }
    bool nonFiscalReceiptOpen() const override { return m_nonFiscalFlag; }
    void setNonFiscalReceiptOpen(bool open) override { m_nonFiscalFlag = open; }

    Result::Code closeFiscalReceipt() override
    {
        const Result::Code result = sendCommand(56, QByteArray());
        if (result == Result::Ok) {
            m_fiscalFlag = false;
            if (AppSettings::instance().OpenDrawer)
                sendCommand(106, QByteArray());
        }
        return result;
    }
    Result::Code closeNonFiscalReceipt() override
    {
        const Result::Code result = sendCommand(39, QByteArray());
        if (result == Result::Ok)
            m_nonFiscalFlag = false;
        return result;
    }

    OperatorQuestion::Choice stopAndWait(OperatorQuestion::Question code) override
    {
        questions.append(code);
        if (stopWhileAsking)
            m_stop = true;
        return stopWhileAsking ? OperatorQuestion::Stopped : OperatorQuestion::Choice(choice);
    }
    void writeAnswerLine(const CommandRecord& record) override { answerLines.append(record); }
    void showTrayMessage(const QString& text, TrayIcon, int) override { trayMessages.append(text); }

    QList<int> sentCommands() const
    {
        QList<int> commands;
        for (const auto& entry : sent)
            commands.append(entry.first);
        return commands;
    }
    QList<QByteArray> sentData(int command) const
    {
        QList<QByteArray> data;
        for (const auto& entry : sent) {
            if (entry.first == command)
                data.append(entry.second);
        }
        return data;
    }
    QList<QByteArray> answers() const
    {
        QList<QByteArray> texts;
        for (const CommandRecord& record : answerLines)
            texts.append(record.answer);
        return texts;
    }

    // The device's own receipt state.
    bool fiscalOpen = false;
    bool nonFiscalOpen = false;

    int choice = 3;
    bool stopWhileAsking = false;
    int stopAfterSends = -1;
    QList<QPair<int, QByteArray>> sent;
    QList<CommandRecord> answerLines;
    QList<int> questions;
    QStringList trayMessages;

private:
    // Opening a receipt while one is open is refused, as is closing one that is not.
    int modelResult(int command) const
    {
        switch (command) {
        case 48:
        case 55:
            return fiscalOpen || nonFiscalOpen ? Result::OperationFailed : Result::Ok;
        case 38:
            return fiscalOpen || nonFiscalOpen ? Result::OperationFailed : Result::Ok;
        case 56:
        case 130:
            return fiscalOpen ? Result::Ok : Result::OperationFailed;
        case 39:
        case 42:
            return nonFiscalOpen ? Result::Ok : Result::OperationFailed;
        case 49:
        case 52:
        case 54:
        case 58:
        case 138:
            return fiscalOpen ? Result::Ok : Result::OperationFailed;
        default:
            return Result::Ok;
        }
    }
    void applyToModel(int command, int result)
    {
        if (result != Result::Ok)
            return;
        if (command == 48 || command == 55)
            fiscalOpen = true;
        else if (command == 56 || command == 130)
            fiscalOpen = false;
        else if (command == 38)
            nonFiscalOpen = true;
        else if (command == 39)
            nonFiscalOpen = false;
    }

    QMap<int, QList<Reply>> m_script;
    QByteArray m_lastAnswer;
    QByteArray m_lastStatus;
    int m_lastCommand = 0;
    bool m_stop = false;
    bool m_fiscalFlag = false;
    bool m_nonFiscalFlag = false;
    ScriptedLink m_link;
};
