#include "scriptedlink.h"

#include "protocol/resultcode.h"

#include <QCoreApplication>

void ScriptedLink::reply(int command, quint16 result, const QByteArray& answer,
                         const QByteArray& status)
{
    m_replies[command] = Reply{result, answer, status};
}

bool ScriptedLink::open(const QString& port, int)
{
    m_open = openFailure.isEmpty();
    m_openError = openFailure;
    if (m_open)
        m_devicePath = port;
    return m_open;
}

void ScriptedLink::close(bool)
{
    m_open = false;
}

Result::Code ScriptedLink::answer(int command)
{
    const Reply r = m_replies.value(command, Reply{Result::CommError, {}, {}});
    m_answerData = r.answer;
    m_statusBytes = r.status;
    return Result::Code(r.result);
}

Result::Code ScriptedLink::execute(int command, const QByteArray&)
{
    if (command != 0)
        m_lastCommand = command;
    return answer(m_lastCommand);
}

Result::Code ScriptedLink::waitAnswer(bool, bool, quint16*)
{
    return answer(m_lastCommand);
}

void ScriptedLink::sleepWithEvents(int milliseconds)
{
    sleptMs += milliseconds;
    QCoreApplication::processEvents();
}
