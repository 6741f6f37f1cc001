#include "settings/settingsstore.h"

#include "codecs/textencoding.h"
#include "settings/appidentity.h"
#include "settings/appsettings.h"
#include "settings/countries.h"
#include "settings/secretstore.h"
#include "settings/secretvalue.h"
#include "settings/settingskeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <variant>

namespace D = SettingsDefaults;
namespace K = SettingsKeys;

namespace {

const QString organization = QLatin1String(AppIdentity::Organization);
const QString application = QLatin1String(AppIdentity::Application);

QSettings openStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, organization, application);
}

SettingsNote note(const char* source, bool tellOperator, const QString& arg = QString())
{
    SettingsNote made;
    made.source = source;
    made.arg = arg;
    made.text = arg.isNull() ? QString::fromLatin1(source) : QString::fromLatin1(source).arg(arg);
    made.tellOperator = tellOperator;
    return made;
}

// The file holds the operator password: it is created owner-only before the first write
// (the store's atomic rewrite keeps the mode of the file it replaces) and set so again
// after every write.
void makePrivate(const QString& path)
{
    if (!QFile::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner);
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// The file holds the operator password: one that others may read is put back to
// owner-only when it is found so.
void repairMode(const QString& path, QList<SettingsNote>& notes)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return;
    const QFile::Permissions open = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (!(info.permissions() & open))
        return;
    const bool repaired = QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    notes.append(note(
        repaired ? QT_TRANSLATE_NOOP("MainWindow", "The settings file %1 was open to other "
                                                   "users; it is now readable by its owner only.")
                 : QT_TRANSLATE_NOOP("MainWindow", "The settings file %1 is open to other users "
                                                   "and cannot be made owner-only."),
        !repaired, path));
}

void checkReadable(const QSettings& store, QList<SettingsNote>& notes)
{
    const QString path = store.fileName();
    const char* text = nullptr;
    QFile file(path);
    const char* const unopened =
        QT_TRANSLATE_NOOP("MainWindow", "The settings file %1 cannot be read (it cannot be "
                                        "opened); what could not be read takes its default.");
    if (store.status() == QSettings::FormatError)
        text = QT_TRANSLATE_NOOP("MainWindow",
                                 "The settings file %1 cannot be read (it is not a valid settings "
                                 "file); what could not be read takes its default.");
    else if (store.status() == QSettings::AccessError)
        text = unopened;
    else if (QFileInfo::exists(path) &&
             (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)))
        text = unopened;
    if (text)
        notes.append(note(text, true, path));
}

class Reader
{
public:
    Reader(QSettings& store, const QString& prefix) : m_store(store), m_prefix(prefix) {}

    QVariant raw(const char* key, const QVariant& fallback) const
    {
        return m_store.value(m_prefix + QLatin1String(key), fallback);
    }
    int integer(const char* key, int fallback) const { return raw(key, fallback).toInt(); }
    bool boolean(const char* key, bool fallback) const { return raw(key, fallback).toBool(); }
    QString text(const char* key, const QString& fallback) const
    {
        return raw(key, fallback).toString();
    }
    // An index into a table of `count` rows; anything outside falls back to the default.
    int index(const char* key, int fallback, int count) const
    {
        const int value = integer(key, fallback);
        return value >= 0 && value < count ? value : fallback;
    }

private:
    QSettings& m_store;
    QString m_prefix;
};

// Appends a folder part when it exists or can be made; the path stays as it was otherwise.
QString appendFolder(const QString& base, const QString& part)
{
    const QString path = base + u'/' + part;
    if (QDir().mkpath(path) && QFileInfo(path).isDir())
        return path;
    return base;
}

using Member = std::variant<int AppSettings::*, bool AppSettings::*, QString AppSettings::*>;

constexpr int anyInt = std::numeric_limits<int>::max();

struct StoredField
{
    const char* key;
    Member member;
    int min = -anyInt; // accepted range of an integer key
    int max = anyInt;
    bool fixed = false;
};

// Every stored key, in the order saving writes them.
const StoredField storedFields[] = {
    {K::DeviceIndex, &AppSettings::DeviceIndex},
    {K::DeviceModifier, &AppSettings::DeviceModifier, 0, D::DeviceModifierCount - 1},
    {K::CountryIndex, &AppSettings::CountryIndex, 0, Countries::count - 1, true},
    {K::PortName, &AppSettings::PortName},
    {K::BaudIndex, &AppSettings::BaudIndex, 0, D::BaudCount - 1},
    {K::OperName, &AppSettings::OperName},
    {K::OperPass, &AppSettings::OperPass},
    {K::ExecFileName, &AppSettings::ExecFileName},
    {K::ExecFileNameParam, &AppSettings::ExecFileNameParam},
    {K::AnswFileName, &AppSettings::AnswFileName},
    {K::ExecMoveDir, &AppSettings::ExecMoveDir},
    {K::ExecFileOpts, &AppSettings::ExecFileOpts, 0, D::ExecFileOptsCount - 1},
    {K::AnswFileOpts, &AppSettings::AnswFileOpts, 0, D::AnswFileOptsCount - 1},
    {K::AnswFileType, &AppSettings::AnswFileType, 0, D::AnswFileTypeCount - 1},
    {K::AnswTempFile, &AppSettings::AnswTempFile},
    {K::ExecFileMaxSize, &AppSettings::ExecFileMaxSize, 1},
    {K::WaitAppCall, &AppSettings::WaitAppCall, 0, 1},
    {K::AutoStart, &AppSettings::AutoStart, 0, 1},
    {K::ProcPaperErr, &AppSettings::ProcPaperErr, 0, 1},
    {K::PaperWaitTime, &AppSettings::PaperWaitTime, D::PaperWaitTimeMin, D::PaperWaitTimeMax},
    {K::ConfirmZReport, &AppSettings::ConfirmZReport},
    {K::ScanTime, &AppSettings::ScanTime, D::ScanTimeMin, D::ScanTimeMax},
    {K::ExecDelay, &AppSettings::ExecDelay, D::ExecDelayMin, D::ExecDelayMax},
    {K::EncoIndex, &AppSettings::EncoIndex, 0, TextEncoding::encodingCount - 1, true},
    {K::LangIndex, &AppSettings::LangIndex, 0, D::LangCount - 1},
    {K::DontAskMe, &AppSettings::DontAskMe},
    {K::OpenDrawer, &AppSettings::OpenDrawer},
    {K::AlwaysOpenPort, &AppSettings::AlwaysOpenPort},
    {K::AmountEntered, &AppSettings::AmountEntered},
    {K::AlternativeCmsParams, &AppSettings::AlternativeCmsParams, 0, 0, true},
    {K::ExportDir, &AppSettings::ExportDir},
    {K::JournalDays, &AppSettings::JournalDays, D::JournalDaysMin, D::JournalDaysMax},
    {K::HttpListen, &AppSettings::HttpListen},
    {K::HttpToken, &AppSettings::HttpToken},
    {K::HttpAllowedOrigins, &AppSettings::HttpAllowedOrigins},
    {K::HttpKeyDays, &AppSettings::HttpKeyDays, D::JournalDaysMin, D::JournalDaysMax},
    {K::HttpMaxBodySize, &AppSettings::HttpMaxBodySize, 1},
    {K::HttpBodyTimeout, &AppSettings::HttpBodyTimeout, D::HttpBodyTimeoutMin},
};

bool isSecretKey(const QString& key)
{
    return key == QLatin1String(K::OperPass) || key == QLatin1String(K::HttpToken);
}

const StoredField* findField(const QString& key)
{
    for (const StoredField& field : storedFields) {
        if (key == QLatin1String(field.key))
            return &field;
    }
    return nullptr;
}

// The password goes into the desktop's secret store when one answers, and the file then
// holds only a reference to it; otherwise the file holds its obfuscated form.
QString storedPassword(const QString& prefix, const QString& password,
                       const char* key = K::OperPass)
{
    if (SecretStore::write(prefix + QLatin1String(key), password))
        return SecretValue::secretStoreReference();
    return SecretValue::protect(password);
}

QString loadedPassword(const QString& prefix, const QString& stored, QList<SettingsNote>& notes)
{
    if (!SecretValue::refersToSecretStore(stored))
        return SecretValue::reveal(stored);
    if (const std::optional<QString> secret =
            SecretStore::read(prefix + QLatin1String(K::OperPass)))
        return *secret;
    notes.append(note(QT_TRANSLATE_NOOP("MainWindow",
                                        "The operator password is kept in the desktop's secret "
                                        "store, which does not answer here; the factory password "
                                        "is used."),
                      true));
    return QString::fromLatin1(D::OperPass);
}

// The HTTP token: empty is a valid value (no token); one kept in an unanswering secret
// store leaves the interface without a token, which refuses every non-loopback address.
QString loadedToken(const QString& prefix, const QString& stored, QList<SettingsNote>& notes)
{
    if (!SecretValue::refersToSecretStore(stored))
        return stored.isEmpty() ? QString() : SecretValue::reveal(stored);
    if (const std::optional<QString> secret =
            SecretStore::read(prefix + QLatin1String(K::HttpToken)))
        return *secret;
    notes.append(note(QT_TRANSLATE_NOOP("MainWindow",
                                        "The HTTP token is kept in the desktop's secret store, "
                                        "which does not answer here; the HTTP interface has no "
                                        "token."),
                      true));
    return QString();
}

QVariant storedValue(const AppSettings& settings, const StoredField& field, const QString& prefix)
{
    if (qstrcmp(field.key, K::OperPass) == 0)
        return storedPassword(prefix, settings.OperPass);
    if (qstrcmp(field.key, K::HttpToken) == 0)
        return settings.HttpToken.isEmpty()
                   ? QString()
                   : storedPassword(prefix, settings.HttpToken, K::HttpToken);
    return std::visit([&settings](auto member) { return QVariant(settings.*member); },
                      field.member);
}

bool finish(QSettings& store)
{
    store.sync();
    makePrivate(store.fileName());
    return store.status() == QSettings::NoError;
}

} // namespace

QString SettingsNote::translatedText() const
{
    if (!source)
        return text;
    const QString translated = QCoreApplication::translate("MainWindow", source);
    return arg.isNull() ? translated : translated.arg(arg);
}

QString settingsKeyPrefix(const QString& instanceArg)
{
    return instanceArg.isEmpty() ? QString() : instanceArg + u'/';
}

QString settingsFilePath()
{
    return openStore().fileName();
}

QString computeDataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty())
        return QString();
    folder = QDir::fromNativeSeparators(folder);
    folder = appendFolder(folder, organization);
    folder = appendFolder(folder,
                          QStringLiteral("Tillor ") + Countries::untranslatedName(D::CountryIndex));
    return folder;
}

QList<SettingsNote> loadSettings(const QString& keyPrefix)
{
    AppSettings& s = AppSettings::instance();
    // The store is the first to read the file here: the toolkit reports a damaged file
    // only to the first reader after a change.
    QSettings store = openStore();
    QList<SettingsNote> notes;
    repairMode(store.fileName(), notes);
    const Reader r(store, keyPrefix);

    s.LangIndex = r.index(K::LangIndex, D::LangIndex, D::LangCount);
    s.DontAskMe = r.boolean(K::DontAskMe, D::DontAskMe);
    s.DeviceIndex = r.integer(K::DeviceIndex, D::DeviceIndex);
    s.DeviceModifier = r.index(K::DeviceModifier, D::DeviceModifier, D::DeviceModifierCount);
    s.CountryIndex = D::CountryIndex;
    s.DataFolder = computeDataFolder();

    s.PortName = r.text(K::PortName, QString::fromLatin1(D::PortName));
    s.BaudIndex = r.index(K::BaudIndex, D::BaudIndex, D::BaudCount);
    s.OperName = r.text(K::OperName, QString::fromLatin1(D::OperName));
    s.OperPass =
        loadedPassword(keyPrefix, r.text(K::OperPass, QString::fromLatin1(D::OperPass)), notes);

    const QString folder = s.DataFolder;
    s.ExecFileName = r.text(K::ExecFileName, folder + u'/' + QLatin1String(D::ExecFileLeaf));
    s.ExecFileNameParam = r.boolean(K::ExecFileNameParam, D::ExecFileNameParam);
    s.AnswFileName = r.text(K::AnswFileName, folder + u'/' + QLatin1String(D::AnswFileLeaf));
    s.ExecMoveDir = r.text(K::ExecMoveDir, folder);
    s.ExecFileOpts = r.index(K::ExecFileOpts, D::ExecFileOpts, D::ExecFileOptsCount);
    s.AnswFileOpts = r.index(K::AnswFileOpts, D::AnswFileOpts, D::AnswFileOptsCount);
    s.AnswFileType = r.index(K::AnswFileType, D::AnswFileType, D::AnswFileTypeCount);
    s.AnswTempFile = r.boolean(K::AnswTempFile, D::AnswTempFile);
    const int maxSize = r.integer(K::ExecFileMaxSize, D::ExecFileMaxSize);
    s.ExecFileMaxSize = maxSize > 0 ? maxSize : D::ExecFileMaxSize;

    s.WaitAppCall = r.integer(K::WaitAppCall, D::WaitAppCall);
    s.AutoStart = r.integer(K::AutoStart, D::AutoStart);
    s.ProcPaperErr = r.integer(K::ProcPaperErr, D::ProcPaperErr);
    s.PaperWaitTime = std::clamp(r.integer(K::PaperWaitTime, D::PaperWaitTime), D::PaperWaitTimeMin,
                                 D::PaperWaitTimeMax);
    s.ConfirmZReport = r.boolean(K::ConfirmZReport, D::ConfirmZReport);
    s.ScanTime = std::clamp(r.integer(K::ScanTime, D::ScanTime), D::ScanTimeMin, D::ScanTimeMax);
    s.ExecDelay =
        std::clamp(r.integer(K::ExecDelay, D::ExecDelay), D::ExecDelayMin, D::ExecDelayMax);

    s.EncoIndex = D::EncoIndex;
    s.OpenDrawer = r.boolean(K::OpenDrawer, D::OpenDrawer);
    s.AlwaysOpenPort = r.boolean(K::AlwaysOpenPort, D::AlwaysOpenPort);
    s.AmountEntered = r.boolean(K::AmountEntered, D::AmountEntered);
    s.AlternativeCmsParams = D::AlternativeCmsParams;
    s.ExportDir = r.text(K::ExportDir, folder + u'/' + QLatin1String(D::ExportLeaf));
    s.JournalDays =
        std::clamp(r.integer(K::JournalDays, D::JournalDays), D::JournalDaysMin, D::JournalDaysMax);

    s.HttpListen = r.text(K::HttpListen, QString::fromLatin1(D::HttpListen)).trimmed();
    s.HttpToken = loadedToken(keyPrefix, r.text(K::HttpToken, QString()), notes);
    s.HttpAllowedOrigins = r.text(K::HttpAllowedOrigins, QString());
    s.HttpKeyDays =
        std::clamp(r.integer(K::HttpKeyDays, D::HttpKeyDays), D::JournalDaysMin, D::JournalDaysMax);
    const int bodySize = r.integer(K::HttpMaxBodySize, D::HttpMaxBodySize);
    s.HttpMaxBodySize = bodySize > 0 ? bodySize : D::HttpMaxBodySize;
    s.HttpBodyTimeout =
        std::max(r.integer(K::HttpBodyTimeout, D::HttpBodyTimeout), D::HttpBodyTimeoutMin);

    applyEncoding(s.EncoIndex);
    checkReadable(store, notes);
    return notes;
}

QList<SettingsNote> loadSettings()
{
    return loadSettings(settingsKeyPrefix(AppSettings::instance().InstanceArg));
}

bool writeSettings(const QString& keyPrefix, const SettingsSaveHooks& hooks)
{
    const AppSettings& settings = AppSettings::instance();
    QSettings store = openStore();
    makePrivate(store.fileName());
    for (const StoredField& field : storedFields)
        store.setValue(keyPrefix + QLatin1String(field.key),
                       storedValue(settings, field, keyPrefix));
    const bool written = finish(store);
    if (hooks.applyAutostart)
        hooks.applyAutostart(settings.AutoStart != 0);
    if (hooks.discardCall)
        hooks.discardCall();
    return written;
}

bool writeSettingsKey(const QString& keyPrefix, const QString& key, const QString& value)
{
    QSettings store = openStore();
    makePrivate(store.fileName());
    const bool secret = isSecretKey(key) && !value.isEmpty();
    store.setValue(keyPrefix + key,
                   secret ? storedPassword(keyPrefix, value, findField(key)->key) : value);
    return finish(store);
}

QStringList settingsKeyNames()
{
    QStringList names;
    for (const StoredField& field : storedFields)
        names << QString::fromLatin1(field.key);
    return names;
}

std::optional<SettingsKeyInfo> settingsKeyInfo(const QString& key)
{
    const StoredField* field = findField(key);
    if (!field)
        return std::nullopt;
    SettingsKeyInfo info;
    info.fixed = field->fixed;
    if (std::holds_alternative<int AppSettings::*>(field->member)) {
        info.kind = SettingsKeyInfo::Integer;
        info.min = field->min;
        info.max = field->max;
    } else if (std::holds_alternative<bool AppSettings::*>(field->member)) {
        info.kind = SettingsKeyInfo::Boolean;
    }
    return info;
}

QString settingsValueText(const AppSettings& settings, const QString& key)
{
    const StoredField* field = findField(key);
    if (!field)
        return QString();
    return std::visit([&settings](auto member) { return QVariant(settings.*member).toString(); },
                      field->member);
}
