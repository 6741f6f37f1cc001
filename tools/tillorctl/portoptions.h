#pragma once

#include <QString>

// The port options that every device subcommand takes: --port, --instance, --baud.
struct PortOptions
{
    QString port;
    QString instance;
    bool instanceGiven = false;
    bool baudGiven = false;
    int baudIndex = 6; // 19200
};

// An index of the baud table, or a rate of it.
bool parseBaud(const QString& value, int& index);

// Takes the port option at args[i] (and its value, advancing i). Returns false when
// args[i] is not one of them; `problem` is set when it is one but its value is wrong.
bool takePortOption(const QStringList& args, int& i, PortOptions& options, QString& problem);

// Puts the port and rate into the settings: those given, or those stored for the
// instance. Returns an empty string, else what is missing.
QString applyPortOptions(const PortOptions& options);
