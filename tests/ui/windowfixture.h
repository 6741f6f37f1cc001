#pragma once

// What the window tests share: a window built on private settings and data folders,
// its widgets by objectName, the day's log, and the program's main().
#include "settings/appidentity.h"
#include "settings/appsettings.h"
#include "settings/logfile.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

inline QString dataFolder()
{
    return AppSettings::instance().DataFolder;
}

inline QStringList logLines()
{
    QFile file(dataFolder() + QStringLiteral("/") + DailyLog::fileName(QDate::currentDate()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

inline int countLog(const QString& text)
{
    int n = 0;
    for (const QString& line : logLines())
        n += line.endsWith(QStringLiteral(" ") + text) ? 1 : 0;
    return n;
}

class WindowFixture
{
protected:
    std::unique_ptr<MainWindow> window;
    bool callTaken = false;

    template <typename T> T* w(const char* name)
    {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    void build()
    {
        window = std::make_unique<MainWindow>();
        // A quit would end every later event loop of this test program; the tests look
        // at the action instead.
        QObject::disconnect(window->quitAction(), nullptr, qApp, nullptr);
        window->setCallTaker([this]() {
            callTaken = true;
            return false;
        });
    }

    // Before each case: nothing stored, a fresh record.
    void reset()
    {
        QSettings().clear();
        QSettings().sync();
        AppSettings::instance() = AppSettings();
        callTaken = false;
    }

    void tearDown()
    {
        window.reset();
        QApplication::setFont(QFont());
    }
};

// main() of a window test: never the user's own settings, log or autostart folder.
#define TILLOR_WINDOW_TEST_MAIN(TestClass)                                                         \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QTemporaryDir home;                                                                        \
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());                       \
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());                           \
        QApplication app(argc, argv);                                                              \
        AppIdentity::nameApplication();                                                            \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
