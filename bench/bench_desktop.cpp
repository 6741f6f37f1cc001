// The desktop program on a private X display with a tray host: time from launch until
// its tray icon is docked, and the resident memory of the idle program.
// Targets: under 1 s to the tray icon, under 80 MB resident.
#include "support/x11session.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 7;
constexpr int idleMs = 3000;
constexpr double launchTargetMs = 1000;
constexpr double memoryTargetMb = 80;

double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

void stopProgram(QProcess& program)
{
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    program.waitForFinished(2000);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    X11Session x;
    QString error;
    if (!x.start(true, &error)) {
        std::fprintf(stderr, "bench_desktop: %s\n", qPrintable(error));
        return 1;
    }
    const QString program = QStringLiteral(TILLOR_BIN_DIR) + QStringLiteral("/app/tillor");

    std::vector<double> launches;
    std::vector<double> memory;
    for (int run = 0; run < runs; ++run) {
        // A fresh home each time: the first start of a new installation is the slow one.
        QTemporaryDir home;
        for (const char* sub : {"config", "data", "runtime", "tmp"})
            QDir(home.path()).mkdir(QString::fromLatin1(sub));
        QFile::setPermissions(home.path() + "/runtime",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", x.display());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
        env.insert("TMPDIR", home.path() + "/tmp");
        env.remove("DBUS_SESSION_BUS_ADDRESS");

        QProcess tillor;
        tillor.setProcessEnvironment(env);
        tillor.setProcessChannelMode(QProcess::ForwardedChannels);
        QElapsedTimer timer;
        timer.start();
        tillor.start(program, {});
        if (!tillor.waitForStarted(5000)) {
            std::fprintf(stderr, "bench_desktop: %s does not start\n", qPrintable(program));
            return 1;
        }
        while (!x.trayIconDocked(tillor.processId()) && timer.elapsed() < 30000)
            QThread::usleep(2000);
        const double launchMs = timer.nsecsElapsed() / 1e6;
        if (!x.trayIconDocked(tillor.processId())) {
            std::fprintf(stderr, "bench_desktop: no tray icon after 30 s\n");
            stopProgram(tillor);
            return 1;
        }
        QThread::msleep(idleMs);
        memory.push_back(residentMb(tillor.processId()));
        launches.push_back(launchMs);
        stopProgram(tillor);
    }

    const double launch = median(launches);
    const double rss = median(memory);
    std::printf("%-36s %10s %10s %10s %8s\n", "measure", "median", "best", "worst", "target");
    std::printf("%-36s %8.0f ms %7.0f ms %7.0f ms %5.0f ms  %s\n", "launch to tray icon docked",
                launch, *std::min_element(launches.begin(), launches.end()),
                *std::max_element(launches.begin(), launches.end()), launchTargetMs,
                launch < launchTargetMs ? "met" : "MISSED");
    std::printf("%-36s %8.1f MB %7.1f MB %7.1f MB %5.0f MB  %s\n", "resident memory, idle 3 s", rss,
                *std::min_element(memory.begin(), memory.end()),
                *std::max_element(memory.begin(), memory.end()), memoryTargetMb,
                rss < memoryTargetMb ? "met" : "MISSED");
    std::printf("(%d launches on display %s with trayer)\n", runs, qPrintable(x.display()));
    return 0;
}
