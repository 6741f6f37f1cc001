#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// tillorctl run to its end as a user runs it, for every test of the tool.
namespace CtlProcess {

struct Run
{
    int exitCode = -1; // -1: it crashed or did not end within a minute
    QByteArray out;    // standard output, and standard error too when merged
    QByteArray err;
};

enum class Channels { Separate, Merged };

// This process's environment with the user's settings and data folders moved to
// `home`/config and `home`/data.
QProcessEnvironment environment(const QString& home);

Run run(const QStringList& args,
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
        Channels channels = Channels::Separate);

} // namespace CtlProcess
