#include "wineprefix.h"

#include "support/reachabletempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr int bootTimeoutMs = 180000;

const QString builtPrograms = QStringLiteral(TILLOR_WINDOWS_BIN_DIR);

// The prefix's own folder for the check programs of another user, who may not reach the
// build tree.
QString programsFolder(const QString& prefix)
{
    return prefix + QStringLiteral("/programs");
}

} // namespace

WinePrefix::WinePrefix(const QString& user)
    : m_others(user.isEmpty() ? nullptr : std::make_unique<ReachableTempDir>()),
      m_dir((m_others && m_others->isValid() ? m_others->path() : QDir::tempPath()) +
            QStringLiteral("/wine-XXXXXX")),
      m_user(user)
{
}

QString WinePrefix::checkProgram(const QString& name) const
{
    return (m_user.isEmpty() ? builtPrograms : programsFolder(m_dir.path())) + QLatin1Char('/') +
           name + QStringLiteral(".exe");
}

void WinePrefix::setCommand(QProcess& process, const QString& program,
                            const QStringList& arguments) const
{
    if (m_user.isEmpty()) {
        process.setProgram(program);
        process.setArguments(arguments);
        return;
    }
    // The user's own group: "nobody" has none of that name on Debian.
    const passwd* entry = ::getpwnam(qPrintable(m_user));
    const QString group = entry ? QString::number(entry->pw_gid) : m_user;
    // The test's own working folder may be out of the user's reach.
    process.setWorkingDirectory(m_dir.path());
    process.setProgram(QStringLiteral("setpriv"));
    process.setArguments(QStringList{QStringLiteral("--reuid=") + m_user,
                                     QStringLiteral("--regid=") + group,
                                     QStringLiteral("--clear-groups"), program} +
                         arguments);
}

WinePrefix::~WinePrefix()
{
    if (!m_serverStarted)
        return;
    QProcess server;
    server.setProcessEnvironment(environment());
    setCommand(server, QStringLiteral(TILLOR_WINESERVER_PATH), {QStringLiteral("-k")});
    server.start();
    server.waitForFinished(10000);
}

QProcessEnvironment WinePrefix::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WINEPREFIX"), m_dir.path());
    env.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No offer to download Mono or Gecko, no window: the checks need neither.
    env.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    env.remove(QStringLiteral("DISPLAY"));
    if (!m_display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), m_display);
    // The user's own folders: the test's temporary folder belongs to root.
    if (!m_user.isEmpty()) {
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("TMPDIR"), m_dir.path());
    }
    return env;
}

bool WinePrefix::create()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    if (!m_user.isEmpty()) {
        if (!m_others->isValid()) {
            m_error = m_others->errorString();
            return false;
        }
        // Wine runs only in a prefix of the user who runs it.
        const passwd* entry = ::getpwnam(qPrintable(m_user));
        if (!entry || ::chown(QFile::encodeName(m_dir.path()).constData(), entry->pw_uid,
                              entry->pw_gid) != 0) {
            m_error = QStringLiteral("the prefix cannot be given to ") + m_user;
            return false;
        }
        // Copies the user can read; they stay root's, the prefix's user only runs them.
        const QString programs = programsFolder(m_dir.path());
        if (!QDir().mkpath(programs)) {
            m_error = QStringLiteral("cannot make ") + programs;
            return false;
        }
        for (const QString& name : QDir(builtPrograms).entryList({QStringLiteral("*.exe")})) {
            if (!QFile::copy(builtPrograms + QLatin1Char('/') + name,
                             programs + QLatin1Char('/') + name)) {
                m_error = QStringLiteral("cannot copy ") + name + QStringLiteral(" to ") + programs;
                return false;
            }
        }
    }
    // One server for the whole run spares every program its start; its own messages
    // are of no use here.
    QProcess server;
    server.setProcessEnvironment(environment());
    server.setProcessChannelMode(QProcess::MergedChannels);
    // It ends by itself half a minute after its last program, should this test be killed.
    setCommand(server, QStringLiteral(TILLOR_WINESERVER_PATH), {QStringLiteral("-p30")});
    server.start();
    if (!server.waitForFinished(10000) || server.exitCode() != 0) {
        m_error =
            QStringLiteral("wineserver did not start: ") + QString::fromLocal8Bit(server.readAll());
        return false;
    }
    m_serverStarted = true;
    QProcess boot;
    boot.setProcessEnvironment(environment());
    boot.setProcessChannelMode(QProcess::MergedChannels);
    setCommand(boot, QStringLiteral(TILLOR_WINE_PATH),
               {QStringLiteral("wineboot"), QStringLiteral("-i")});
    boot.start();
    if (!boot.waitForFinished(bootTimeoutMs) || boot.exitCode() != 0) {
        m_error = QStringLiteral("wineboot failed: ") + QString::fromLocal8Bit(boot.readAll());
        boot.kill();
        return false;
    }
    return true;
}

bool WinePrefix::mapPort(int number, const QString& target)
{
    const QString link = m_dir.filePath(QStringLiteral("dosdevices/com%1").arg(number));
    QFile::remove(link);
    return QFile::link(target, link);
}

QString WinePrefix::unixPath(const QString& windowsPath) const
{
    QString rest = windowsPath.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return m_dir.filePath(QStringLiteral("drive_c")) + rest;
}

void WinePrefix::prepare(QProcess& process, const QString& program,
                         const QStringList& arguments) const
{
    process.setProcessEnvironment(environment());
    setCommand(process, QStringLiteral(TILLOR_WINE_PATH),
               QStringList{checkProgram(program)} + arguments);
}

int WinePrefix::run(const QString& program, const QStringList& arguments, QByteArray* output,
                    int timeoutMs) const
{
    QProcess process;
    prepare(process, program, arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
    }
    if (output)
        *output = process.readAll();
    return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
