#include "app/entry.h"

#include <cstdio>

int runHeadless(int, char*[])
{
    std::fprintf(stderr, "tillor: the headless mode is not built yet\n");
    return 2;
}
