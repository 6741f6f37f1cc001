#include "tools/tillorctl/commands.h"

#include <cstdio>

int runPorts(const QStringList&)
{
    std::fprintf(stderr, "tillorctl ports: not built yet\n");
    return 2;
}
