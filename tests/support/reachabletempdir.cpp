#include "reachabletempdir.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Named after the test program, so that a folder a killed run left behind says whose it is.
QString folderTemplate()
{
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QStringLiteral("tillor-test");
    return QStringLiteral("/tmp/") + name + QStringLiteral("-XXXXXX");
}

} // namespace

ReachableTempDir::ReachableTempDir() : m_dir(folderTemplate())
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no folder under /tmp: ") + m_dir.errorString();
        return;
    }
    // Others may pass through but not list it: only the names a test hands out are reached.
    if (::chmod(QFile::encodeName(m_dir.path()).constData(), 0711) != 0)
        m_error =
            m_dir.path() + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}
