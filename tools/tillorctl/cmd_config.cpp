#include "tools/tillorctl/commands.h"

#include <cstdio>

int runConfig(const QStringList&)
{
    std::fprintf(stderr, "tillorctl config: not built yet\n");
    return 2;
}
