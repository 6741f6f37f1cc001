// Names compared as the file system does, and the listing of names as bytes, which the
// toolkit's listing cannot show undecoded.
#include "files/commandfilequeueos.h"

#include <dirent.h>

namespace CommandFileQueueOs {

bool caseSensitive()
{
    return true;
}

void forEachByteName(const std::string& folder, const std::function<void(const std::string&)>& take)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir))
        take(entry->d_name);
    ::closedir(dir);
}

} // namespace CommandFileQueueOs
