#include "emulatorprocess.h"

#include <QElapsedTimer>

EmulatorProcess::EmulatorProcess() = default;

EmulatorProcess::~EmulatorProcess()
{
    stop();
}

QString EmulatorProcess::executable()
{
    return QStringLiteral(TILLOR_EMULATOR_PATH);
}

bool EmulatorProcess::start(const QStringList& arguments, int timeoutMs)
{
    m_process.setProgram(executable());
    m_process.setArguments(arguments);
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    QElapsedTimer timer;
    timer.start();
    while (!m_process.canReadLine()) {
        if (m_process.state() != QProcess::Running || timer.elapsed() > timeoutMs)
            return false;
        m_process.waitForReadyRead(100);
    }
    m_portPath = QString::fromLocal8Bit(m_process.readLine().trimmed());
    return !m_portPath.isEmpty();
}

void EmulatorProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

QByteArray EmulatorProcess::errorOutput()
{
    m_stderr += m_process.readAllStandardError();
    return m_stderr;
}
