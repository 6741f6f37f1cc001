#pragma once

// The stored keys of AppSettings and their defaults, in one place. Every key is stored
// under the instance's key prefix (see settingsKeyPrefix).
namespace SettingsKeys {

inline constexpr char DeviceIndex[] = "Device/DeviceIndex";
inline constexpr char DeviceModifier[] = "Device/DeviceModifier";
inline constexpr char CountryIndex[] = "Device/CountryIndex";
inline constexpr char PortName[] = "Device/PortName";
inline constexpr char BaudIndex[] = "Device/BaudIndex";
inline constexpr char OperName[] = "Device/OperName";
inline constexpr char OperPass[] = "Device/OperPass";
inline constexpr char ExecFileName[] = "Files/ExecFileName";
inline constexpr char ExecFileNameParam[] = "Files/ExecFileNameParam";
inline constexpr char AnswFileName[] = "Files/AnswFileName";
inline constexpr char ExecMoveDir[] = "Files/ExecMoveDir";
inline constexpr char ExecFileOpts[] = "Files/ExecFileOpts";
inline constexpr char AnswFileOpts[] = "Files/AnswFileOpts";
inline constexpr char AnswFileType[] = "Files/AnswFileType";
inline constexpr char AnswTempFile[] = "Files/AnswTempFile";
inline constexpr char ExecFileMaxSize[] = "Files/ExecFileMaxSize";
inline constexpr char WaitAppCall[] = "Other/WaitAppCall";
inline constexpr char AutoStart[] = "Other/AutoStart";
inline constexpr char ProcPaperErr[] = "Other/ProcPaperErr";
inline constexpr char PaperWaitTime[] = "Other/PaperWaitTime";
inline constexpr char ConfirmZReport[] = "Other/ConfirmZReport";
inline constexpr char ScanTime[] = "Other/ScanTime";
inline constexpr char ExecDelay[] = "Other/ExecDelay";
inline constexpr char EncoIndex[] = "Other/EncoIndex";
inline constexpr char LangIndex[] = "Other/LangIndex";
inline constexpr char DontAskMe[] = "Other/DontAskMe";
inline constexpr char OpenDrawer[] = "Other/OpenDrawer";
inline constexpr char AlwaysOpenPort[] = "Other/AlwaysOpenPort";
inline constexpr char AmountEntered[] = "Other/AmountEntered";
inline constexpr char AlternativeCmsParams[] = "Other/AlternativeCmsParams";
inline constexpr char ExportDir[] = "Files/ExportDir";
inline constexpr char JournalDays[] = "Other/JournalDays";
inline constexpr char HttpListen[] = "Http/Listen";
inline constexpr char HttpToken[] = "Http/Token";
inline constexpr char HttpAllowedOrigins[] = "Http/AllowedOrigins";
inline constexpr char HttpKeyDays[] = "Http/KeyDays";
inline constexpr char HttpMaxBodySize[] = "Http/MaxBodySize";
inline constexpr char HttpBodyTimeout[] = "Http/BodyTimeout";

} // namespace SettingsKeys

// Values used when a key is missing, and the values fixed at every start.
namespace SettingsDefaults {

inline constexpr int DeviceIndex = 0;
inline constexpr int DeviceModifier = 0;
inline constexpr char PortName[] = "COM1";
inline constexpr int BaudIndex = 5; // 9600 baud
inline constexpr char OperName[] = "1";
// The device's factory password of operator 1.
inline constexpr char OperPass[] = "1";
inline constexpr char ExecFileLeaf[] = "DEFEXEC.TXT"; // in the data folder
inline constexpr bool ExecFileNameParam = true;
inline constexpr char AnswFileLeaf[] = "DEFANSW.TXT"; // in the data folder
inline constexpr int ExecFileOpts = 0;
inline constexpr int AnswFileOpts = 2;
inline constexpr int AnswFileType = 2;
inline constexpr bool AnswTempFile = false;
// Bytes; a larger command file is answered with one failure line and never parsed.
inline constexpr int ExecFileMaxSize = 16 * 1024 * 1024;
inline constexpr int WaitAppCall = 0;
inline constexpr int AutoStart = 0;
inline constexpr int ProcPaperErr = 1;
// Seconds the service waits for paper to be loaded (with ProcPaperErr) before it gives up.
inline constexpr int PaperWaitTime = 300;
inline constexpr int PaperWaitTimeMin = 5;
inline constexpr int PaperWaitTimeMax = 24 * 3600;
// The Z report cannot be taken back: the window asks before it prints one.
inline constexpr bool ConfirmZReport = true;
inline constexpr int ScanTime = 100;
inline constexpr int ExecDelay = 0;
inline constexpr int LangIndex = 0; // English
inline constexpr bool DontAskMe = false;
inline constexpr bool OpenDrawer = false;
inline constexpr bool AlwaysOpenPort = false;
inline constexpr bool AmountEntered = true;
inline constexpr char ExportLeaf[] = "EJT"; // in the data folder
// Days a finished entry of the run journal is kept.
inline constexpr int JournalDays = 30;
inline constexpr int JournalDaysMin = 1;
inline constexpr int JournalDaysMax = 3650;
// The HTTP interface: off while Listen is empty ("127.0.0.1:4567" turns it on).
inline constexpr char HttpListen[] = "";
// Days an idempotency key and its answer are kept.
inline constexpr int HttpKeyDays = 30;
// Bytes; a larger request body is refused.
inline constexpr int HttpMaxBodySize = 1024 * 1024;
// Milliseconds for a request's head and body to arrive; a slower one is refused.
inline constexpr int HttpBodyTimeout = 10000;
inline constexpr int HttpBodyTimeoutMin = 100;

// Fixed at every start, whatever is stored.
inline constexpr int CountryIndex = 6; // Bulgaria
inline constexpr int EncoIndex = 2;    // CP1251
inline constexpr bool AlternativeCmsParams = false;

// Ranges of the two timing spin boxes; a stored value outside is clamped.
inline constexpr int ScanTimeMin = 10;
inline constexpr int ScanTimeMax = 5000;
inline constexpr int ExecDelayMin = 0;
inline constexpr int ExecDelayMax = 5000;

// Sizes of the tables the stored indexes point into.
inline constexpr int BaudCount = 10;
inline constexpr int LangCount = 8;
inline constexpr int DeviceModifierCount = 3;
inline constexpr int ExecFileOptsCount = 2;
inline constexpr int AnswFileOptsCount = 3;
inline constexpr int AnswFileTypeCount = 3;

} // namespace SettingsDefaults
