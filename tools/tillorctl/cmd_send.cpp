#include "tools/tillorctl/commands.h"

#include <cstdio>

int runSend(const QStringList&)
{
    std::fprintf(stderr, "tillorctl send: not built yet\n");
    return 2;
}
