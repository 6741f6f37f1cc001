#include "app/entry.h"

#include "app/mainapp.h"
#include "app/processpriority.h"
#include "resources/resources.h"
#include "settings/appsettings.h"
#include "ui/mainwindow.h"

#include <QMessageBox>
#include <QSystemTrayIcon>
#include <cstdio>
#include <memory>

// tillor [INSTANCE] [autorun]
int runDesktop(int argc, char* argv[])
{
    // The images and translations are linked in and registered before main() runs; a
    // build without them would run with an empty tray icon.
    if (!resourcesPresent())
        std::fprintf(stderr, "tillor: the compiled-in images are missing from this build\n");
    const QString arg1 = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString arg2 = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString autorun = QStringLiteral("autorun");
    AppSettings& settings = AppSettings::instance();
    if (!arg1.isEmpty() && arg1 != autorun)
        settings.InstanceArg = arg1.trimmed();

    MainApp app(argc, argv, settings.InstanceArg);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvik Technology"));
    QCoreApplication::setApplicationName(QStringLiteral("Tillor.exe"));

    auto window = std::make_unique<MainWindow>();
    window->setCallTaker([&app]() { return app.takeCall(); });

    if (app.isAlreadyRunning()) {
        // With WaitAppCall the launch is the host's call: the flag is all it does.
        if (!settings.WaitAppCall)
            QMessageBox::information(
                nullptr, QStringLiteral("Tillor.exe"),
                QCoreApplication::translate(
                    "MainWindow", "The application is already running in the system tray."));
        window.reset();
        return -1;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        QMessageBox::critical(
            nullptr, QCoreApplication::translate("MainWindow", "Systray"),
            QCoreApplication::translate("MainWindow", "Couldn't detect any system tray."));
        window->writeToLogFile(QStringLiteral("No system tray; the program ends."));
        window.reset();
        return -2;
    }
    QApplication::setQuitOnLastWindowClosed(false);

    if (settings.AutoStart && (arg1 == autorun || arg2 == autorun))
        window->on_btnOK_clicked();
    else
        window->show();

    raiseProcessPriority();
    const int result = QCoreApplication::exec();
    window.reset();
    return result;
}
