#include <cstdio>

int main()
{
    std::fprintf(stderr, "tillor: not built yet\n");
    return 2;
}
