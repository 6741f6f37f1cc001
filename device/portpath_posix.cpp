#include "device/portpath.h"

#include <cerrno>
#include <cstdlib>

namespace PortPath {

namespace {

const std::string devFolder = "/dev/";

// n of "COMn" with nothing but decimal digits after "COM" (and at most one line end, as
// the name was always read); 0 otherwise.
long comNumber(const std::string& stored)
{
    const bool lineEnd = !stored.empty() && stored.back() == '\n';
    const std::string name = lineEnd ? stored.substr(0, stored.size() - 1) : stored;
    if (name.size() <= 3 || name.compare(0, 3, "COM") != 0)
        return 0;
    if (name.find_first_not_of("0123456789", 3) != std::string::npos)
        return 0;
    errno = 0;
    const long n = std::strtol(name.c_str() + 3, nullptr, 10);
    return (errno == ERANGE || n > 0x7fffffff) ? 0 : n;
}

} // namespace

std::string fallbackPath(const std::string& name)
{
    if (!name.empty() && name[0] == '/')
        return name;
    const long n = comNumber(name);
    if (n >= 1)
        return devFolder + "ttyS" + std::to_string(n - 1);
    std::string inner;
    if (trailingParentheses(name, &inner))
        return !inner.empty() && inner[0] == '/' ? inner : devFolder + inner;
    return devFolder + name;
}

} // namespace PortPath
