#pragma once

#include "commandfile/commandrecord.h"
#include "service/runchannel.h"

#include <QList>

struct AppSettings;

// Copies the device's electronic journal into the file named by the J record at
// `index`, writes its SHA-1 digest (read back from the disk) into the second file and,
// when the record asks for it, requests the device to erase the journal. Returns 0 or
// the result code of the failure; 229 when there is no such record.
// Both files are written only inside the settings' ExportDir (a bare name goes there); a
// path that leads elsewhere, or a name that is not a regular file of its own, is refused
// with 212 and a line in the log.
Result::Code exportJournal(RunChannel& channel, const AppSettings& settings,
                           const QList<CommandRecord>& records, int index);
