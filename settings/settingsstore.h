#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct AppSettings;

// Loading and storing AppSettings. The store is the user's native settings file of
// organization "Orvik Technology", application "Tillor.exe"; keys are stored under the
// instance's key prefix. The settings file is kept readable by its owner only, because
// it may hold the operator password (where no secret store answers, in an obfuscated form
// that is not a secret: see secretvalue.h).

// "" without an instance argument, otherwise InstanceArg + "/".
QString settingsKeyPrefix(const QString& instanceArg);

// Path of the settings file.
QString settingsFilePath();

// Computes (and creates) the data folder of this build: the user's data folder +
// "/Orvik Technology/Tillor Bulgaria", each part kept only when it exists afterwards;
// empty when the user's data folder is unknown. Forward slashes.
QString computeDataFolder();

// What loading found wrong with the settings file, for the caller to log once it logs;
// a note with tellOperator is also said once to the operator (tray or standard error).
struct SettingsNote
{
    QString text; // in English, for the log
    bool tellOperator = false;
    const char* source = nullptr; // the text's source, translated in the context "MainWindow"
    QString arg;                  // what fills its %1

    // The text in the installed language, for the operator.
    QString translatedText() const;
};

// Fills AppSettings::instance() from the store, with every default, the fixed country,
// encoding and dialect, the data folder, and installs the code page. Stored indexes
// outside their tables fall back to the key's default; the timings are clamped to the
// ranges of their spin boxes. InstanceArg is left as it is.
// A settings file open to other users is made owner-only first; a file that cannot be
// read (or not all of it) leaves the defaults in place and is reported.
QList<SettingsNote> loadSettings(const QString& keyPrefix);
// The same, with the prefix of AppSettings::instance().InstanceArg.
QList<SettingsNote> loadSettings();

// What saving does besides writing the keys; both may be empty.
struct SettingsSaveHooks
{
    // Creates (true) or removes (false) the instance's autostart entry.
    std::function<void(bool autoStart)> applyAutostart;
    // Takes and discards the single-instance call flag.
    std::function<void()> discardCall;
};

// The storing half of saving: writes every key of AppSettings::instance() under the
// prefix in the fixed order, then applyAutostart(AutoStart != 0), then discardCall().
// Returns false when the store could not be written.
bool writeSettings(const QString& keyPrefix, const SettingsSaveHooks& hooks = {});

// Writes one key under the prefix (OperPass as for writeSettings) and keeps the file
// private. For tools that change a single key.
bool writeSettingsKey(const QString& keyPrefix, const QString& key, const QString& value);

// What a stored key holds, for tools that read and write single keys.
struct SettingsKeyInfo
{
    enum Kind { Integer, Boolean, Text };
    Kind kind = Text;
    int min = 0; // accepted range of an Integer key
    int max = 0;
    bool fixed = false; // overridden at every start, whatever is stored
};

// Every stored key, in the order they are saved.
QStringList settingsKeyNames();
std::optional<SettingsKeyInfo> settingsKeyInfo(const QString& key);

// The record's value of a stored key as text ("true"/"false" for a Boolean, the
// password itself for Device/OperPass); empty for an unknown key.
QString settingsValueText(const AppSettings& settings, const QString& key);
