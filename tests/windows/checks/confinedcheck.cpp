// Checks of the Windows confined open, run under Wine by tests/windows, which plants what
// lies under the name from the Unix side (symbolic links with symlink(2), as ln -s makes
// them; hard links; folders):
//   confinedcheck open FOLDER NAME write|read   prints "opened TEXT" (TEXT: what was read,
//                                               or written) or "refused: WHY"
#include "check.h"
#include "files/confinedfileos.h"
#include "support/layercases.h"

#include <io.h>

#include <string>

namespace {

int open(const std::string& folder, const std::string& name, const std::string& mode)
{
    const bool write = mode == "write";
    std::string error;
    const int fd = ConfinedFileOs::open(
        folder, name, write ? ConfinedFileOs::Access::Write : ConfinedFileOs::Access::Read, error);
    if (fd < 0) {
        CHECK(!error.empty(), "a refusal without a reason");
        say("refused: " + error);
        return 0;
    }
    std::string text;
    if (write) {
        text = LayerCases::confinedWrittenText;
        CHECK(_write(fd, text.data(), unsigned(text.size())) == int(text.size()), "write failed");
    } else {
        char buffer[256];
        const int got = _read(fd, buffer, sizeof buffer);
        CHECK(got >= 0, "read failed");
        text.assign(buffer, size_t(got));
    }
    ConfinedFileOs::close(fd);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    say("opened " + text);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string check = argc > 1 ? argv[1] : "";
    if (check == "open" && argc > 4)
        return open(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: confinedcheck open FOLDER NAME write|read\n");
    return 2;
}
