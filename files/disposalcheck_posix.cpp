#include "files/disposalcheckos.h"

#include <sys/stat.h>
#include <unistd.h>

namespace DisposalCheckOs {

Removal removal(const std::string& file, const std::string& folder)
{
    struct stat folderStat = {};
    struct stat fileStat = {};
    if (::stat(folder.c_str(), &folderStat) != 0 || ::lstat(file.c_str(), &fileStat) != 0)
        return Removal::Unexaminable;
    if (!folderTakesChanges(folder))
        return Removal::FolderNotWritable;
    // In a folder with the sticky bit only the owner of the file or of the folder (or a
    // user who may do anything with files) removes it.
    const uid_t user = ::geteuid();
    if ((folderStat.st_mode & S_ISVTX) && user != 0 && fileStat.st_uid != user &&
        folderStat.st_uid != user)
        return Removal::StickyFolder;
    return Removal::Possible;
}

bool folderTakesChanges(const std::string& folder)
{
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool fileWritable(const std::string& file)
{
    return ::access(file.c_str(), W_OK) == 0;
}

} // namespace DisposalCheckOs
