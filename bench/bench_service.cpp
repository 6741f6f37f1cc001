// The headless service against the unpaced emulator: latency of one-line files, the
// cost per record of a long file beside the link's own exchange time, idle CPU and
// peak memory. TILLOR_BENCH_IDLE_SECONDS shortens the idle measurement (default 60).
#include "device/wserial.h"
#include "settings/appidentity.h"
#include "settings/appsettings.h"
#include "support/emulatorprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int LatencyFiles = 50;
constexpr int LongFileRecords = 1000;
constexpr int LongFileRounds = 7;
const QByteArray OneLine = "163,1,______,_,__;\n";

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void drop(const QString& staging, const QString& target, const QByteArray& content)
{
    QFile file(staging);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(content);
    file.close();
    QFile::rename(staging, target);
}

// Waits until `path` holds `lines` line feeds; elapsed ms, or -1 after `limitMs`.
double waitForAnswer(const QString& path, int lines, const QElapsedTimer& since, int limitMs)
{
    for (;;) {
        if (readAll(path).count('\n') >= lines)
            return since.nsecsElapsed() / 1e6;
        if (since.elapsed() > limitMs)
            return -1;
        QThread::usleep(500);
    }
}

// User plus system CPU seconds of a process.
double cpuSeconds(qint64 pid)
{
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

long peakResidentKb(qint64 pid)
{
    for (const QByteArray& line : readAll(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return 0;
    const int index = std::min<int>(values.size() - 1, int(p * (values.size() - 1) + 0.5));
    return values.at(index);
}

// Exchange time of the link alone: `count` identity-free commands on an open port, ms each.
double linkExchangeMs(const QString& port, int count)
{
    WSerial link;
    if (!link.open(port, Serial::baudForIndex(5)))
        return -1;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        link.execute(99);
    const double ms = timer.nsecsElapsed() / 1e6 / count;
    link.close();
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int idleSeconds = qEnvironmentVariableIsSet("TILLOR_BENCH_IDLE_SECONDS")
                                ? qEnvironmentVariableIntValue("TILLOR_BENCH_IDLE_SECONDS")
                                : 60;
    QTemporaryDir root;
    const QString config = root.filePath("config"), data = root.filePath("data");
    const QString in = root.filePath("in"), out = root.filePath("out");
    for (const QString& d : {config, data, in, out})
        QDir().mkpath(d);

    EmulatorProcess emulator;
    if (!emulator.start({QStringLiteral("--unpaced")})) {
        std::fprintf(stderr, "bench_service: the emulator did not start: %s\n",
                     emulator.errorOutput().constData());
        return 1;
    }

    auto configure = [&](bool alwaysOpenPort) {
        QSettings store(config + u'/' + QLatin1String(AppIdentity::Organization) + u'/' +
                            QLatin1String(AppIdentity::Application) + QStringLiteral(".conf"),
                        QSettings::IniFormat);
        store.setValue("Device/PortName", emulator.portPath());
        store.setValue("Device/BaudIndex", 5);
        store.setValue("Files/ExecFileName", in);
        store.setValue("Files/ExecFileNameParam", false);
        store.setValue("Files/AnswFileName", out);
        store.setValue("Files/AnswFileOpts", 2);
        store.setValue("Files/AnswFileType", 0);
        store.setValue("Files/AnswTempFile", true);
        store.setValue("Other/ScanTime", 100);
        store.setValue("Other/AlwaysOpenPort", alwaysOpenPort);
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("XDG_DATA_HOME", data);
    auto startService = [&](QProcess& service) {
        service.setProcessEnvironment(env);
        service.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        service.start(QStringLiteral(TILLOR_APP_PATH), {QStringLiteral("--headless")});
        if (!service.waitForStarted(5000))
            return false;
        QThread::msleep(500);
        return true;
    };
    auto stopService = [](QProcess& service) {
        ::kill(pid_t(service.processId()), SIGTERM);
        service.waitForFinished(15000);
    };
    // (a) one-line files
    auto latencyRun = [&](const QString& prefix) {
        QList<double> latencies;
        for (int i = 0; i < LatencyFiles; ++i) {
            const QString name = prefix + QString::number(i);
            QElapsedTimer since;
            since.start();
            drop(root.filePath(name + ".part"), in + "/" + name + ".txt", OneLine);
            const double ms = waitForAnswer(out + "/" + name + ".rep", 1, since, 20000);
            if (ms < 0) {
                std::fprintf(stderr, "bench_service: no answer for %s\n", qPrintable(name));
                break;
            }
            latencies.append(ms);
            // Land the next file at another phase of the scan interval.
            QThread::msleep(37);
        }
        return latencies;
    };

    configure(true);
    QList<double> keptOpen;
    {
        QProcess service;
        if (!startService(service)) {
            std::fprintf(stderr, "bench_service: the service did not start\n");
            return 1;
        }
        keptOpen = latencyRun(QStringLiteral("open"));
        stopService(service);
    }

    configure(false);
    QProcess service;
    if (!startService(service)) {
        std::fprintf(stderr, "bench_service: the service did not start\n");
        return 1;
    }
    const qint64 pid = service.processId();
    const QList<double> latencies = latencyRun(QStringLiteral("one"));

    // (b) a long file, and (d) the memory it takes. Rounds of the link alone and the
    // service alternate on the same emulator (the service holds the port only during a
    // file), and the medians are compared.
    QByteArray content;
    for (int i = 1; i <= LongFileRecords; ++i)
        content += "163," + QByteArray::number(i % 100 + 1) + ",______,_,__;\n";
    QList<double> linkRounds, serviceRounds;
    bool longAnswered = true;
    for (int round = 0; round < LongFileRounds; ++round) {
        linkRounds.append(linkExchangeMs(emulator.portPath(), LongFileRecords));
        // Timed from the first answer line in the Temp twin to the published file, so
        // that neither the scan interval nor the port opening counts.
        const QString name = QStringLiteral("long%1").arg(round);
        const QString working = out + "/Temp/" + name + ".rep";
        const QString published = out + "/" + name + ".rep";
        drop(root.filePath(name + ".part"), in + "/" + name + ".txt", content);
        QElapsedTimer longTimer;
        longTimer.start();
        double firstLineMs = -1;
        double lastLineMs = -1;
        while (longTimer.elapsed() < 600000) {
            if (firstLineMs < 0 && QFileInfo(working).size() > 0)
                firstLineMs = longTimer.nsecsElapsed() / 1e6;
            if (QFileInfo::exists(published)) {
                lastLineMs = longTimer.nsecsElapsed() / 1e6;
                break;
            }
            QThread::usleep(1000);
        }
        longAnswered = longAnswered && readAll(published).count('\n') == LongFileRecords;
        serviceRounds.append((lastLineMs - firstLineMs) / (LongFileRecords - 1));
        // Let the service close the port before the link takes it again.
        QThread::msleep(300);
    }
    const double linkMs = percentile(linkRounds, 0.5);
    const double perRecordMs = percentile(serviceRounds, 0.5);
    const long peakKb = peakResidentKb(pid);

    // (c) idle CPU
    QThread::msleep(300);
    const double cpuBefore = cpuSeconds(pid);
    QElapsedTimer idle;
    idle.start();
    QThread::sleep(idleSeconds);
    const double idleCpu = (cpuSeconds(pid) - cpuBefore) / (idle.nsecsElapsed() / 1e9) * 100;

    stopService(service);
    emulator.stop();

    std::printf("%-52s %12s %12s\n", "measure", "value", "target");
    std::printf("%-52s %9.1f ms %12s\n", "(a) one-line file to answer, median",
                percentile(latencies, 0.5), "< 150 ms");
    std::printf("%-52s %9.1f ms %12s\n", "(a) one-line file to answer, 95th percentile",
                percentile(latencies, 0.95), "");
    std::printf("%-52s %9.1f ms %12s\n", "(a) the same, port kept open (AlwaysOpenPort), median",
                percentile(keptOpen, 0.5), "< 150 ms");
    std::printf("%-52s %9.1f ms %12s\n", "(a) the same, port kept open, 95th percentile",
                percentile(keptOpen, 0.95), "");
    std::printf("%-52s %9.3f ms %12s\n", "(b) link exchange alone, per command (median)", linkMs,
                "");
    std::printf("%-52s %9.3f ms %12s\n", "(b) 1000-record file, per record (median)", perRecordMs,
                "");
    std::printf("%-52s %10.1f %% %12s\n", "(b) overhead per record",
                (perRecordMs / linkMs - 1) * 100, "< 10 %");
    std::printf("%-52s %10.3f %% %12s\n",
                qPrintable(QStringLiteral("(c) idle CPU over %1 s, of one core").arg(idleSeconds)),
                idleCpu, "< 0.5 %");
    std::printf("%-52s %9.1f MB %12s\n", "(d) peak resident memory", peakKb / 1024.0, "< 40 MB");
    if (!longAnswered)
        std::printf("(the long file was not answered completely)\n");
    std::printf(
        "(%d and %d of %d one-line files answered; (a) and (b) open the port for every file)\n",
        int(latencies.size()), int(keptOpen.size()), LatencyFiles);
    return 0;
}
