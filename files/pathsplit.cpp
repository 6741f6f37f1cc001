#include "files/pathsplit.h"

PathSplit PathSplit::of(const QString& path)
{
    PathSplit split;
    split.separator = int(path.lastIndexOf(QLatin1Char('/')));
    if (split.separator < 0)
        split.separator = int(path.lastIndexOf(QLatin1Char('\\')));
    if (split.separator >= 0)
        split.folder = path.left(split.separator);
    split.name = path.mid(split.separator + 1);
    return split;
}
