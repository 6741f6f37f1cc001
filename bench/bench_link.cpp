// Link throughput against the emulator beside the floor of a bare loop, CPU use while
// waiting on a silent device, and line occupancy at a paced baud rate. The throughput
// rounds alternate the floor, the link in this process and `tillorctl send --repeat` on
// the same pseudo-terminal, so that the machine's load weighs on all alike; the emulator
// writes no transcript there, so that its own work hides none of the link's.
#include "bench/benchsupport.h"
#include "device/frame.h"
#include "device/wserial.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "settings/appsettings.h"
#include "tests/support/emulatorprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int exchangeCount = 3000;
constexpr int blockExchanges = 100;
constexpr int rounds = 5;
constexpr int pacedExchanges = 200;
constexpr int bitsPerByte = 10; // start bit, 8 data bits, stop bit

double cpuSeconds()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The least any host can do: write the frame, read the answer byte by byte (the floor),
// or in reads of whatever has arrived.
class BareLoop
{
public:
    explicit BareLoop(const QString& path, bool bulk = false)
        : m_bulk(bulk), m_fd(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY))
    {
        termios t{};
        if (m_fd >= 0 && ::tcgetattr(m_fd, &t) == 0) {
            cfmakeraw(&t);
            ::tcsetattr(m_fd, TCSANOW, &t);
        }
    }
    ~BareLoop()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    // Seconds of `count` exchanges; -1 when one failed.
    double run(int count)
    {
        QElapsedTimer timer;
        timer.start();
        for (int done = 0; done < count; ++done) {
            m_seq = m_seq == 0xFF ? Frame::FirstSequence : quint8(m_seq + 1);
            const QByteArray frame =
                Frame::buildCommand(m_seq, DeviceCommand::Identity, QByteArray());
            if (::write(m_fd, frame.constData(), size_t(frame.size())) != frame.size())
                return -1;
            char bytes[512];
            ssize_t n = 0;
            do {
                pollfd p{m_fd, POLLIN, 0};
                if (::poll(&p, 1, 1000) <= 0 ||
                    (n = ::read(m_fd, bytes, m_bulk ? sizeof bytes : 1)) < 1)
                    return -1;
            } while (bytes[n - 1] != Frame::End);
        }
        return timer.nsecsElapsed() / 1e9;
    }

private:
    bool m_bulk = false;
    int m_fd = -1;
    quint8 m_seq = Frame::FirstSequence;
};

// Seconds of one `tillorctl send --repeat count` on the port, its output thrown away.
double tillorctlSeconds(const QString& path, int count)
{
    QProcess ctl;
    ctl.setStandardOutputFile(QProcess::nullDevice());
    ctl.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    ctl.start(QStringLiteral(TILLOR_CTL_PATH),
              {QStringLiteral("send"), QStringLiteral("--port"), path, QStringLiteral("--baud"),
               QStringLiteral("9"), QStringLiteral("--repeat"), QString::number(count),
               QString::number(DeviceCommand::Identity)});
    if (!ctl.waitForFinished(120000) || ctl.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

// Exchanges per second of tillorctl without its start, open (and busy probe) and close:
// the difference of a long and a one-exchange run.
double tillorctlRate(const QString& path, int count)
{
    const double once = tillorctlSeconds(path, 1);
    const double all = tillorctlSeconds(path, count);
    return once > 0 && all > once ? (count - 1) / (all - once) : 0;
}

struct LinkRun
{
    double rate = 0;
    int failures = 0;
    qint64 answerBytes = 0;
    double seconds = 0;
};

LinkRun linkRate(const QString& path, int count, int baudIndex)
{
    LinkRun run;
    WSerial link;
    if (!link.open(path, Serial::baudForIndex(baudIndex)))
        return run;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        if (link.execute(DeviceCommand::Identity) != Result::Ok)
            ++run.failures;
        // The answer on the line: frame overhead, data, separator and status bytes.
        run.answerBytes += 4 + link.answerData().size() + 1 + Frame::StatusSize + 1 + 4 + 1;
    }
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.rate = count / run.seconds;
    link.close(false);
    return run;
}

void throughput()
{
    using BenchSupport::median;
    EmulatorProcess emulator;
    emulator.setTranscript(false);
    if (!emulator.start()) {
        std::printf("(a) emulator did not start: %s\n", emulator.errorOutput().constData());
        return;
    }
    const QString port = emulator.portPath();
    QList<double> floors, bulks, links, ctls, linkRatios, bulkRatios, ctlRatios;
    int failures = 0;
    std::printf("(a) exchanges per second, command 0x5A, no pacing; %d exchanges a round of the "
                "floor and the link, alternating in blocks of %d\n",
                exchangeCount, blockExchanges);
    std::printf("    %-8s %10s %10s %12s %12s %10s %10s %10s\n", "round", "floor /s", "link /s",
                "tillorctl /s", "bulk read /s", "link/floor", "ctl/floor", "link/bulk");
    for (int round = 1; round <= rounds; ++round) {
        double floorSeconds = 0, bulkSeconds = 0, linkSeconds = 0;
        {
            // All ends stay open on the same terminal and take turns.
            BareLoop bare(port);
            BareLoop bulk(port, true);
            WSerial link;
            if (!link.open(port, Serial::baudForIndex(9)))
                return;
            for (int done = 0; done < exchangeCount; done += blockExchanges) {
                const double f = bare.run(blockExchanges);
                const double b = bulk.run(blockExchanges);
                QElapsedTimer timer;
                timer.start();
                for (int i = 0; i < blockExchanges; ++i) {
                    if (link.execute(DeviceCommand::Identity) != Result::Ok)
                        ++failures;
                }
                linkSeconds += timer.nsecsElapsed() / 1e9;
                if (f < 0 || b < 0) {
                    std::printf("(a) the bare loop failed\n");
                    return;
                }
                floorSeconds += f;
                bulkSeconds += b;
            }
            link.close(false);
        }
        const double floor = exchangeCount / floorSeconds;
        const double bulkRate = exchangeCount / bulkSeconds;
        const double linkRate = exchangeCount / linkSeconds;
        const double ctl = tillorctlRate(port, exchangeCount);
        floors.append(floor);
        bulks.append(bulkRate);
        bulkRatios.append(linkRate / bulkRate);
        links.append(linkRate);
        ctls.append(ctl);
        linkRatios.append(linkRate / floor);
        ctlRatios.append(ctl / floor);
        std::printf("    %-8d %10.0f %10.0f %12.0f %12.0f %10.3f %10.3f %10.3f\n", round, floor,
                    linkRate, ctl, bulkRate, linkRatios.last(), ctlRatios.last(),
                    bulkRatios.last());
    }
    std::printf("    %-8s %10.0f %10.0f %12.0f %12.0f %10.3f %10.3f %10.3f\n", "median",
                median(floors), median(links), median(ctls), median(bulks), median(linkRatios),
                median(ctlRatios), median(bulkRatios));
    std::printf("    (target: link/floor >= 0.95; link failures: %d)\n", failures);
    std::printf(
        "    (the floor reads byte by byte, the bulk read takes what has arrived; tillorctl: a "
        "run of %d less a run of one, so without its start, open and close, its output "
        "to /dev/null)\n",
        exchangeCount);
}

void silentWait()
{
    int master = -1;
    int slave = -1;
    char name[128] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        std::printf("(b) no pseudo-terminal\n");
        return;
    }
    WSerial link;
    if (!link.open(QString::fromLocal8Bit(name), Serial::baudForIndex(6))) {
        std::printf("(b) open failed: %s\n", qPrintable(link.openError()));
        return;
    }
    // Two silent waits of about six seconds each: at least ten seconds of waiting.
    const double cpuBefore = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    quint16 syns = 0;
    quint16 first = link.waitAnswer(false, false, &syns);
    quint16 second = link.waitAnswer(false, false, &syns);
    const double wall = timer.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    link.close(false);
    ::close(master);
    ::close(slave);
    std::printf("(b) waiting on a silent device (results %u, %u)\n", first, second);
    std::printf("    %-28s %10.2f s\n", "wall time", wall);
    std::printf("    %-28s %10.4f s\n", "CPU time", cpu);
    std::printf("    %-28s %10.3f %%  (target < 1 %%)\n", "CPU share", 100.0 * cpu / wall);
}

void pacedLine(int baud, int baudIndex)
{
    EmulatorProcess emulator;
    if (!emulator.start({QStringLiteral("--pace"), QString::number(baud)})) {
        std::printf("(c) emulator did not start at pace %d: %s\n", baud,
                    emulator.errorOutput().constData());
        return;
    }
    const LinkRun run = linkRate(emulator.portPath(), pacedExchanges, baudIndex);
    const double busy = double(run.answerBytes) * bitsPerByte / baud;
    std::printf("    %-8d %8.2f s wall %8.2f s answers on the line %8.1f %%  (failures: %d)\n",
                baud, run.seconds, busy, run.seconds > 0 ? 100.0 * busy / run.seconds : 0.0,
                run.failures);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    throughput();
    std::printf("\n");
    silentWait();
    std::printf("\n(c) line busy share, %d exchanges of 0x5A, device-to-host direction paced"
                " (target >= 90 %%)\n",
                pacedExchanges);
    pacedLine(9600, 5);
    pacedLine(115200, 9);
    return 0;
}
