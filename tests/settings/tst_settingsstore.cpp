#include "codecs/textencoding.h"
#include "settings/appsettings.h"
#include "settings/secretvalue.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sys/stat.h>

namespace K = SettingsKeys;

using Field = std::function<QVariant(const AppSettings&)>;
Q_DECLARE_METATYPE(Field)

// A column of the record, for the tables of cases.
#define FIELD(member) Field([](const AppSettings& s) { return QVariant(s.member); })

class TestSettingsStore : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_home;
    QString m_dataFolder;

    static QSettings store()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                         QStringLiteral("Orvik Technology"), QStringLiteral("Tillor.exe"));
    }
    static void putRaw(const QString& key, const QVariant& value)
    {
        QSettings s = store();
        s.setValue(key, value);
        s.sync();
    }
    static QByteArray fileBytes()
    {
        QFile file(settingsFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static AppSettings& freshRecord()
    {
        AppSettings& s = AppSettings::instance();
        s = AppSettings();
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
        m_dataFolder = m_home.filePath(QStringLiteral("data/Orvik Technology/Tillor Bulgaria"));
        // A session without a secret store, as on a headless machine: the password takes
        // its fallback form in the file, whatever desktop the tests run on.
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                "unix:path=" + QFile::encodeName(m_home.filePath(QStringLiteral("no-bus"))));
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        QCOMPARE(settingsFilePath(),
                 m_home.filePath(QStringLiteral("config/Orvik Technology/Tillor.exe.conf")));
    }

    void init()
    {
        QSettings s = store();
        s.clear();
        s.sync();
        freshRecord();
    }

    void defaultsOnFirstStart_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QVariant>("expected");
        const QString folder =
            m_home.filePath(QStringLiteral("data/Orvik Technology/Tillor Bulgaria"));
        auto row = [](const char* name, Field f, QVariant v) { QTest::newRow(name) << f << v; };
        row("DataFolder", FIELD(DataFolder), folder);
        row("DeviceIndex", FIELD(DeviceIndex), 0);
        row("DeviceModifier", FIELD(DeviceModifier), 0);
        row("CountryIndex", FIELD(CountryIndex), 6);
        row("PortName", FIELD(PortName), "COM1");
        row("BaudIndex", FIELD(BaudIndex), 5);
        row("OperName", FIELD(OperName), "1");
        row("OperPass", FIELD(OperPass), "1");
        row("ExecFileName", FIELD(ExecFileName), folder + "/DEFEXEC.TXT");
        row("ExecFileNameParam", FIELD(ExecFileNameParam), true);
        row("AnswFileName", FIELD(AnswFileName), folder + "/DEFANSW.TXT");
        row("ExecMoveDir", FIELD(ExecMoveDir), folder);
        row("ExecFileOpts", FIELD(ExecFileOpts), 0);
        row("AnswFileOpts", FIELD(AnswFileOpts), 2);
        row("AnswFileType", FIELD(AnswFileType), 2);
        row("AnswTempFile", FIELD(AnswTempFile), false);
        row("ExecFileMaxSize", FIELD(ExecFileMaxSize), 16 * 1024 * 1024);
        row("WaitAppCall", FIELD(WaitAppCall), 0);
        row("AutoStart", FIELD(AutoStart), 0);
        row("ProcPaperErr", FIELD(ProcPaperErr), 1);
        row("PaperWaitTime", FIELD(PaperWaitTime), 300);
        row("ConfirmZReport", FIELD(ConfirmZReport), true);
        row("ScanTime", FIELD(ScanTime), 100);
        row("ExecDelay", FIELD(ExecDelay), 0);
        row("EncoIndex", FIELD(EncoIndex), 2);
        row("LangIndex", FIELD(LangIndex), 0);
        row("DontAskMe", FIELD(DontAskMe), false);
        row("OpenDrawer", FIELD(OpenDrawer), false);
        row("AlwaysOpenPort", FIELD(AlwaysOpenPort), false);
        row("AmountEntered", FIELD(AmountEntered), true);
        row("AlternativeCmsParams", FIELD(AlternativeCmsParams), false);
        row("ExportDir", FIELD(ExportDir), folder + "/EJT");
        row("JournalDays", FIELD(JournalDays), 30);
        row("HttpListen", FIELD(HttpListen), QString());
        row("HttpToken", FIELD(HttpToken), QString());
        row("HttpKeyDays", FIELD(HttpKeyDays), 30);
        row("HttpMaxBodySize", FIELD(HttpMaxBodySize), 1024 * 1024);
        row("HttpBodyTimeout", FIELD(HttpBodyTimeout), 10000);
    }

    void defaultsOnFirstStart()
    {
        QFETCH(Field, field);
        QFETCH(QVariant, expected);
        AppSettings& s = freshRecord();
        loadSettings(QString());
        QCOMPARE(field(s).toString(), expected.toString());
    }

    void dataFolderIsCreated()
    {
        QDir(m_home.filePath(QStringLiteral("data"))).removeRecursively();
        loadSettings(QString());
        QVERIFY(QFileInfo(m_dataFolder).isDir());
        QCOMPARE(AppSettings::instance().DataFolder, m_dataFolder);
    }

    void instancePrefix()
    {
        putRaw(K::PortName, QStringLiteral("COM3"));
        AppSettings& s = freshRecord();
        s.InstanceArg = QStringLiteral("2");
        loadSettings();
        QCOMPARE(s.PortName, QStringLiteral("COM1"));
        s.PortName = QStringLiteral("/dev/ttyUSB4");
        QVERIFY(writeSettings(settingsKeyPrefix(s.InstanceArg)));

        QSettings raw = store();
        QCOMPARE(raw.value(QStringLiteral("2/Device/PortName")).toString(),
                 QStringLiteral("/dev/ttyUSB4"));
        QCOMPARE(raw.value(QStringLiteral("Device/PortName")).toString(), QStringLiteral("COM3"));
        const QStringList unprefixed =
            raw.allKeys().filter(QRegularExpression("^(Device|Files|Other)/"));
        QCOMPARE(unprefixed, QStringList{QStringLiteral("Device/PortName")});

        loadSettings(QString());
        QCOMPARE(s.PortName, QStringLiteral("COM3"));
        loadSettings(QStringLiteral("2/"));
        QCOMPARE(s.PortName, QStringLiteral("/dev/ttyUSB4"));
    }

    void fixedAfterStoredOtherValue()
    {
        putRaw(K::CountryIndex, 12);
        putRaw(K::EncoIndex, 5);
        putRaw(K::AlternativeCmsParams, true);
        applyEncoding(5);
        loadSettings(QString());
        const AppSettings& s = AppSettings::instance();
        QCOMPARE(s.CountryIndex, 6);
        QCOMPARE(s.EncoIndex, 2);
        QCOMPARE(s.AlternativeCmsParams, false);
        // The code page really installed: CP1251 has Cyrillic capital Be at 0xC1.
        QCOMPARE(TextEncoding::toDevice(QStringLiteral("\u0411")), QByteArray("\xC1"));
    }

    void storedValueConversion_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<Field>("field");
        QTest::addColumn<QVariant>("expected");
        const Field baud = FIELD(BaudIndex);
        const Field lang = FIELD(LangIndex);
        const Field scan = FIELD(ScanTime);
        const Field delay = FIELD(ExecDelay);
        const Field param = FIELD(ExecFileNameParam);
        const Field port = FIELD(PortName);
        const Field modifier = FIELD(DeviceModifier);
        const Field execOpts = FIELD(ExecFileOpts);
        const Field answOpts = FIELD(AnswFileOpts);
        const Field answType = FIELD(AnswFileType);
        const Field maxSize = FIELD(ExecFileMaxSize);

        // Indexes outside their tables fall back to the key's default.
        QTest::newRow("baud last") << K::BaudIndex << QVariant(9) << baud << QVariant(9);
        QTest::newRow("baud 10") << K::BaudIndex << QVariant(10) << baud << QVariant(5);
        QTest::newRow("baud -1") << K::BaudIndex << QVariant(-1) << baud << QVariant(5);
        QTest::newRow("lang 7") << K::LangIndex << QVariant(7) << lang << QVariant(7);
        QTest::newRow("lang 8") << K::LangIndex << QVariant(8) << lang << QVariant(0);
        QTest::newRow("modifier 3") << K::DeviceModifier << QVariant(3) << modifier << QVariant(0);
        QTest::newRow("modifier 2") << K::DeviceModifier << QVariant(2) << modifier << QVariant(2);
        QTest::newRow("exec opts 2") << K::ExecFileOpts << QVariant(2) << execOpts << QVariant(0);
        QTest::newRow("answ opts 3") << K::AnswFileOpts << QVariant(3) << answOpts << QVariant(2);
        QTest::newRow("answ opts 1") << K::AnswFileOpts << QVariant(1) << answOpts << QVariant(1);
        QTest::newRow("answ type -1") << K::AnswFileType << QVariant(-1) << answType << QVariant(2);
        // Timings are clamped to the ranges the window allows.
        QTest::newRow("scan 5") << K::ScanTime << QVariant(5) << scan << QVariant(10);
        QTest::newRow("scan 9000") << K::ScanTime << QVariant(9000) << scan << QVariant(5000);
        QTest::newRow("delay -3") << K::ExecDelay << QVariant(-3) << delay << QVariant(0);
        QTest::newRow("delay 250") << K::ExecDelay << QVariant(250) << delay << QVariant(250);
        // Wrong types convert as the toolkit converts them.
        QTest::newRow("baud text") << K::BaudIndex << QVariant("fast") << baud << QVariant(0);
        QTest::newRow("baud numeric text") << K::BaudIndex << QVariant("7") << baud << QVariant(7);
        QTest::newRow("scan text") << K::ScanTime << QVariant("often") << scan << QVariant(10);
        QTest::newRow("bool false text")
            << K::ExecFileNameParam << QVariant("false") << param << QVariant(false);
        QTest::newRow("bool zero")
            << K::ExecFileNameParam << QVariant(0) << param << QVariant(false);
        QTest::newRow("port number") << K::PortName << QVariant(5) << port << QVariant("5");
        // A size limit that would refuse every file is no limit the user meant.
        QTest::newRow("max size 4096")
            << K::ExecFileMaxSize << QVariant(4096) << maxSize << QVariant(4096);
        QTest::newRow("max size 0")
            << K::ExecFileMaxSize << QVariant(0) << maxSize << QVariant(16 * 1024 * 1024);
        QTest::newRow("max size text")
            << K::ExecFileMaxSize << QVariant("big") << maxSize << QVariant(16 * 1024 * 1024);
    }

    void storedValueConversion()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(Field, field);
        QFETCH(QVariant, expected);
        putRaw(key, stored);
        loadSettings(QString());
        QCOMPARE(field(AppSettings::instance()).toString(), expected.toString());
    }

    void roundTripAndKeyOrder()
    {
        AppSettings& s = freshRecord();
        loadSettings(QString());
        s.DeviceIndex = 3;
        s.DeviceModifier = 2;
        s.PortName = QStringLiteral("/dev/ttyACM0");
        s.BaudIndex = 9;
        s.OperName = QStringLiteral("12");
        s.OperPass = QStringLiteral("0042");
        s.ExecFileName = QStringLiteral("/srv/in");
        s.ExecFileNameParam = false;
        s.AnswFileName = QStringLiteral("/srv/out");
        s.ExecMoveDir = QStringLiteral("/srv/done");
        s.ExecFileOpts = 1;
        s.AnswFileOpts = 1;
        s.AnswFileType = 0;
        s.AnswTempFile = true;
        s.ExecFileMaxSize = 65536;
        s.WaitAppCall = 1;
        s.AutoStart = 1;
        s.ProcPaperErr = 0;
        s.ScanTime = 250;
        s.ExecDelay = 40;
        s.LangIndex = 3;
        s.DontAskMe = true;
        s.OpenDrawer = true;
        s.AlwaysOpenPort = true;
        s.AmountEntered = false;
        s.ExportDir = QStringLiteral("/srv/ejt");
        s.JournalDays = 7;
        s.HttpListen = QStringLiteral("127.0.0.1:4567");
        s.HttpToken = QStringLiteral("t0ken");
        s.HttpAllowedOrigins = QStringLiteral("https://pos.example");
        s.HttpKeyDays = 3;
        s.HttpMaxBodySize = 2048;
        s.HttpBodyTimeout = 500;
        s.PaperWaitTime = 45;
        s.ConfirmZReport = false;
        const AppSettings saved = s;
        QVERIFY(writeSettings(QString()));
        QVERIFY(store().value(K::HttpToken).toString() != saved.HttpToken);

        QStringList keys = store().allKeys();
        QCOMPARE(keys.size(), 38);
        s = AppSettings();
        loadSettings(QString());
        QCOMPARE(s.DeviceIndex, saved.DeviceIndex);
        QCOMPARE(s.DeviceModifier, saved.DeviceModifier);
        QCOMPARE(s.PortName, saved.PortName);
        QCOMPARE(s.BaudIndex, saved.BaudIndex);
        QCOMPARE(s.OperName, saved.OperName);
        QCOMPARE(s.OperPass, saved.OperPass);
        QCOMPARE(s.HttpListen, saved.HttpListen);
        QCOMPARE(s.HttpToken, saved.HttpToken);
        QCOMPARE(s.HttpAllowedOrigins, saved.HttpAllowedOrigins);
        QCOMPARE(s.HttpKeyDays, saved.HttpKeyDays);
        QCOMPARE(s.HttpMaxBodySize, saved.HttpMaxBodySize);
        QCOMPARE(s.HttpBodyTimeout, saved.HttpBodyTimeout);
        QCOMPARE(s.ExecFileName, saved.ExecFileName);
        QCOMPARE(s.ExecFileNameParam, saved.ExecFileNameParam);
        QCOMPARE(s.AnswFileName, saved.AnswFileName);
        QCOMPARE(s.ExecMoveDir, saved.ExecMoveDir);
        QCOMPARE(s.ExecFileOpts, saved.ExecFileOpts);
        QCOMPARE(s.AnswFileOpts, saved.AnswFileOpts);
        QCOMPARE(s.AnswFileType, saved.AnswFileType);
        QCOMPARE(s.AnswTempFile, saved.AnswTempFile);
        QCOMPARE(s.ExecFileMaxSize, saved.ExecFileMaxSize);
        QCOMPARE(s.WaitAppCall, saved.WaitAppCall);
        QCOMPARE(s.AutoStart, saved.AutoStart);
        QCOMPARE(s.ProcPaperErr, saved.ProcPaperErr);
        QCOMPARE(s.ScanTime, saved.ScanTime);
        QCOMPARE(s.ExecDelay, saved.ExecDelay);
        QCOMPARE(s.LangIndex, saved.LangIndex);
        QCOMPARE(s.DontAskMe, saved.DontAskMe);
        QCOMPARE(s.OpenDrawer, saved.OpenDrawer);
        QCOMPARE(s.AlwaysOpenPort, saved.AlwaysOpenPort);
        QCOMPARE(s.PaperWaitTime, saved.PaperWaitTime);
        QCOMPARE(s.ConfirmZReport, saved.ConfirmZReport);
        QCOMPARE(s.AmountEntered, saved.AmountEntered);
        QCOMPARE(s.ExportDir, saved.ExportDir);
        QCOMPARE(s.JournalDays, saved.JournalDays);
        QCOMPARE(store().value(K::CountryIndex).toInt(), 6);
        QCOMPARE(store().value(K::EncoIndex).toInt(), 2);
        QCOMPARE(store().value(K::AlternativeCmsParams).toBool(), false);
    }

    void saveHooksRunAfterTheKeys()
    {
        AppSettings& s = AppSettings::instance();
        loadSettings(QString());
        s.AutoStart = 1;
        s.PortName = QStringLiteral("COM9");
        QStringList calls;
        SettingsSaveHooks hooks;
        hooks.applyAutostart = [&calls](bool on) {
            calls << QStringLiteral("autostart %1 port %2")
                         .arg(on)
                         .arg(store().value(K::PortName).toString());
        };
        hooks.discardCall = [&calls]() { calls << QStringLiteral("discard"); };
        QVERIFY(writeSettings(QString(), hooks));
        s.AutoStart = 0;
        QVERIFY(writeSettings(QString(), hooks));
        QCOMPARE(calls, (QStringList{"autostart 1 port COM9", "discard", "autostart 0 port COM9",
                                     "discard"}));
    }

    void passwordNotInTheClear_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("factory") << QStringLiteral("1");
        QTest::newRow("digits") << QStringLiteral("4711");
        QTest::newRow("long") << QStringLiteral("correct horse battery staple");
        QTest::newRow("non-latin") << QStringLiteral("\u043f\u0430\u0440\u043e\u043b\u044c9");
        QTest::newRow("empty") << QString();
    }

    void passwordNotInTheClear()
    {
        QFETCH(QString, password);
        AppSettings& s = AppSettings::instance();
        loadSettings(QString());
        s.OperName = QStringLiteral("7");
        s.OperPass = password;
        QVERIFY(writeSettings(QString()));
        const QString stored = store().value(K::OperPass).toString();
        QVERIFY(stored != password);
        QVERIFY(stored.startsWith(QStringLiteral("tlr1:")));
        if (password.size() >= 4) {
            QVERIFY(!fileBytes().contains(password.toUtf8()));
            QVERIFY(!stored.contains(password));
        }
        s.OperPass.clear();
        loadSettings(QString());
        QCOMPARE(s.OperPass, password);
    }

    // A file written where the desktop's secret store kept the password, read where no
    // store answers: the operator is told, and the factory password stands in.
    void secretStoreNotAnswering()
    {
        putRaw(K::OperPass, QStringLiteral("tlr-store:"));
        const QList<SettingsNote> notes = loadSettings(QString());
        QCOMPARE(AppSettings::instance().OperPass, QStringLiteral("1"));
        QCOMPARE(notes.size(), 1);
        QVERIFY(notes.first().tellOperator);
        QVERIFY2(notes.first().text.contains(QStringLiteral("secret store")),
                 qPrintable(notes.first().text));
        // Saved again, it falls back to the form that keeps working without a store.
        AppSettings::instance().OperPass = QStringLiteral("2468");
        QVERIFY(writeSettings(QString()));
        QVERIFY(SecretValue::isProtected(store().value(K::OperPass).toString()));
        QVERIFY(loadSettings(QString()).isEmpty());
        QCOMPARE(AppSettings::instance().OperPass, QStringLiteral("2468"));
    }

    void plainLegacyPasswordIsRead()
    {
        putRaw(K::OperPass, QStringLiteral("0000"));
        loadSettings(QString());
        QCOMPARE(AppSettings::instance().OperPass, QStringLiteral("0000"));
        QVERIFY(writeSettings(QString()));
        QVERIFY(store().value(K::OperPass).toString() != QStringLiteral("0000"));
        QVERIFY(writeSettingsKey(QString(), K::OperPass, QStringLiteral("5555")));
        QVERIFY(!fileBytes().contains("5555"));
        loadSettings(QString());
        QCOMPARE(AppSettings::instance().OperPass, QStringLiteral("5555"));
    }

    void fileOnlyForItsOwner()
    {
        const QString path = settingsFilePath();
        QFile::remove(path);
        loadSettings(QString());
        QVERIFY(writeSettings(QString()));
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));

        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(writeSettingsKey(QString(), K::OperName, QStringLiteral("3")));
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    // A file that others may read (copied in, or edited with a loose umask) is made
    // owner-only as soon as it is loaded, and the log is told.
    void openFileMadePrivateOnLoad_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("notes");
        QTest::newRow("owner only") << 0600 << 0;
        QTest::newRow("readable by all") << 0644 << 1;
        QTest::newRow("group may write") << 0620 << 1;
        QTest::newRow("others may only enter") << 0601 << 1;
    }

    void openFileMadePrivateOnLoad()
    {
        QFETCH(int, mode);
        QFETCH(int, notes);
        putRaw(K::PortName, QStringLiteral("COM4"));
        const QByteArray path = QFile::encodeName(settingsFilePath());
        QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
        const QList<SettingsNote> found = loadSettings(QString());
        struct stat info = {};
        QCOMPARE(::stat(path.constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        QCOMPARE(found.size(), notes);
        if (notes)
            QVERIFY(!found.first().tellOperator && found.first().text.contains(settingsFilePath()));
        QCOMPARE(AppSettings::instance().PortName, QStringLiteral("COM4"));
    }

    // A file that cannot be read leaves the defaults, and says so once.
    void unreadableFileIsReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("reported");
        QTest::newRow("readable") << QByteArray("[Device]\nPortName=COM4\n") << false << false;
        QTest::newRow("missing") << QByteArray() << false << false;
        QTest::newRow("not a settings file")
            << QByteArray("[Device\nPortName=COM4\n\x00\xff=\n") << false << true;
        QTest::newRow("a folder in its place") << QByteArray() << true << true;
    }

    void unreadableFileIsReported()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        QFETCH(bool, reported);
        const QString path = settingsFilePath();
        QFile::remove(path);
        if (folder)
            QVERIFY(QDir().mkpath(path));
        else if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        }
        const QList<SettingsNote> found = loadSettings(QString());
        QDir(path).removeRecursively();
        QCOMPARE(found.size(), reported ? 1 : 0);
        if (reported) {
            QVERIFY(found.first().tellOperator);
            QVERIFY2(found.first().text.contains(path), qPrintable(found.first().text));
            QCOMPARE(AppSettings::instance().BaudIndex, 5);
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
