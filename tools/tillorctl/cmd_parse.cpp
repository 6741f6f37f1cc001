#include "tools/tillorctl/commands.h"

#include <cstdio>

int runParse(const QStringList&)
{
    std::fprintf(stderr, "tillorctl parse: not built yet\n");
    return 2;
}
