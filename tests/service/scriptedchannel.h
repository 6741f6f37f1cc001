#pragma once

#include "device/wserial.h"
#include "service/runchannel.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// A run channel whose device is a table of replies: each command gets the result,
// answer data and status bytes set for it (result 200 with nothing for any other).
// Records what was sent and what was shown.
class ScriptedChannel : public RunChannel
{
public:
    struct Reply
    {
        int result = 0;
        QByteArray answer;
        QByteArray status;
    };

    void reply(int command, int result, const QByteArray& answer = QByteArray(),
               const QByteArray& status = QByteArray())
    {
        m_replies[command] = Reply{result, answer, status};
    }

    Result::Code sendCommand(int command, const QByteArray& data) override
    {
        sent.append(qMakePair(command, data));
        m_lastAnswer.clear();
        m_lastStatus.clear();
        const Reply r = m_replies.value(command, Reply{200, {}, {}});
        if (r.result != 200) {
            m_lastAnswer = r.answer;
            m_lastStatus = r.status;
        }
        return Result::Code(r.result);
    }
    QByteArray lastAnswer() const override { return m_lastAnswer; }
    QByteArray lastStatus() const override { return m_lastStatus; }
    void setLastStatus(const QByteArray& status) { m_lastStatus = status; }
    WSerial& link() override { return m_link; }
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
    QMap<int, Reply> m_replies;
    QByteArray m_lastAnswer;
    QByteArray m_lastStatus;
    WSerial m_link;
};
