#include <cstdio>

int main()
{
    std::fprintf(stderr, "tillor-emulator: not built yet\n");
    return 2;
}
