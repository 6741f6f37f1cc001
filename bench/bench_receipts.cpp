// Receipts through the output thread against the emulator paced at 115200 baud: 100
// receipts of 10 items each, once as 100 command files of one receipt (one scan) and
// once as a single file. Prints receipts per second and the share of wall time in which
// the line is busy carrying the device's answers; the rest is the service's overhead
// (the host's frames cross the pseudo-terminal at once, so they cost no line time).
// Both service cases run with the run journal and without it, for its cost: the two
// alternate for a few rounds and the best time of each counts, so that the load of the
// machine weighs on both alike.
#include "bench/benchreceipt.h"
#include "device/wserial.h"
#include "service/outputthread.h"
#include "service/servicehost.h"
#include "settings/appsettings.h"
#include "settings/settingssource.h"
#include "support/emulatorprocess.h"
#include "support/linkhost.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int Receipts = 100;
constexpr int Rounds = 3;
using BenchReceipt::Baud;
using BenchReceipt::BaudIndex115200;
using BenchReceipt::ItemsPerReceipt;
using BenchReceipt::receipt;

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Bytes the device sent, from the emulator's transcript.
qint64 deviceBytes(const QString& transcript)
{
    QFile file(transcript);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint64 bytes = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() > 2 && words.at(1) == "tx")
            bytes += words.size() - 2;
    }
    return bytes;
}

struct Outcome
{
    double seconds = 0;
    qint64 answerLines = 0;
    double busyShare = 0;
};

// The same exchanges of one receipt a file straight over the link, without the service:
// what the line and the emulator's pacing allow on their own.
double linkOnly(DeviceLink& link)
{
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < Receipts; ++r)
        BenchReceipt::runOverLink(link, r);
    return timer.nsecsElapsed() / 1e9;
}

enum class Case { LinkOnly, ManyFiles, OneFile };

Outcome runCase(const QString& root, Case which, bool journal, int round)
{
    const bool oneFile = which == Case::OneFile;
    const QString in =
        root + QStringLiteral("/case%1%2-%3").arg(int(which)).arg(journal ? "j" : "").arg(round);
    const QString transcript = in + ".transcript";
    QDir().mkpath(in);
    EmulatorProcess emulator;
    if (!emulator.start({QStringLiteral("--pace"), QString::number(Baud),
                         QStringLiteral("--transcript"), transcript})) {
        std::fprintf(stderr, "bench_receipts: the emulator did not start: %s\n",
                     emulator.errorOutput().constData());
        return {};
    }
    AppSettings& s = AppSettings::instance();
    s.PortName = emulator.portPath();
    s.ExecFileName = in;
    s.DataFolder = in + QStringLiteral(".data");
    QDir().mkpath(s.DataFolder);

    if (which == Case::LinkOnly) {
        LinkHost host;
        if (!host.openDeviceLink())
            return {};
        Outcome outcome;
        outcome.seconds = linkOnly(host.link);
        host.link.close();
        emulator.stop();
        outcome.answerLines = -1;
        outcome.busyShare = deviceBytes(transcript) * 10.0 / Baud / outcome.seconds;
        return outcome;
    }
    if (oneFile) {
        QByteArray all;
        for (int r = 0; r < Receipts; ++r)
            all += receipt(r);
        writeFile(in + "/all.txt", all);
    } else {
        for (int r = 0; r < Receipts; ++r)
            writeFile(in + QStringLiteral("/r%1.txt").arg(r, 3, 10, QLatin1Char('0')), receipt(r));
    }

    LinkHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    thread.setJournalEnabled(journal);
    // The port stays open between files (AlwaysOpenPort), so the open and its busy-device
    // probe happen once, before the receipts, as in a service that is already running.
    if (!host.openDeviceLink())
        return {};
    QElapsedTimer timer;
    timer.start();
    thread.scanOnce();
    Outcome outcome;
    outcome.seconds = timer.nsecsElapsed() / 1e9;
    host.closeDeviceLink();
    emulator.stop();

    for (const QFileInfo& answer : QDir(in).entryInfoList({QStringLiteral("*.rep")})) {
        QFile file(answer.filePath());
        if (file.open(QIODevice::ReadOnly))
            outcome.answerLines += file.readAll().count(",Ok;");
    }
    outcome.busyShare = deviceBytes(transcript) * 10.0 / Baud / outcome.seconds;
    return outcome;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    AppSettings& s = AppSettings::instance();
    s.BaudIndex = BaudIndex115200;
    s.ExecFileNameParam = false;
    s.AnswFileOpts = 2;
    s.ProcPaperErr = 1;
    s.AlwaysOpenPort = true;
    s.OperName = QStringLiteral("1");
    s.OperPass = QStringLiteral("0000");

    std::printf("%-32s %10s %12s %12s %10s\n", "case", "seconds", "receipts/s", "lines Ok",
                "line busy");
    const auto print = [](const char* name, const Outcome& o) {
        std::printf("%-32s %10.2f %12.1f %12lld %9.1f%%", name, o.seconds,
                    o.seconds > 0 ? Receipts / o.seconds : 0.0,
                    static_cast<long long>(o.answerLines), o.busyShare * 100);
    };
    print("link alone, same exchanges", runCase(root.path(), Case::LinkOnly, false, 0));
    std::printf("\n");
    const struct
    {
        Case which;
        const char* name;
    } cases[] = {{Case::ManyFiles, "100 files of one receipt"},
                 {Case::OneFile, "one file of 100 receipts"}};
    for (const auto& c : cases) {
        Outcome best[2];
        for (int round = 0; round < Rounds; ++round) {
            for (int journal = 0; journal < 2; ++journal) {
                const Outcome o = runCase(root.path(), c.which, journal != 0, round);
                if (best[journal].seconds == 0 ||
                    (o.seconds > 0 && o.seconds < best[journal].seconds))
                    best[journal] = o;
            }
        }
        print(c.name, best[0]);
        std::printf("\n");
        print("  the same with the run journal", best[1]);
        if (best[0].seconds > 0 && best[1].seconds > 0)
            std::printf("   %+.1f%% receipts/s", (best[0].seconds / best[1].seconds - 1) * 100);
        std::printf("\n");
    }
    std::printf("(port opened before timing; %d items a receipt, %d baud; best of %d rounds; "
                "target: line busy at least 90%%, the journal under 3%% slower)\n",
                ItemsPerReceipt, Baud, Rounds);
    return 0;
}
