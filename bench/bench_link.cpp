// Link throughput against the emulator beside the floor of a bare loop, CPU use while
// waiting on a silent device, and line occupancy at a paced baud rate.
#include "device/frame.h"
#include "device/wserial.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "settings/appsettings.h"
#include "tests/support/emulatorprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int exchangeCount = 2000;
constexpr int pacedExchanges = 200;
constexpr int bitsPerByte = 10; // start bit, 8 data bits, stop bit

double cpuSeconds()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The least any host can do: write the frame, read the answer byte by byte.
double floorRate(const QString& path, int count)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return 0;
    termios t{};
    ::tcgetattr(fd, &t);
    cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
    QElapsedTimer timer;
    timer.start();
    int done = 0;
    quint8 seq = Frame::FirstSequence;
    for (; done < count; ++done) {
        seq = seq == 0xFF ? Frame::FirstSequence : quint8(seq + 1);
        const QByteArray frame = Frame::buildCommand(seq, DeviceCommand::Identity, QByteArray());
        if (::write(fd, frame.constData(), size_t(frame.size())) != frame.size())
            break;
        char byte = 0;
        do {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0 || ::read(fd, &byte, 1) != 1) {
                ::close(fd);
                return 0;
            }
        } while (byte != Frame::End);
    }
    const double rate = done / (timer.nsecsElapsed() / 1e9);
    ::close(fd);
    return rate;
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
    EmulatorProcess emulator;
    if (!emulator.start()) {
        std::printf("(a) emulator did not start: %s\n", emulator.errorOutput().constData());
        return;
    }
    const LinkRun link = linkRate(emulator.portPath(), exchangeCount, 9);
    const double floor = floorRate(emulator.portPath(), exchangeCount);
    std::printf("(a) exchanges per second, command 0x5A, %d exchanges, no pacing\n", exchangeCount);
    std::printf("    %-28s %10.0f /s  (failures: %d)\n", "link execute", link.rate, link.failures);
    std::printf("    %-28s %10.0f /s\n", "floor (bare write/read loop)", floor);
    std::printf("    %-28s %10.2f   (target >= 0.70)\n", "ratio link/floor",
                floor > 0 ? link.rate / floor : 0.0);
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
