#include "serviceinstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <csignal>

namespace {

QString rootTemplate(const QString& parent)
{
    return (parent.isEmpty() ? QDir::tempPath() : parent) + QLatin1Char('/') +
           QCoreApplication::applicationName() + QStringLiteral("-XXXXXX");
}

} // namespace

ServiceInstallation::ServiceInstallation(Options options, const QString& parent)
    : root(rootTemplate(parent)), config(root.filePath(QStringLiteral("config"))),
      data(root.filePath(QStringLiteral("data"))), in(root.filePath(QStringLiteral("in"))),
      out(root.filePath(QStringLiteral("out"))), options(options)
{
    if (options & MoveFolder)
        moved = root.filePath(QStringLiteral("moved"));
    for (const QString& d : {config, data, in, out, moved}) {
        if (!d.isEmpty())
            QDir().mkpath(d);
    }
}

QString ServiceInstallation::settingsFile() const
{
    return config + QStringLiteral("/Orvik Technology/Tillor.exe.conf");
}

void ServiceInstallation::configure(const QVariantMap& values, const QString& instance) const
{
    QSettings store(settingsFile(), QSettings::IniFormat);
    const QString prefix = instance.isEmpty() ? QString() : instance + QLatin1Char('/');
    QVariantMap all = {
        {"Files/ExecFileName", in}, {"Files/ExecFileNameParam", false}, {"Files/AnswFileName", out},
        {"Files/AnswFileOpts", 2},  {"Files/AnswFileType", 0},          {"Other/ScanTime", 100},
        {"Device/BaudIndex", 5},
    };
    if (options & MoveFolder)
        all.insert(QStringLiteral("Files/ExecMoveDir"), moved);
    all.insert(values);
    for (auto it = all.begin(); it != all.end(); ++it)
        store.setValue(prefix + it.key(), it.value());
    store.sync();
}

QProcessEnvironment ServiceInstallation::environment(const QByteArray& exitAfter) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    if (options & OwnTempFolders) {
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), data);
        env.insert(QStringLiteral("TMPDIR"), data);
    }
    if (!exitAfter.isEmpty())
        env.insert(QStringLiteral("TILLOR_EXIT_AFTER_COMMIT"), QString::fromLatin1(exitAfter));
    for (auto it = extra.begin(); it != extra.end(); ++it)
        env.insert(it.key(), it.value().toString());
    return env;
}

void ServiceInstallation::start(QProcess& process, const QByteArray& exitAfter, int uid) const
{
    launch(process, QStringList(), exitAfter, uid);
}

void ServiceInstallation::start(QProcess& process, const QStringList& args) const
{
    launch(process, args, QByteArray(), -1);
}

void ServiceInstallation::launch(QProcess& process, const QStringList& args,
                                 const QByteArray& exitAfter, int uid) const
{
    process.setProcessEnvironment(environment(exitAfter));
    QStringList all = QStringList{QStringLiteral("--headless")} + args;
    if (uid < 0) {
        process.setProgram(QStringLiteral(TILLOR_APP_PATH));
    } else {
        process.setProgram(QStringLiteral("setpriv"));
        all = QStringList{QStringLiteral("--reuid=%1").arg(uid),
                          QStringLiteral("--regid=%1").arg(uid), QStringLiteral("--clear-groups"),
                          QStringLiteral(TILLOR_APP_PATH)} +
              all;
    }
    process.setArguments(all);
    process.start();
}

void ServiceInstallation::drop(const QString& name, const QByteArray& content) const
{
    const QString staging = root.filePath(name + QStringLiteral(".part"));
    QFile file(staging);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();
    QFile::rename(staging, in + QLatin1Char('/') + name);
}

QString ServiceInstallation::logText() const
{
    QString text;
    const QString folder = data + QStringLiteral("/Orvik Technology/Tillor Bulgaria");
    for (const QFileInfo& f : QDir(folder).entryInfoList({"*.log"}, QDir::Files))
        text += QString::fromUtf8(readAll(f.absoluteFilePath()));
    return text;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(15000))
        process.kill();
    process.waitForFinished(2000);
}
