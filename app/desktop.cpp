#include "app/entry.h"

#include "app/mainapp.h"
#include "app/processpriority.h"
#include "resources/resources.h"
#include "http/httpinterface.h"
#include "service/outputthread.h"
#include "service/servicemetrics.h"
#include "settings/appidentity.h"
#include "settings/appsettings.h"
#include "settings/logfile.h"
#include "settings/settingssource.h"
#include "settings/settingsstore.h"
#include "ui/languages.h"
#include "ui/mainwindow.h"
#include "ui/messageboxes.h"

#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTranslator>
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
    AppIdentity::nameApplication();

    if (app.isAlreadyRunning()) {
        // Refused before any window exists: the running instance's log gets no start
        // banner of this launch, only the line that says it was refused.
        loadSettings();
        QTranslator translator;
        const QString file = Languages::translationFile(settings.LangIndex);
        if (!file.isEmpty() && translator.load(file))
            QCoreApplication::installTranslator(&translator);
        writeToLogFile(QStringLiteral("A second launch was refused: this instance is running."));
        // With WaitAppCall the launch is the host's call: the flag is all it does.
        if (!settings.WaitAppCall)
            MessageBoxes::show(
                nullptr, QMessageBox::Information,
                QCoreApplication::translate("MainWindow", "Tillor.exe"),
                QCoreApplication::translate(
                    "MainWindow", "The application is already running in the system tray."));
        return -1;
    }

    // Made before the window so that they outlive it; its output thread, running by then,
    // takes them once the window has read the settings (the data folder).
    std::unique_ptr<ServiceMetrics> metrics;
    auto window = std::make_unique<MainWindow>();
    window->setCallTaker([&app]() { return app.takeCall(); });
    metrics = std::make_unique<ServiceMetrics>(
        ServiceMetrics::zReportFile(settings.DataFolder, settings.InstanceArg));
    window->outputThread()->setMetrics(metrics.get());
    // Without a listen address nothing of the HTTP interface is made (see headless.cpp).
    std::unique_ptr<HttpInterface> http;
    // The worker may be taking a request from the interface's queue: it stops first.
    const auto endHttp = [&window, &http]() {
        if (OutputThread* thread = window->outputThread()) {
            thread->requestStop();
            thread->wait();
        }
        http.reset();
    };
    QString httpError;
    if (!AppSettings::instance().HttpListen.isEmpty()) {
        http = std::make_unique<HttpInterface>(*window->outputThread(), SettingsSource::instance());
        http->setMetrics(metrics.get());
        http->setDeviceHeld([w = window.get()]() { return w->operationInProgress(); });
        if (!http->start(&httpError)) {
            window->writeToLogFile(httpError);
            QMessageBox::warning(nullptr, QLatin1String(AppIdentity::Application), httpError);
        }
    }
    window->showHttpInterface(http && http->isListening() ? http->address() : QString(),
                              httpError);

    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        MessageBoxes::show(
            nullptr, QMessageBox::Critical, QCoreApplication::translate("MainWindow", "Systray"),
            QCoreApplication::translate("MainWindow", "Couldn't detect any system tray."));
        window->writeToLogFile(QStringLiteral("No system tray; the program ends."));
        endHttp();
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
    endHttp();
    window.reset();
    return result;
}
