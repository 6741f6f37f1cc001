#include "device/portpath.h"

namespace PortPath {

namespace {
constexpr const char* blanks = " \t\n\r\f\v";
}

bool trailingParentheses(const std::string& name, std::string* inner)
{
    const size_t close = name.find_last_not_of(blanks);
    if (close == std::string::npos || name[close] != ')')
        return false;
    const size_t open = name.find_last_of("()", close == 0 ? 0 : close - 1);
    if (open == std::string::npos || close == 0 || name[open] != '(' || open + 1 == close)
        return false;
    const std::string text = name.substr(open + 1, close - open - 1);
    const size_t first = text.find_first_not_of(blanks);
    *inner = first == std::string::npos
                 ? std::string()
                 : text.substr(first, text.find_last_not_of(blanks) - first + 1);
    return true;
}

} // namespace PortPath
