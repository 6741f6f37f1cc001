#include "ui/autostartentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace AutostartEntry {
namespace {

QString configHome()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return QString();
    return home + QStringLiteral("/.config");
}

// One argument of an Exec line: quoted when it holds a character the launcher would
// otherwise take as syntax, so an instance argument can never add arguments or
// shell syntax of its own.
QString quoteArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`%");
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);
    if (!needsQuotes)
        return argument;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

// The escapes of a string value of the entry file; applied after the quoting.
QString escapeValue(const QString& value)
{
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString entryPath(const QString& instanceArg)
{
    const QString home = configHome();
    if (home.isEmpty())
        return QString();
    return home + QStringLiteral("/autostart/Tillor") + instanceArg + QStringLiteral(".desktop");
}

QString execLine(const QString& program, const QString& instanceArg)
{
    QStringList parts{quoteArgument(program)};
    if (!instanceArg.isEmpty())
        parts << quoteArgument(instanceArg);
    parts << QStringLiteral("autorun");
    return parts.join(u' ');
}

} // namespace

std::string path(const std::string& instanceArg)
{
    return entryPath(QString::fromStdString(instanceArg)).toStdString();
}

std::string commandLine(const std::string& program, const std::string& instanceArg)
{
    return execLine(QString::fromStdString(program), QString::fromStdString(instanceArg))
        .toStdString();
}

bool create(const std::string& instanceArgText, const std::string& programText)
{
    const QString instanceArg = QString::fromStdString(instanceArgText);
    const QString program = QString::fromStdString(programText);
    const QString path = entryPath(instanceArg);
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path))
        return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\n");
    entry += QStringLiteral("Name=") + escapeValue(QStringLiteral("Tillor") + instanceArg) + u'\n';
    // A literal '%' of the command line is doubled: the launcher reads '%x' as a field code.
    entry += QStringLiteral("Exec=") +
             escapeValue(execLine(program, instanceArg)).replace(u'%', QStringLiteral("%%")) +
             u'\n';
    const QString dir = QFileInfo(program).absolutePath();
    if (!dir.isEmpty())
        entry += QStringLiteral("Path=") + escapeValue(dir) + u'\n';
    entry += QStringLiteral("Terminal=false\nX-GNOME-Autostart-enabled=true\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(entry.toUtf8());
    return file.commit();
}

bool remove(const std::string& instanceArg)
{
    const QString path = entryPath(QString::fromStdString(instanceArg));
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    return QFile::remove(path);
}

} // namespace AutostartEntry
