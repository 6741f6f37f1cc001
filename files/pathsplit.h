#pragma once

#include <QString>

// A path taken apart at its last '/', or at its last '\' when it has no '/': hosts
// write either separator into the settings and the command files' names.
struct PathSplit
{
    // Position of the separator; -1 when the path has none.
    int separator = -1;
    // The path before the separator (empty without one).
    QString folder;
    // The path after the separator (the whole path without one).
    QString name;

    static PathSplit of(const QString& path);
    bool hasSeparator() const { return separator >= 0; }
};
