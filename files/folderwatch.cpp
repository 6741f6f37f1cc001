#include "files/folderwatch.h"

#include "files/commandfilequeueos.h"

FolderWatch::Coverage FolderWatch::watchedCoverage(const QString& folder)
{
    // The system layer takes UTF-8 on every system.
    return CommandFileQueueOs::remoteFolder(folder.toUtf8().toStdString()) ? Coverage::Partial
                                                                           : Coverage::Complete;
}
