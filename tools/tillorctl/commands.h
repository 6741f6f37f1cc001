#pragma once

#include <QStringList>

// Each subcommand takes the arguments after its name and returns the exit status.
int runSend(const QStringList& args);
int runPorts(const QStringList& args);
// ports --probe
int runPortsProbe(const QStringList& args);
int runParse(const QStringList& args);
int runConfig(const QStringList& args);
int runReceipt(const QStringList& args);
int runReport(const QStringList& args);
int runClock(const QStringList& args);
int runCash(const QStringList& args);
int runInfo(const QStringList& args);
int runService(const QStringList& args);
