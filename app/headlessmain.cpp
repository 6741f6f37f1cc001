#include "app/entry.h"

// tillor-headless [INSTANCE] [options]: the headless service alone (see headlessprogram.h).
int main(int argc, char* argv[])
{
    return runHeadless(argc, argv);
}
