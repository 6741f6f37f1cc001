#pragma once

#include "settings/settingskeys.h"

#include <QString>

// The configuration record. Field names are those of the stored keys.
//
// instance() is the main thread's own record: the store loads into it and saves from it,
// and the window publishes its edited copy into it. The service does not work from it
// (only the daily log looks up its folder there): it takes the values published to a
// SettingsSource (settings/settingssource.h), each run one snapshot.
struct AppSettings
{
    int DeviceIndex = 0;
    int DeviceModifier = 0; // 0 other, 1 earlier model, 2 online ordinance device
    int CountryIndex = 0;
    QString PortName;
    int BaudIndex = 0;
    QString DataFolder; // forward slashes; empty when it cannot be made
    QString ExecFileName;
    bool ExecFileNameParam = false; // true: ExecFileName names a file, false: a folder
    QString AnswFileName;
    QString ExecMoveDir;
    int ExecFileOpts = 0; // 0 delete, 1 move to ExecMoveDir
    int AnswFileOpts = 0; // 0 fixed name, 1 date and time, 2 extended
    int AnswFileType = 0; // 0 classical, 1 error code, 2 status bytes
    bool AnswTempFile = false;
    int ExecFileMaxSize = SettingsDefaults::ExecFileMaxSize; // bytes
    QString OperName;
    QString OperPass;
    int WaitAppCall = 0;
    int AutoStart = 0;
    int ScanTime = 0;  // ms
    int ExecDelay = 0; // ms
    int ProcPaperErr = 0;
    int PaperWaitTime = SettingsDefaults::PaperWaitTime; // s
    bool ConfirmZReport = SettingsDefaults::ConfirmZReport;
    int EncoIndex = 0;
    int LangIndex = 0;
    bool DontAskMe = false;
    bool OpenDrawer = false;
    bool AlwaysOpenPort = false;
    bool AmountEntered = false;
    bool AlternativeCmsParams = false;
    int JournalDays = 0;        // finished run-journal entries are kept this long
    QString HttpListen;         // "host:port"; empty: the HTTP interface is off
    QString HttpToken;          // bearer token of the HTTP interface (a secret)
    QString HttpAllowedOrigins; // browser origins allowed, separated by blanks or commas
    int HttpKeyDays = 0;
    int HttpMaxBodySize = SettingsDefaults::HttpMaxBodySize;
    int HttpBodyTimeout = SettingsDefaults::HttpBodyTimeout; // ms
    QString InstanceArg;
    QString ExportDir; // the only folder journal exports of command files may write to

    // The main thread's record of the process.
    static AppSettings& instance();
};
