#include "app/entry.h"
#include "app/headlessprogram.h"

#include <cstring>

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            HeadlessProgram::exec(argv);
            return runHeadless(argc, argv);
        }
    }
    return runDesktop(argc, argv);
}
