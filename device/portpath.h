#pragma once

#include <string>

// The path the port layer opens for a stored port name that the enumeration does not
// know: one rule per operating system (portpath_posix.cpp, portpath_win.cpp). Plain
// strings, so that each system's port layer builds without the toolkit.
namespace PortPath {

// Linux: a path starting with '/' as it is, "COMn" as /dev/ttyS(n-1), a friendly name by
// the port name in its trailing parentheses, any other name as /dev/<name>.
// Windows: a path starting with "\\" as it is, a friendly name by the port name in its
// trailing parentheses, any other name (COM10 and above included, which need it) behind
// the device prefix "\\.\".
std::string fallbackPath(const std::string& name);

// The text inside the trailing "(...)" of a friendly name, trimmed; false when the name
// does not end so (blanks after it allowed).
bool trailingParentheses(const std::string& name, std::string* inner);

} // namespace PortPath
