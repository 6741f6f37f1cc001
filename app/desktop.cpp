#include "app/entry.h"

#include <cstdio>

int runDesktop(int, char*[])
{
    std::fprintf(stderr, "tillor: the desktop mode is not built yet\n");
    return 2;
}
