#include "ui/autostart.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestAutostart : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_config;

    QString entryPath(const QString& instance) const
    {
        return m_config.path() + QStringLiteral("/autostart/Tillor") + instance +
               QStringLiteral(".desktop");
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray execLine(const QByteArray& entry)
    {
        for (const QByteArray& line : entry.split('\n')) {
            if (line.startsWith("Exec="))
                return line.mid(5);
        }
        return QByteArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

    void init() { QDir(m_config.path() + QStringLiteral("/autostart")).removeRecursively(); }

    void entryPerInstance_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QByteArray>("arguments");
        QTest::newRow("no instance") << QString() << QByteArray(" autorun");
        QTest::newRow("instance 2") << QStringLiteral("2") << QByteArray(" 2 autorun");
        QTest::newRow("instance A1") << QStringLiteral("A1") << QByteArray(" A1 autorun");
    }
    void entryPerInstance()
    {
        QFETCH(QString, instance);
        QFETCH(QByteArray, arguments);
        QCOMPARE(Autostart::startupShortcutPath(instance), entryPath(instance));
        QVERIFY(Autostart::createStartupShortcut(instance));
        const QByteArray entry = read(entryPath(instance));
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QVERIFY(entry.contains("\nType=Application\n"));
        // The program in the entry's quoting (a blank in its path is quoted).
        const QByteArray exec = execLine(entry);
        QCOMPARE(exec,
                 Autostart::startupCommandLine(QCoreApplication::applicationFilePath(), instance)
                     .toUtf8());
        QVERIFY(exec.endsWith(arguments));
        QVERIFY(entry.contains(
            "\nPath=" + QFileInfo(QCoreApplication::applicationFilePath()).absolutePath().toUtf8() +
            "\n"));
    }

    void existingEntryIsNeverRewritten()
    {
        QVERIFY(Autostart::createStartupShortcut(QString()));
        QFile file(entryPath(QString()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Desktop Entry]\nExec=/old/place/tillor autorun\n");
        file.close();
        QVERIFY(Autostart::createStartupShortcut(QString()));
        QCOMPARE(read(entryPath(QString())),
                 QByteArray("[Desktop Entry]\nExec=/old/place/tillor autorun\n"));
        // off and on again renews it
        QVERIFY(Autostart::removeStartupShortcut(QString()));
        QVERIFY(Autostart::createStartupShortcut(QString()));
        QVERIFY(!read(entryPath(QString())).contains("/old/place/"));
    }

    void removeTouchesOnlyItsInstance()
    {
        QVERIFY(Autostart::createStartupShortcut(QString()));
        QVERIFY(Autostart::createStartupShortcut(QStringLiteral("2")));
        QVERIFY(Autostart::removeStartupShortcut(QStringLiteral("2")));
        QVERIFY(!QFileInfo::exists(entryPath(QStringLiteral("2"))));
        QVERIFY(QFileInfo::exists(entryPath(QString())));
        // removing what is not there is no failure
        QVERIFY(Autostart::removeStartupShortcut(QStringLiteral("2")));
    }

    void commandLineQuoting_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("plain") << "/usr/bin/tillor"
                               << "3"
                               << "/usr/bin/tillor 3 autorun";
        QTest::newRow("blank in path") << "/opt/my apps/tillor"
                                       << ""
                                       << "\"/opt/my apps/tillor\" autorun";
        QTest::newRow("instance with shell syntax") << "/usr/bin/tillor"
                                                    << "1; rm -rf ~"
                                                    << "/usr/bin/tillor \"1; rm -rf ~\" autorun";
        QTest::newRow("quote and dollar") << "/usr/bin/tillor"
                                          << "a\"$b`c"
                                          << "/usr/bin/tillor \"a\\\"\\$b\\`c\" autorun";
    }
    void commandLineQuoting()
    {
        QFETCH(QString, program);
        QFETCH(QString, instance);
        QFETCH(QString, commandLine);
        QCOMPARE(Autostart::startupCommandLine(program, instance), commandLine);
    }

    void entryFileEscapes()
    {
        // A percent sign would be a field code and a line break would end the value.
        const QString instance = QStringLiteral("5%u\nX=1");
        QVERIFY(Autostart::createStartupShortcut(instance));
        const QByteArray entry = read(entryPath(instance));
        QCOMPARE(entry.count("\nExec="), 1);
        QVERIFY(!entry.contains("\nX=1"));
        QVERIFY(execLine(entry).contains("\"5%%u\\nX=1\" autorun"));
    }

    void noConfigurationFolder()
    {
        const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
        const QByteArray home = qgetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("HOME");
        const bool created = Autostart::createStartupShortcut(QString());
        const bool removed = Autostart::removeStartupShortcut(QString());
        qputenv("XDG_CONFIG_HOME", xdg);
        qputenv("HOME", home);
        QVERIFY(!created);
        QVERIFY(!removed);
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
