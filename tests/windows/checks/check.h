#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The check programs' one assertion: a failed check prints where and why and ends the
// program with exit code 1, which the test on the Linux side reports.
#define CHECK(condition, ...)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s: ", __FILE__, __LINE__, #condition);     \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fputc('\n', stderr);                                                              \
            std::exit(1);                                                                          \
        }                                                                                          \
    } while (0)

// Waits for one line on standard input: the test on the Linux side paces the program.
inline void waitForGo()
{
    char line[64];
    if (!std::fgets(line, sizeof line, stdin))
        std::exit(3);
}

inline void say(const std::string& text)
{
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}
