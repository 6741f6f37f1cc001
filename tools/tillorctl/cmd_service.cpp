#include "tools/tillorctl/commands.h"

#include "settings/appsettings.h"
#include "settings/instancelock.h"
#include "settings/settingsstore.h"
#include "userunit.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

const char usageText[] =
    "usage: tillorctl service install|remove|status [--instance N] [--system]\n"
    "\n"
    "Runs the headless service under systemd.\n"
    "  install       writes the user unit (tillor-headless@N.service, or\n"
    "                tillor-headless.service without an instance) to\n"
    "                ~/.config/systemd/user, then enables and starts it\n"
    "  remove        stops and disables it and removes the unit written by install\n"
    "  status        the service's state and pid, the device (port, identity, paper,\n"
    "                receipt open), the last file and its result, the queue and the\n"
    "                HTTP address (the device, file and queue through the HTTP\n"
    "                interface, Http/Listen)\n"
    "  --instance N  the instance argument of the service\n"
    "  --system      install and remove print the commands that run the system unit\n"
    "                as the user tillor instead (also when run as root)\n"
    "Exit status: 0 done, 1 systemd refused or cannot be reached, 2 usage error.\n";

int usageError(const char* why)
{
    std::fprintf(stderr, "tillorctl service: %s\n", why);
    std::fputs(usageText, stderr);
    return 2;
}

QString unitName(const QString& instance)
{
    return instance.isEmpty() ? QStringLiteral("tillor-headless.service")
                              : QStringLiteral("tillor-headless@%1.service").arg(instance);
}

// The file the unit comes from: the template for an instance.
QString unitFileName(const QString& instance)
{
    return instance.isEmpty() ? QStringLiteral("tillor-headless.service")
                              : QStringLiteral("tillor-headless@.service");
}

QString userUnitFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/systemd/user");
}

// The service program beside this one (installed), or the build tree's.
QString serviceProgram()
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {here.filePath(QStringLiteral("tillor")),
                                     here.filePath(QStringLiteral("../../app/tillor"))}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.canonicalFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("tillor"));
}

QString unitText(const QString& program, bool forInstance)
{
    QString text = QString::fromUtf8(UserUnitTemplate);
    const QString folder = QFileInfo(program).absolutePath();
    text.replace(QLatin1String("@BINDIR@"), folder);
    text.replace(QLatin1String("@UNIT_INSTANCE_TEXT@"),
                 forInstance ? QStringLiteral(", instance %I") : QString());
    text.replace(QLatin1String("@UNIT_INSTANCE_ARG@"),
                 forInstance ? QStringLiteral(" %I") : QString());
    return text;
}

// Runs systemctl with `args`; its output in *output. False, said on standard error, when
// it fails.
bool systemctl(const QStringList& args, QString* output = nullptr, bool quiet = false)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("systemctl"), args);
    if (!process.waitForStarted(5000)) {
        if (!quiet)
            std::fprintf(stderr, "tillorctl service: systemctl cannot be run\n");
        return false;
    }
    process.waitForFinished(60000);
    const QString text = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (output)
        *output = text;
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok && !quiet)
        std::fprintf(stderr, "tillorctl service: systemctl %s: %s\n", qPrintable(args.join(' ')),
                     qPrintable(text));
    return ok;
}

int printSystemCommands(const QString& instance, bool install)
{
    if (instance.isEmpty()) {
        std::fprintf(stderr, "tillorctl service: the system unit runs one instance: give "
                             "--instance N\n");
        return 2;
    }
    const QString unit = QStringLiteral("tillor-headless@%1.service").arg(instance);
    if (install)
        std::printf("The system unit runs instance %s as the user tillor (settings and data in\n"
                    "/var/lib/tillor). As root:\n"
                    "  runuser -u tillor -- tillorctl config --instance %s set Device/PortName "
                    "/dev/ttyUSB0\n"
                    "  systemctl enable --now %s\n",
                    qPrintable(instance), qPrintable(instance), qPrintable(unit));
    else
        std::printf("As root:\n  systemctl disable --now %s\n", qPrintable(unit));
    return 0;
}

int install(const QString& instance)
{
    const QString program = serviceProgram();
    if (program.isEmpty()) {
        std::fprintf(stderr, "tillorctl service: the program tillor is not found\n");
        return 1;
    }
    const QString folder = userUnitFolder();
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + unitFileName(instance);
    QSaveFile file(path);
    const QByteArray text = unitText(program, !instance.isEmpty()).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        std::fprintf(stderr, "tillorctl service: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return 1;
    }
    std::printf("wrote %s (%s)\n", qPrintable(path), qPrintable(program));
    const QString unit = unitName(instance);
    if (!systemctl({QStringLiteral("--user"), QStringLiteral("daemon-reload")}) ||
        !systemctl(
            {QStringLiteral("--user"), QStringLiteral("enable"), QStringLiteral("--now"), unit})) {
        std::fprintf(stderr,
                     "tillorctl service: in a session of this user, run:\n"
                     "  systemctl --user daemon-reload && systemctl --user enable --now %s\n",
                     qPrintable(unit));
        return 1;
    }
    std::printf("enabled and started %s; it starts with each session of this user (to start\n"
                "it at boot without a session: loginctl enable-linger)\n",
                qPrintable(unit));
    return 0;
}

int remove(const QString& instance)
{
    const QString unit = unitName(instance);
    const bool stopped = systemctl(
        {QStringLiteral("--user"), QStringLiteral("disable"), QStringLiteral("--now"), unit});
    // The template serves the other instances: it goes with the last of them.
    const QString path = userUnitFolder() + QLatin1Char('/') + unitFileName(instance);
    bool othersUse = false;
    if (!instance.isEmpty()) {
        QString listed;
        if (!systemctl({QStringLiteral("--user"), QStringLiteral("list-units"),
                        QStringLiteral("--all"), QStringLiteral("--plain"),
                        QStringLiteral("--no-legend"), QStringLiteral("tillor-headless@*.service")},
                       &listed, true))
            listed.clear(); // no manager: no instance of it runs
        for (const QString& line : listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString other = line.trimmed().section(QLatin1Char(' '), 0, 0);
            othersUse = othersUse || (!other.isEmpty() && other != unit);
        }
    }
    if (!othersUse && QFile::exists(path)) {
        QFile::remove(path);
        std::printf("removed %s\n", qPrintable(path));
        systemctl({QStringLiteral("--user"), QStringLiteral("daemon-reload")}, nullptr, true);
    }
    return stopped ? 0 : 1;
}

QJsonObject getJson(QNetworkAccessManager& network, const QString& url, const QString& token,
                    QString* error)
{
    QNetworkRequest request{QUrl(url)};
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setTransferTimeout(10000);
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        *error = reply->errorString();
        return QJsonObject();
    }
    return QJsonDocument::fromJson(reply->readAll()).object();
}

QString jsonText(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return QStringLiteral("-");
    if (value.isBool())
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    if (value.isDouble())
        return QString::number(value.toDouble());
    return value.toString();
}

int status(const QString& instance)
{
    AppSettings& settings = AppSettings::instance();
    settings.InstanceArg = instance;
    loadSettings(settingsKeyPrefix(instance));

    const QString unit = unitName(instance);
    QString shown;
    const bool managed =
        systemctl({QStringLiteral("--user"), QStringLiteral("show"), QStringLiteral("-p"),
                   QStringLiteral("ActiveState,SubState,MainPID,StatusText"), unit},
                  &shown, true);
    const qint64 owner = InstanceLock::runningOwner(instance);
    if (managed) {
        QMap<QString, QString> values;
        for (const QString& line : shown.split(QLatin1Char('\n')))
            values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        std::printf("Service:  %s %s (%s), pid %s%s%s\n", qPrintable(unit),
                    qPrintable(values.value(QStringLiteral("ActiveState"))),
                    qPrintable(values.value(QStringLiteral("SubState"))),
                    qPrintable(values.value(QStringLiteral("MainPID"))),
                    values.value(QStringLiteral("StatusText")).isEmpty() ? "" : ": ",
                    qPrintable(values.value(QStringLiteral("StatusText"))));
    } else {
        std::printf("Service:  %s unknown to systemd (no user service manager)\n",
                    qPrintable(unit));
    }
    if (owner > 0)
        std::printf("Process:  pid %lld holds the instance\n", owner);
    else
        std::printf("Process:  no service of this instance runs\n");
    std::printf("Port:     %s\n", qPrintable(settings.PortName));

    if (settings.HttpListen.isEmpty()) {
        std::printf("HTTP:     off (Http/Listen is empty): the device, the last file and the "
                    "queue are told through it\n");
        return 0;
    }
    const QString base = QStringLiteral("http://%1").arg(settings.HttpListen);
    std::printf("HTTP:     %s/v1\n", qPrintable(base));
    if (owner <= 0)
        return 0;
    QNetworkAccessManager network;
    QString error;
    const QJsonObject state =
        getJson(network, base + QStringLiteral("/v1/status"), settings.HttpToken, &error);
    if (!error.isEmpty()) {
        std::printf("          not answering: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("Last file: %s, result %s %s\n", qPrintable(jsonText(state.value("lastFile"))),
                qPrintable(jsonText(state.value("lastFileResult"))),
                qPrintable(jsonText(state.value("lastFileResultText"))));
    std::printf("Queue:    %s waiting\n", qPrintable(jsonText(state.value("queue"))));
    const QJsonObject device =
        getJson(network, base + QStringLiteral("/v1/device"), settings.HttpToken, &error);
    if (!error.isEmpty()) {
        std::printf("Device:   not read: %s\n", qPrintable(error));
        return 1;
    }
    const QJsonObject flags = device.value("status").toObject().value("flags").toObject();
    std::printf("Device:   serial %s, fiscal memory %s, VAT %s%s\n",
                qPrintable(jsonText(device.value("serialNumber"))),
                qPrintable(jsonText(device.value("fiscalMemory"))),
                qPrintable(jsonText(device.value("vatNumber"))),
                device.value("fresh").toBool() ? "" : " (as last seen)");
    const bool out = flags.value("outOfPaper").toBool();
    const bool low = flags.value("paperLow").toBool();
    std::printf("Paper:    %s\n", flags.isEmpty() ? "-" : out ? "out" : low ? "low" : "ok");
    std::printf("Receipt:  %s\n",
                flags.isEmpty()                                ? "-"
                : flags.value("fiscalReceiptOpen").toBool()    ? "fiscal receipt open"
                : flags.value("nonFiscalReceiptOpen").toBool() ? "non-fiscal receipt open"
                                                               : "none open");
    return 0;
}

} // namespace

int runService(const QStringList& arguments)
{
    QStringList args = arguments;
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(usageText, stdout);
        return 0;
    }
    QString instance;
    bool system = ::geteuid() == 0;
    QString action;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--instance")) {
            if (i + 1 >= args.size())
                return usageError("--instance needs a value");
            instance = args.at(++i).trimmed();
        } else if (a == QLatin1String("--system")) {
            system = true;
        } else if (action.isEmpty() && !a.startsWith(QLatin1Char('-'))) {
            action = a;
        } else {
            return usageError("unexpected argument");
        }
    }
    if (action == QLatin1String("install"))
        return system ? printSystemCommands(instance, true) : install(instance);
    if (action == QLatin1String("remove"))
        return system ? printSystemCommands(instance, false) : remove(instance);
    if (action == QLatin1String("status"))
        return status(instance);
    return usageError("install, remove or status");
}
