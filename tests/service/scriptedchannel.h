#pragma once

#include "protocol/resultcode.h"
#include "service/runchannel.h"
#include "support/scriptedlink.h"

#include <QList>
#include <QPair>
#include <QString>

// A run channel whose device is a scripted link: each command gets the result, answer
// data and status bytes set for it (result 200 with nothing for any other). Records what
// was sent and what was shown.
class ScriptedChannel : public RunChannel
{
public:
    void reply(int command, int result, const QByteArray& answer = QByteArray(),
               const QByteArray& status = QByteArray())
    {
        m_link.reply(command, quint16(result), answer, status);
    }

    Result::Code sendCommand(int command, const QByteArray& data) override
    {
        sent.append(qMakePair(command, data));
        m_lastAnswer.clear();
        m_lastStatus.clear();
        const Result::Code result = m_link.execute(command, data);
        if (result != Result::CommError) {
            m_lastAnswer = m_link.answerData();
            m_lastStatus = m_link.statusBytes();
        }
        return result;
    }
    QByteArray lastAnswer() const override { return m_lastAnswer; }
    QByteArray lastStatus() const override { return m_lastStatus; }
    void setLastStatus(const QByteArray& status) { m_lastStatus = status; }
    ScriptedLink& link() override { return m_link; }
    bool stopRequested() const override { return false; }
    bool fiscalReceiptOpen() const override { return false; }
    void setFiscalReceiptOpen(bool) override {}
    bool nonFiscalReceiptOpen() const override { return false; }
    void setNonFiscalReceiptOpen(bool) override {}
    Result::Code closeFiscalReceipt() override { return Result::Ok; }
    Result::Code closeNonFiscalReceipt() override { return Result::Ok; }
    OperatorQuestion::Choice stopAndWait(OperatorQuestion::Question) override
    {
        return OperatorQuestion::Cancel;
    }
    void writeAnswerLine(const CommandRecord&) override {}
    void showTrayMessage(const QString& text, TrayIcon, int) override { trayMessages.append(text); }

    QList<QPair<int, QByteArray>> sent;
    QStringList trayMessages;

private:
    QByteArray m_lastAnswer;
    QByteArray m_lastStatus;
    ScriptedLink m_link;
};
