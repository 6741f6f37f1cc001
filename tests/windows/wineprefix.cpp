#include "wineprefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int bootTimeoutMs = 180000;

QString checkProgram(const QString& name)
{
    return QStringLiteral(TILLOR_WINDOWS_BIN_DIR "/") + name + QStringLiteral(".exe");
}

} // namespace

WinePrefix::WinePrefix() : m_dir(QDir::tempPath() + QStringLiteral("/wine-XXXXXX")) {}

WinePrefix::~WinePrefix()
{
    if (!m_serverStarted)
        return;
    QProcess server;
    server.setProcessEnvironment(environment());
    server.start(QStringLiteral(TILLOR_WINESERVER_PATH), {QStringLiteral("-k")});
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
    return env;
}

bool WinePrefix::create()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // One server for the whole run spares every program its start; its own messages
    // are of no use here.
    QProcess server;
    server.setProcessEnvironment(environment());
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    // It ends by itself half a minute after its last program, should this test be killed.
    server.start(QStringLiteral(TILLOR_WINESERVER_PATH), {QStringLiteral("-p30")});
    if (!server.waitForFinished(10000) || server.exitCode() != 0) {
        m_error = QStringLiteral("wineserver did not start");
        return false;
    }
    m_serverStarted = true;
    QProcess boot;
    boot.setProcessEnvironment(environment());
    boot.setProcessChannelMode(QProcess::MergedChannels);
    boot.start(QStringLiteral(TILLOR_WINE_PATH),
               {QStringLiteral("wineboot"), QStringLiteral("-i")});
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
    process.setProgram(QStringLiteral(TILLOR_WINE_PATH));
    process.setArguments(QStringList{checkProgram(program)} + arguments);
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
