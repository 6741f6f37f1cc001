// The headless service as a shop runs it, against the emulator paced at 115200 baud:
// (a) from a one-line command file's rename into place to its first frame on the line (the
// emulator's transcript) and to its published answer, with the port opened for each file
// and kept open (Other/AlwaysOpenPort); (b) receipts per second through command files and
// through HTTP with one and eight clients, beside the same receipts back to back over one
// link ("steady": the eight clients also from their first answer on, beside the link from
// the end of its first receipt, so that the start, an open with its probe, the device's
// identification and the first opening of the stores, counts in neither); (c) a long
// file's cost per record beside the link's exchange time; (d) idle CPU; (e) resident memory
// of the idle service with HTTP off and on.
// The idle time is the first argument or TILLOR_BENCH_IDLE_SECONDS (default 60 s);
// TILLOR_BENCH_ONLY names the parts to run (say "b"), TILLOR_BENCH_RECEIPTS the receipts of
// each case of (b) (default 40), TILLOR_BENCH_ROUNDS its rounds (default 3), and
// TILLOR_BENCH_APP another build's program to run (the tree of before a change, beside it).
#include "bench/benchreceipt.h"
#include "bench/benchsupport.h"
#include "device/wserial.h"
#include "settings/appidentity.h"
#include "settings/appsettings.h"
#include "support/emulatorprocess.h"
#include "support/freeport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

using BenchSupport::median;
using BenchSupport::percentile;
using BenchSupport::readAll;

constexpr int LatencyFiles = 30;
int Receipts = 40; // of each case of (b)
int Rounds = 3;    // of (b)
constexpr int HttpClients = 8;
constexpr int LongFileRecords = 1000;
constexpr int LongFileRounds = 3;
const QByteArray OneLine = "163,1,______,_,__;\n";

void drop(const QString& staging, const QString& target, const QByteArray& content)
{
    QFile file(staging);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(content);
    file.close();
    QFile::rename(staging, target);
}

// Wakes on every write to the emulator's transcript and on every file that lands in the
// answer folder, so that both moments are taken on this clock as they happen, without a
// polling loop that would compete with the service for the processor.
class Arrivals
{
public:
    Arrivals(const QString& transcript, const QString& answers)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_transcript(transcript)
    {
        ::inotify_add_watch(m_fd, transcript.toLocal8Bit().constData(), IN_MODIFY);
        ::inotify_add_watch(m_fd, answers.toLocal8Bit().constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~Arrivals() { ::close(m_fd); }
    Arrivals(const Arrivals&) = delete;
    Arrivals& operator=(const Arrivals&) = delete;

    struct Times
    {
        double firstFrameMs = -1;
        double answerMs = -1;
    };

    // Renames the file into place and waits for the first frame the host sends after it
    // and for an answer of `lines` lines at `answer`.
    Times measure(const QString& staging, const QString& target, const QString& answer, int lines,
                  int limitMs)
    {
        QFile file(staging);
        if (!file.open(QIODevice::WriteOnly) || file.write(OneLine) != OneLine.size())
            return {};
        file.close();
        drain();
        const qint64 offset = QFileInfo(m_transcript).size();
        Times times;
        QElapsedTimer since;
        since.start();
        QFile::rename(staging, target);
        while (since.elapsed() < limitMs && (times.firstFrameMs < 0 || times.answerMs < 0)) {
            pollfd p{m_fd, POLLIN, 0};
            ::poll(&p, 1, 20);
            const double now = since.nsecsElapsed() / 1e6;
            drain();
            if (times.firstFrameMs < 0 && readAll(m_transcript).mid(offset).contains(" rx "))
                times.firstFrameMs = now;
            if (times.answerMs < 0 && readAll(answer).count('\n') >= lines)
                times.answerMs = now;
        }
        return times;
    }

private:
    void drain()
    {
        char events[4096];
        while (::read(m_fd, events, sizeof events) > 0) {
        }
    }
    int m_fd;
    QString m_transcript;
};

struct Setup
{
    QString port;
    bool alwaysOpenPort = false;
    quint16 httpPort = 0; // 0: HTTP off
};

// One headless service in folders of its own under `root`.
class Service
{
public:
    Service(const QString& root, const Setup& setup) : in(root + "/in"), out(root + "/out")
    {
        const QString config = root + "/config", data = root + "/data", home = root + "/home";
        for (const QString& d : {config, data, home, in, out})
            QDir().mkpath(d);
        QSettings store(config + u'/' + QLatin1String(AppIdentity::Organization) + u'/' +
                            QLatin1String(AppIdentity::Application) + QStringLiteral(".conf"),
                        QSettings::IniFormat);
        store.setValue("Device/PortName", setup.port);
        store.setValue("Device/BaudIndex", BenchReceipt::BaudIndex115200);
        store.setValue("Device/OperName", "1");
        store.setValue("Device/OperPass", "0000");
        store.setValue("Files/ExecFileName", in);
        store.setValue("Files/ExecFileNameParam", false);
        store.setValue("Files/AnswFileName", out);
        store.setValue("Files/AnswFileOpts", 2);
        store.setValue("Files/AnswFileType", 0);
        store.setValue("Files/AnswTempFile", true);
        store.setValue("Other/ScanTime", 100);
        store.setValue("Other/AlwaysOpenPort", setup.alwaysOpenPort);
        if (setup.httpPort)
            store.setValue("Http/Listen", QStringLiteral("127.0.0.1:%1").arg(setup.httpPort));
        store.sync();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config);
        env.insert("XDG_DATA_HOME", data);
        // The instance lock is kept per home folder: none of another run's.
        env.insert("HOME", home);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        const QString program = qEnvironmentVariableIsSet("TILLOR_BENCH_APP")
                                    ? qEnvironmentVariable("TILLOR_BENCH_APP")
                                    : QStringLiteral(TILLOR_APP_PATH);
        m_process.start(program, {QStringLiteral("--headless")});
        m_started = m_process.waitForStarted(5000);
        QThread::msleep(1000);
        m_started = m_started && m_process.state() == QProcess::Running;
    }
    ~Service()
    {
        // No pid (the start failed) must not become kill(0), which is the whole group.
        if (m_process.processId() > 0)
            ::kill(pid_t(m_process.processId()), SIGTERM);
        m_process.waitForFinished(15000);
    }
    bool started() const { return m_started; }
    qint64 pid() const { return m_process.processId(); }

    const QString in, out;

private:
    QProcess m_process;
    bool m_started = false;
};

struct Latency
{
    QList<double> firstFrame, answer;
};

Latency latencyRun(const QString& root, const QString& transcript, const Setup& setup)
{
    Service service(root, setup);
    Latency latency;
    if (!service.started())
        return latency;
    Arrivals arrivals(transcript, service.out);
    for (int i = 0; i < LatencyFiles; ++i) {
        const QString name = QStringLiteral("one%1").arg(i);
        const Arrivals::Times t =
            arrivals.measure(root + "/" + name + ".part", service.in + "/" + name + ".txt",
                             service.out + "/" + name + ".rep", 1, 20000);
        if (t.answerMs < 0 || t.firstFrameMs < 0) {
            std::fprintf(stderr, "bench_service: no answer for %s\n", qPrintable(name));
            break;
        }
        latency.firstFrame.append(t.firstFrameMs);
        latency.answer.append(t.answerMs);
        // Land the next file at another phase of the scan interval.
        QThread::msleep(20 + (i * 37) % 100);
    }
    return latency;
}

// Seconds of a run of `Receipts` receipts, and of its steady part: from the end of the
// first receipt to the end of the last, which leaves out whatever the start costs (an open
// of the port, its probe, the device's identification).
struct Run
{
    double seconds = -1, steadySeconds = -1;
};

// `Receipts` receipts' exchanges back to back over one link, opened once before the clock.
Run linkRun(const QString& port)
{
    WSerial link;
    Run run;
    if (!link.open(port, Serial::baudForIndex(BenchReceipt::BaudIndex115200)))
        return run;
    QElapsedTimer timer;
    timer.start();
    qint64 firstNs = 0;
    for (int r = 0; r < Receipts; ++r) {
        BenchReceipt::runOverLink(link, r);
        if (r == 0)
            firstNs = timer.nsecsElapsed();
    }
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.steadySeconds = run.seconds - firstNs / 1e9;
    link.close();
    return run;
}

// Seconds from dropping `Receipts` command files at once until the last is answered.
double filesSeconds(const QString& root, const Setup& setup)
{
    Service service(root, setup);
    if (!service.started())
        return -1;
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < Receipts; ++r) {
        const QString name = QStringLiteral("r%1").arg(r, 3, 10, QLatin1Char('0'));
        drop(root + "/" + name + ".part", service.in + "/" + name + ".txt",
             BenchReceipt::receipt(r));
    }
    while (timer.elapsed() < 300000) {
        if (QDir(service.out).entryList({QStringLiteral("*.rep")}, QDir::Files).size() >= Receipts)
            return timer.nsecsElapsed() / 1e9;
        QThread::msleep(2);
    }
    return -1;
}

struct HttpRun : Run
{
    QList<double> requestSeconds;
};

// `clients` clients, each with a connection of its own, send `Receipts` receipts between
// them, each client one request after the other.
HttpRun httpRun(const QString& root, Setup setup, int clients)
{
    setup.httpPort = freePort();
    Service service(root, setup);
    HttpRun run;
    if (!service.started())
        return run;
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/v1/command-files").arg(setup.httpPort));
    std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
    int next = 0, finished = 0, failed = 0;
    qint64 firstAnswerNs = 0;
    QElapsedTimer total;
    QEventLoop loop;
    std::function<void(QNetworkAccessManager*)> send = [&](QNetworkAccessManager* manager) {
        if (next >= Receipts)
            return;
        const int r = next++;
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        request.setRawHeader("Idempotency-Key", "bench-" + QByteArray::number(r));
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        QNetworkReply* reply = manager->post(request, BenchReceipt::receipt(r));
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply, manager, timer] {
            if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
                ++failed;
            run.requestSeconds.append(timer->nsecsElapsed() / 1e9);
            reply->deleteLater();
            if (finished == 0)
                firstAnswerNs = total.nsecsElapsed();
            if (++finished == Receipts)
                loop.quit();
            else
                send(manager);
        });
    };
    total.start();
    for (int c = 0; c < clients; ++c) {
        managers.push_back(std::make_unique<QNetworkAccessManager>());
        send(managers.back().get());
    }
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    loop.exec();
    if (finished == Receipts && failed == 0) {
        run.seconds = total.nsecsElapsed() / 1e9;
        run.steadySeconds = run.seconds - firstAnswerNs / 1e9;
    } else
        std::fprintf(stderr, "bench_service: %d of %d HTTP requests answered, %d not with 200\n",
                     finished, Receipts, failed);
    return run;
}

// Milliseconds a record of a long file takes in the service beside the link's exchange of
// the same command alone, medians of rounds that alternate on the same emulator (the
// service holds the port only during a file).
struct LongFile
{
    double linkMs = -1, recordMs = -1;
    bool complete = true;
};

LongFile longFile(const QString& root, const QString& port)
{
    QByteArray content;
    for (int i = 1; i <= LongFileRecords; ++i)
        content += "163," + QByteArray::number(i % 100 + 1) + ",______,_,__;\n";
    Service service(root, Setup{port, false, 0});
    LongFile result;
    if (!service.started())
        return result;
    QList<double> linkRounds, serviceRounds;
    for (int round = 0; round < LongFileRounds; ++round) {
        {
            WSerial link;
            if (!link.open(port, Serial::baudForIndex(BenchReceipt::BaudIndex115200)))
                return result;
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < LongFileRecords; ++i)
                link.execute(99);
            linkRounds.append(timer.nsecsElapsed() / 1e6 / LongFileRecords);
            link.close();
        }
        // Timed from the first answer line in the Temp twin to the published file, so
        // that neither the scan interval nor the port opening counts.
        const QString name = QStringLiteral("long%1").arg(round);
        const QString working = service.out + "/Temp/" + name + ".rep";
        const QString published = service.out + "/" + name + ".rep";
        drop(root + "/" + name + ".part", service.in + "/" + name + ".txt", content);
        QElapsedTimer timer;
        timer.start();
        double firstLineMs = -1, lastLineMs = -1;
        while (timer.elapsed() < 600000) {
            if (firstLineMs < 0 && QFileInfo(working).size() > 0)
                firstLineMs = timer.nsecsElapsed() / 1e6;
            if (QFileInfo::exists(published)) {
                lastLineMs = timer.nsecsElapsed() / 1e6;
                break;
            }
            QThread::usleep(1000);
        }
        result.complete = result.complete && readAll(published).count('\n') == LongFileRecords;
        serviceRounds.append((lastLineMs - firstLineMs) / (LongFileRecords - 1));
        // Let the service close the port before the link takes it again.
        QThread::msleep(300);
    }
    result.linkMs = median(linkRounds);
    result.recordMs = median(serviceRounds);
    return result;
}

struct Idle
{
    double cpuPercent = -1;
    long residentKb = -1;
    int framesWhileIdle = -1;
};

// A service that has done nothing since its start: its CPU over `seconds` (none when
// 0), then its resident memory, and the frames it sent meanwhile.
Idle idleRun(const QString& root, const Setup& setup, const QString& transcript, int seconds)
{
    Service service(root, setup);
    Idle idle;
    if (!service.started())
        return idle;
    QThread::msleep(1000);
    const qint64 offset = QFileInfo(transcript).size();
    if (seconds > 0) {
        const double before = BenchSupport::cpuSeconds(service.pid());
        QElapsedTimer timer;
        timer.start();
        QThread::sleep(seconds);
        idle.cpuPercent =
            (BenchSupport::cpuSeconds(service.pid()) - before) / (timer.nsecsElapsed() / 1e9) * 100;
    }
    idle.residentKb = BenchSupport::statusKb(service.pid(), "VmRSS");
    idle.framesWhileIdle = int(readAll(transcript).mid(offset).count(" rx "));
    return idle;
}

void row(const QString& measure, const QString& value, const char* target)
{
    std::printf("%-66s %12s  %s\n", qPrintable(measure), qPrintable(value), target);
}

QString ms(double value)
{
    return value < 0 ? QStringLiteral("-") : QString::number(value, 'f', 1) + " ms";
}

// The median of run times, none when a run failed (-1).
double medianOf(const QList<double>& seconds)
{
    return seconds.isEmpty() || *std::min_element(seconds.begin(), seconds.end()) <= 0
               ? -1
               : median(seconds);
}

QString megabytes(long kb)
{
    return kb < 0 ? QStringLiteral("-") : QString::number(kb / 1024.0, 'f', 1) + " MB";
}

QString perSecond(double seconds, int count = Receipts)
{
    return seconds <= 0 ? QStringLiteral("-") : QString::number(count / seconds, 'f', 1) + " /s";
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int idleSeconds = qEnvironmentVariableIsSet("TILLOR_BENCH_IDLE_SECONDS")
                          ? qEnvironmentVariableIntValue("TILLOR_BENCH_IDLE_SECONDS")
                          : 60;
    if (argc > 1)
        idleSeconds = QByteArray(argv[1]).toInt();
    if (qEnvironmentVariableIntValue("TILLOR_BENCH_RECEIPTS") > 0)
        Receipts = qEnvironmentVariableIntValue("TILLOR_BENCH_RECEIPTS");
    if (qEnvironmentVariableIntValue("TILLOR_BENCH_ROUNDS") > 0)
        Rounds = qEnvironmentVariableIntValue("TILLOR_BENCH_ROUNDS");
    const QByteArray only = qgetenv("TILLOR_BENCH_ONLY");
    const auto wanted = [&](char part) { return only.isEmpty() || only.contains(part); };
    QTemporaryDir root;
    int runs = 0;
    const auto folder = [&] { return root.filePath(QStringLiteral("run%1").arg(++runs)); };

    EmulatorProcess emulator;
    if (!emulator.start({QStringLiteral("--pace"), QString::number(BenchReceipt::Baud)})) {
        std::fprintf(stderr, "bench_service: the emulator did not start: %s\n",
                     emulator.errorOutput().constData());
        return 1;
    }
    const QString port = emulator.portPath();
    const QString transcript = emulator.transcriptPath();

    const Latency opened =
        wanted('a') ? latencyRun(folder(), transcript, Setup{port, false, 0}) : Latency();
    const Latency kept =
        wanted('a') ? latencyRun(folder(), transcript, Setup{port, true, 0}) : Latency();

    // In rounds, each eight-client run right after a run over the link, so that the ratio
    // of the two is taken on the machine as it is at that moment: a shared machine's speed
    // drifts over a run of minutes by more than the difference measured.
    QList<double> links;
    struct Throughput
    {
        QList<double> files, one, eight, ratio, steadyRatio, requestSeconds;
    } throughput[2];
    for (int round = 0; round < Rounds && wanted('b'); ++round) {
        for (int keep = 0; keep < 2; ++keep) {
            const Setup setup{port, keep != 0, 0};
            Throughput& t = throughput[keep];
            t.files.append(filesSeconds(folder(), setup));
            t.one.append(httpRun(folder(), setup, 1).seconds);
            const Run link = linkRun(port);
            const HttpRun eight = httpRun(folder(), setup, HttpClients);
            links.append(link.seconds);
            t.eight.append(eight.seconds);
            if (link.seconds > 0 && eight.seconds > 0) {
                t.ratio.append(link.seconds / eight.seconds);
                if (eight.steadySeconds > 0) // none with a single receipt
                    t.steadyRatio.append(link.steadySeconds / eight.steadySeconds);
            }
            t.requestSeconds.append(eight.requestSeconds);
        }
    }
    const LongFile longRun = wanted('c') ? longFile(folder(), port) : LongFile();
    const Idle idleOff =
        wanted('d') || wanted('e')
            ? idleRun(folder(), Setup{port, false, 0}, transcript, wanted('d') ? idleSeconds : 0)
            : Idle();
    const Idle idleOn =
        wanted('e') ? idleRun(folder(), Setup{port, false, freePort()}, transcript, 0) : Idle();
    emulator.stop();

    // The service's own time a receipt, beside the same receipts over the link, with a device
    // that answers at once: what is left is the service's (the receipt number read before
    // each opening, the journal, the answer and the request store), which the paced line's
    // scatter hides.
    QList<double> ownMs;
    EmulatorProcess unpaced;
    if (wanted('b') && unpaced.start({})) {
        for (int round = 0; round < Rounds; ++round) {
            const double link = linkRun(unpaced.portPath()).seconds;
            const HttpRun eight =
                httpRun(folder(), Setup{unpaced.portPath(), true, 0}, HttpClients);
            if (link > 0 && eight.seconds > 0)
                ownMs.append((eight.seconds - link) * 1000 / Receipts);
        }
        unpaced.stop();
    }

    std::printf("%-66s %12s  %s\n", "measure", "value", "target");
    const struct
    {
        const char* name;
        const Latency& latency;
        const char* target;
    } latencies[] = {{"port opened for the file", opened, "<= 210 ms"},
                     {"port kept open (AlwaysOpenPort)", kept, "<= 5 ms"}};
    for (const auto& l : latencies) {
        row(QStringLiteral("(a) rename to first frame, %1, median").arg(l.name),
            ms(median(l.latency.firstFrame)), l.target);
        row(QStringLiteral("(a) rename to first frame, %1, p95").arg(l.name),
            ms(percentile(l.latency.firstFrame, 0.95)), "");
        row(QStringLiteral("(a) rename to answer file, %1, median").arg(l.name),
            ms(median(l.latency.answer)), "");
        row(QStringLiteral("(a) rename to answer file, %1, p95").arg(l.name),
            ms(percentile(l.latency.answer, 0.95)), "");
    }
    row(QStringLiteral("(b) receipts back to back over one link (the floor)"),
        perSecond(medianOf(links)), "");
    for (int keep = 0; keep < 2; ++keep) {
        const Throughput& t = throughput[keep];
        const QString mode =
            keep ? QStringLiteral("port kept open") : QStringLiteral("port opened");
        row(QStringLiteral("(b) %1 command files at once, %2").arg(Receipts).arg(mode),
            perSecond(medianOf(t.files)), "");
        row(QStringLiteral("(b) HTTP, 1 client, %1").arg(mode), perSecond(medianOf(t.one)), "");
        row(QStringLiteral("(b) HTTP, %1 clients, %2").arg(HttpClients).arg(mode),
            perSecond(medianOf(t.eight)), "");
        row(QStringLiteral("(b) HTTP, %1 clients, %2, of the link just before")
                .arg(HttpClients)
                .arg(mode),
            t.ratio.isEmpty() ? QStringLiteral("-") : QString::number(median(t.ratio), 'f', 2),
            "");
        row(QStringLiteral("(b) HTTP, %1 clients, %2, of the link just before, steady")
                .arg(HttpClients)
                .arg(mode),
            t.steadyRatio.isEmpty() ? QStringLiteral("-")
                                    : QString::number(median(t.steadyRatio), 'f', 2),
            ">= 0.80");
        row(QStringLiteral("(b) HTTP, %1 clients, %2, request median").arg(HttpClients).arg(mode),
            ms(median(t.requestSeconds) * 1000), "");
    }
    row(QStringLiteral("(b) HTTP, %1 clients, service's own time a receipt, device unpaced")
            .arg(HttpClients),
        ownMs.isEmpty() ? QStringLiteral("-") : ms(median(ownMs)), "");
    row(QStringLiteral("(c) link exchange alone, per command (median)"), ms(longRun.linkMs), "");
    row(QStringLiteral("(c) %1-record file, per record (median)").arg(LongFileRecords),
        ms(longRun.recordMs), "");
    row(QStringLiteral("(c) overhead per record"),
        longRun.linkMs > 0 && longRun.recordMs > 0
            ? QString::number((longRun.recordMs / longRun.linkMs - 1) * 100, 'f', 1) + " %"
            : QStringLiteral("-"),
        "");
    row(QStringLiteral("(d) idle CPU over %1 s, of one core, HTTP off").arg(idleSeconds),
        idleOff.cpuPercent < 0 ? QStringLiteral("-")
                               : QString::number(idleOff.cpuPercent, 'f', 3) + " %",
        "<= 0.02 %");
    row(QStringLiteral("(d) frames sent while idle"), QString::number(idleOff.framesWhileIdle), "");
    row(QStringLiteral("(e) resident memory, idle, HTTP off"), megabytes(idleOff.residentKb),
        "<= 22 MB");
    row(QStringLiteral("(e) resident memory, idle, HTTP on"), megabytes(idleOn.residentKb), "");
    if (!longRun.complete)
        std::printf("(the long file was not answered completely)\n");
    std::printf("(%d one-line files each way; %d receipts of %d items a case, medians of %d rounds;"
                " %d baud)\n",
                LatencyFiles, Receipts, BenchReceipt::ItemsPerReceipt, Rounds, BenchReceipt::Baud);
    return 0;
}
