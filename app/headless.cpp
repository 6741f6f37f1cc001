#include "app/entry.h"

#include "app/processpriority.h"
#include "app/singleinstance.h"
#include "app/stopsignals.h"
#include "device/hotplugwatcher.h"
#include "service/headlesshost.h"
#include "http/httpinterface.h"
#include "service/outputthread.h"
#include "service/servicemetrics.h"
#include "service/servicenotifier.h"
#include "service/servicenotifyos.h"
#include "settings/appidentity.h"
#include "settings/appsettings.h"
#include "settings/logfile.h"
#include "settings/settingssource.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace {

const char* const StartBanner =
    "Starting ==============================================================";
const char* const ClosingBanner =
    "Closing ===============================================================";

struct Options
{
    QString instance;
    bool voidOpenReceipt = false;
    bool help = false;
    QString error;
};

Options parseOptions(const QStringList& args)
{
    Options options;
    bool instanceSeen = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--headless"))
            continue;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            options.help = true;
        else if (arg == QLatin1String("--void-open-receipt"))
            options.voidOpenReceipt = true;
        else if (arg.startsWith(QLatin1Char('-')))
            options.error = QStringLiteral("unknown option ") + arg;
        else if (arg == QLatin1String("autorun"))
            continue; // the desktop program's start-up word; headless always runs at once
        else if (!instanceSeen) {
            instanceSeen = true;
            options.instance = arg.trimmed();
        } else
            options.error = QStringLiteral("unexpected argument ") + arg;
    }
    return options;
}

void printHelp(const QString& settingsFile, const QString& dataFolder)
{
    std::printf("usage: tillor --headless [INSTANCE] [--void-open-receipt]\n"
                "\n"
                "Runs the command-file service without a window: watches for command files,\n"
                "runs them on the fiscal device and writes their answer files, until it\n"
                "receives SIGTERM or SIGINT (a file in progress is finished first).\n"
                "\n"
                "  INSTANCE             instance argument: its settings are kept under the\n"
                "                       key prefix INSTANCE/, and instances whose arguments\n"
                "                       begin with different digits run side by side\n"
                "  --void-open-receipt  answer the open-fiscal-receipt question with\n"
                "                       \"Void Bon\" (without it: \"Cancel\")\n"
                "  --help               this text\n"
                "\n"
                "Settings: %s\n"
                "          (tillorctl config reads and writes them)\n"
                "Logs:     %s/yyyy-MM-dd.log, one per day, 30 kept\n"
                "Messages that the window would show as tray balloons go to the log and to\n"
                "standard error.\n"
                "A second start with the same instance ends with exit code -1; with the\n"
                "setting Other/WaitAppCall it silently signals a call to the running service.\n",
                qPrintable(settingsFile), qPrintable(dataFolder));
}

} // namespace

int runHeadless(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    AppIdentity::nameApplication();

    const Options options = parseOptions(app.arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "tillor: %s (see tillor --headless --help)\n",
                     qPrintable(options.error));
        return 2;
    }

    AppSettings& settings = AppSettings::instance();
    settings.InstanceArg = options.instance;
    const QList<SettingsNote> notes = loadSettings();
    if (options.help) {
        printHelp(settingsFilePath(), settings.DataFolder);
        return 0;
    }

    SingleInstance guard(settings.InstanceArg);
    if (guard.isAlreadyRunning()) {
        if (!settings.WaitAppCall)
            std::fprintf(
                stderr, "tillor: %s\n",
                qPrintable(QCoreApplication::translate(
                    "MainWindow", "The application is already running in the system tray.")));
        return -1;
    }

    // Under systemd the journal gets every log line with its priority; the daily log stays.
    const bool journal = ServiceNotifyOs::stderrIsJournal();
    if (journal)
        DailyLog::instance().setMirror([](const QString& text) {
            QString line = ServiceNotifier::journalLine(text);
            line.replace(QLatin1Char('\r'), QLatin1Char(' '))
                .replace(QLatin1Char('\n'), QLatin1Char(' '));
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
            std::fflush(stderr);
        });

    cleanupLogFiles();
    writeToLogFile(QString::fromLatin1(StartBanner));
    for (const SettingsNote& note : notes) {
        writeToLogFile(note.text);
        if (note.tellOperator)
            std::fprintf(stderr, "tillor: %s\n", qPrintable(note.text));
    }

    // Loaded once: the service runs with these values to the end.
    const SettingsSource source(settings);
    HeadlessHost host(
        source, [](const QString& text) { writeToLogFile(text); },
        [&guard]() { return guard.takeCall(); });
    host.setOpenReceiptChoice(options.voidOpenReceipt ? OperatorQuestion::VoidReceipt
                                                      : OperatorQuestion::Cancel);
    host.setStderrIsJournal(journal);
    OutputThread thread(host, source);
    host.attach(thread);
    ServiceMetrics metrics(ServiceMetrics::zReportFile(settings.DataFolder, settings.InstanceArg));
    thread.setMetrics(&metrics);
    ServiceNotifier notifier;
    notifier.attach(thread);
    QObject::connect(&host, &HeadlessHost::deviceLinkOpened, &notifier,
                     [&notifier](bool opened, const QString& port) {
                         notifier.setDeviceMissing(!opened, port);
                     });
    host.setDeviceBusyHook([&notifier]() { notifier.alive(); });
    const std::unique_ptr<HotplugWatcher> hotplug = HotplugWatcher::createSystemWatcher();
    host.watchHotplug(*hotplug);
    // Without a listen address nothing of the HTTP interface is made, so that a service
    // that only reads files loads neither its server nor the TLS and database plugins.
    std::unique_ptr<HttpInterface> http;
    if (!settings.HttpListen.isEmpty()) {
        http = std::make_unique<HttpInterface>(thread, source);
        http->setMetrics(&metrics);
        QString httpError;
        if (!http->start(&httpError)) {
            writeToLogFile(httpError);
            std::fprintf(stderr, "tillor: %s\n", qPrintable(httpError));
            return 2;
        }
    }

    StopSignals stopSignals;
    const bool watched = stopSignals.watch([&]() {
        host.log(QStringLiteral("Stop requested (%1)").arg(stopSignals.requestName()));
        notifier.stopping();
        thread.requestStop();
    });
    if (!watched) {
        std::fprintf(stderr, "tillor: cannot watch for SIGTERM/SIGINT\n");
        return 2;
    }
    QObject::connect(&thread, &QThread::finished, &app, &QCoreApplication::quit);

    std::fprintf(stderr, "tillor: headless service started%s%s; settings %s; log folder %s\n",
                 settings.InstanceArg.isEmpty() ? "" : " for instance ",
                 qPrintable(settings.InstanceArg), qPrintable(settingsFilePath()),
                 qPrintable(settings.DataFolder));
    if (http && http->isListening())
        std::fprintf(stderr, "tillor: HTTP interface on http://%s/v1\n",
                     qPrintable(http->address()));
    // A service manager hears that the service is ready once it knows whether the
    // device's port opens.
    if (notifier.active()) {
        if (host.openDeviceLink() && !settings.AlwaysOpenPort)
            host.closeDeviceLink();
    }
    thread.setPaused(false);
    thread.start();
    raiseProcessPriority();
    notifier.ready();
    app.exec();

    notifier.stopping();
    thread.requestStop();
    thread.wait();
    host.closeDeviceLink();
    writeToLogFile(QString::fromLatin1(ClosingBanner));
    std::fprintf(stderr, "tillor: headless service stopped\n");
    return 0;
}
