// Names compared as the file system does, the listing of names as bytes, which the
// toolkit's listing cannot show undecoded, and which file systems keep their events local.
#include "files/commandfilequeueos.h"

#include <dirent.h>
#include <sys/vfs.h>

#include <algorithm>
#include <iterator>

namespace CommandFileQueueOs {

namespace {

// The file systems whose files other computers (or a user space daemon) change without
// the kernel of this one seeing it, by their magic numbers.
constexpr unsigned long RemoteFileSystems[] = {
    0x6969,     // NFS
    0x517B,     // SMB
    0xFF534D42, // CIFS
    0xFE534D42, // SMB2
    0x65735546, // FUSE (sshfs, rclone, ...)
    0x01021997, // 9P
    0x5346414F, // AFS
    0x00C36400, // Ceph
    0x73757245, // Coda
    0x564C,     // NCP
};

} // namespace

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

bool remoteFolder(const std::string& folder)
{
    struct statfs info = {};
    if (::statfs(folder.c_str(), &info) != 0)
        return false;
    const auto type = static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFUL;
    return std::find(std::begin(RemoteFileSystems), std::end(RemoteFileSystems), type) !=
           std::end(RemoteFileSystems);
}

} // namespace CommandFileQueueOs
