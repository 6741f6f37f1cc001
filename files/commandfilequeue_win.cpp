// Names compared as the file system does: NTFS and FAT keep the case a name was written
// in but find it in any case.
#include "files/commandfilequeueos.h"

namespace CommandFileQueueOs {

bool caseSensitive()
{
    return false;
}

void forEachByteName(const std::string&, const std::function<void(const std::string&)>&)
{
    // Names are UTF-16 here and the toolkit's listing carries each one whole, so no name is
    // beyond its encoding and none needs the check.
}

} // namespace CommandFileQueueOs
