#include "device/portpath.h"

namespace PortPath {

namespace {
// Without it, CreateFile finds only COM1 to COM9.
const std::string devicePrefix = "\\\\.\\";
} // namespace

std::string fallbackPath(const std::string& name)
{
    if (name.compare(0, 2, "\\\\") == 0)
        return name;
    std::string inner;
    if (trailingParentheses(name, &inner))
        return inner.compare(0, 2, "\\\\") == 0 ? inner : devicePrefix + inner;
    return devicePrefix + name;
}

} // namespace PortPath
