#pragma once

#include <QStringList>

// Each subcommand takes the arguments after its name and returns the exit status.
int runSend(const QStringList& args);
int runPorts(const QStringList& args);
// ports --probe
int runPortsProbe(const QStringList& args);
int runParse(const QStringList& args);
int runConfig(const QStringList& args);
