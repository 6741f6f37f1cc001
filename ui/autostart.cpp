#include "ui/autostart.h"

#include "ui/autostartentry.h"

#include <QCoreApplication>

namespace Autostart {

QString startupShortcutPath(const QString& instanceArg)
{
    return QString::fromStdString(AutostartEntry::path(instanceArg.toStdString()));
}

bool createStartupShortcut(const QString& instanceArg)
{
    return AutostartEntry::create(instanceArg.toStdString(),
                                  QCoreApplication::applicationFilePath().toStdString());
}

bool removeStartupShortcut(const QString& instanceArg)
{
    return AutostartEntry::remove(instanceArg.toStdString());
}

QString startupCommandLine(const QString& program, const QString& instanceArg)
{
    return QString::fromStdString(
        AutostartEntry::commandLine(program.toStdString(), instanceArg.toStdString()));
}

} // namespace Autostart
