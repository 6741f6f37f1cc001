#include "app/headlessprogram.h"

#include <climits>
#include <string>
#include <unistd.h>

namespace HeadlessProgram {

void exec(char* argv[])
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return;
    const std::string path(self, size_t(length));
    const std::string dir = path.substr(0, path.rfind('/') + 1);
    for (const std::string& candidate :
         {dir + Name, dir + "../lib/tillor/" + Name}) {
        if (::access(candidate.c_str(), X_OK) == 0)
            ::execv(candidate.c_str(), argv);
    }
}

} // namespace HeadlessProgram
