// Names compared as the file system does: NTFS and FAT keep the case a name was written
// in but find it in any case. The folder's changes come as the system's change
// notification.
#include "files/commandfilequeueos.h"

#include "codecs/widetext_win.h"

#include <windows.h>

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

bool remoteFolder(const std::string& folder)
{
    // The drive type belongs to the volume: "C:\", "\\server\share\", or a mounted folder.
    wchar_t volume[MAX_PATH + 1] = {};
    if (!GetVolumePathNameW(WideText::fromUtf8(folder).c_str(), volume, MAX_PATH))
        return false;
    return GetDriveTypeW(volume) == DRIVE_REMOTE;
}

FolderNotification watchFolder(const std::string& folder)
{
    FolderNotification notification;
    // A file renamed into the folder changes its names; one written in place its size
    // and its last write.
    const HANDLE handle = FindFirstChangeNotificationW(
        WideText::fromUtf8(folder).c_str(), FALSE,
        FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE |
            FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SECURITY);
    if (handle == INVALID_HANDLE_VALUE)
        notification.error = GetLastError();
    else
        notification.handle = handle;
    return notification;
}

bool watchNext(const FolderNotification& notification)
{
    return notification.handle && FindNextChangeNotification(notification.handle);
}

void unwatchFolder(FolderNotification& notification)
{
    if (notification.handle)
        FindCloseChangeNotification(notification.handle);
    notification.handle = nullptr;
}

} // namespace CommandFileQueueOs
