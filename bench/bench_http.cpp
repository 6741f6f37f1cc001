// Receipts through the HTTP interface, through command files and over the link alone, on
// the same emulator paced at 115200 baud: 100 receipts of 10 items each. HTTP sends them
// one after the other from one client, each waiting for its answer, as a point of sale
// does; the files are dropped at once and run by the same output thread. Prints receipts
// per second of each and what a request costs beyond the device: each request's time
// minus the median time of the same receipt over the link alone (median and 95th
// percentile; this holds the service's own work on a run as well as the HTTP layer's). The run
// journal and the request store are on, as in the service. Then where a run's time beyond
// the receipt's own exchanges goes, each part timed alone: the identification before every
// file and the receipt-number read over the same link, the run journal's writes for such a
// receipt, the request store's records of a request, and an HTTP exchange without a run.
#include "bench/benchreceipt.h"
#include "device/wserial.h"
#include "protocol/devicecommand.h"
#include "http/httpinterface.h"
#include "service/outputthread.h"
#include "journal/requeststore.h"
#include "journal/runjournal.h"
#include "settings/appsettings.h"
#include "settings/settingssource.h"
#include "support/emulatorprocess.h"
#include "support/linkhost.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Receipts = 100;
using BenchReceipt::Baud;
using BenchReceipt::BaudIndex115200;
using BenchReceipt::ItemsPerReceipt;
using BenchReceipt::receipt;

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5));
    return values.at(at);
}

bool startEmulator(EmulatorProcess& emulator)
{
    emulator.setTranscript(false);
    if (emulator.start({QStringLiteral("--pace"), QString::number(Baud)}))
        return true;
    std::fprintf(stderr, "bench_http: the emulator did not start: %s\n",
                 emulator.errorOutput().constData());
    return false;
}

// Seconds of each receipt's exchanges straight over the link.
std::vector<double> linkAlone()
{
    EmulatorProcess emulator;
    if (!startEmulator(emulator))
        return {};
    AppSettings::instance().PortName = emulator.portPath();
    LinkHost host;
    if (!host.openDeviceLink())
        return {};
    std::vector<double> times;
    for (int r = 0; r < Receipts; ++r) {
        QElapsedTimer timer;
        timer.start();
        BenchReceipt::runOverLink(host.link, r);
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    host.link.close();
    return times;
}

double median(std::vector<double> values)
{
    return percentile(std::move(values), 0.5);
}

// Milliseconds of `work`, median of `times` runs.
template <typename F> double medianMs(int times, F work)
{
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        work(i);
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

struct Parts
{
    double identification = 0, receiptNumber = 0, journal = 0, store = 0, httpExchange = 0;
};

// The exchanges a run adds before and after the receipt's own, over the link alone.
void linkParts(Parts* parts)
{
    EmulatorProcess emulator;
    if (!startEmulator(emulator))
        return;
    AppSettings::instance().PortName = emulator.portPath();
    LinkHost host;
    const AppSettings& settings = AppSettings::instance();
    if (!host.link.open(settings.PortName, Serial::baudForIndex(settings.BaudIndex)))
        return;
    parts->identification = medianMs(Receipts, [&](int) {
        host.link.execute(DeviceCommand::Identity);
        host.link.execute(DeviceCommand::VatNumber);
        host.link.execute(DeviceCommand::DeviceParameters);
    });
    parts->receiptNumber =
        medianMs(Receipts, [&](int) { host.link.execute(DeviceCommand::ReceiptRecord); });
    host.link.close();
}

// The run journal's writes for one receipt of the benchmark, and the request store's
// records and the command file of one request, on files of their own.
void recordParts(const QString& folder, Parts* parts)
{
    QDir().mkpath(folder);
    const QString command = folder + QStringLiteral("/r.txt");
    QFile file(command);
    if (!file.open(QIODevice::WriteOnly) || file.write(receipt(0)) < 0)
        return;
    file.close();
    {
        RunJournal journal(folder + QStringLiteral("/journal.sqlite"));
        const FileIdentity identity = FileIdentity::of(command);
        parts->journal = medianMs(Receipts, [&](int r) {
            journal.unfinished(identity);
            journal.begin(identity, folder + QStringLiteral("/r.ans"));
            journal.receiptOpening(r);
            for (int i = 0; i <= ItemsPerReceipt; ++i)
                journal.line(0, "S,1,______,_,__;Item;1.00;1;;;1;;;", "S,1,______,1,Ok;");
            journal.receiptClosing();
            journal.receiptClosed();
            journal.answerPublished();
            journal.disposed();
        });
    }
    RequestStore store(folder + QStringLiteral("/store.sqlite"));
    parts->store = medianMs(Receipts, [&](int r) {
        const qint64 id = store.add(QStringLiteral("key-%1").arg(r), "digest", false);
        QSaveFile spool(folder + QStringLiteral("/%1.txt").arg(id)); // the request's file
        if (spool.open(QIODevice::WriteOnly) && spool.write(receipt(r)) > 0)
            spool.commit();
        store.setRunning(id);
        store.setDone(id, 0, receipt(r), QList<int>(ItemsPerReceipt + 1, 0));
    });
}

struct Service
{
    EmulatorProcess emulator;
    LinkHost host;
    SettingsSource source;
    std::unique_ptr<OutputThread> thread;
    bool ok = false;

    explicit Service(const QString& folder)
    {
        if (!startEmulator(emulator))
            return;
        AppSettings& s = AppSettings::instance();
        s.PortName = emulator.portPath();
        s.ExecFileName = folder + QStringLiteral("/in");
        s.DataFolder = folder + QStringLiteral("/data");
        QDir().mkpath(s.ExecFileName);
        QDir().mkpath(s.DataFolder);
        source.publish(s);
        thread = std::make_unique<OutputThread>(host, source);
        ok = host.openDeviceLink();
    }
    ~Service()
    {
        if (thread) {
            thread->requestStop();
            thread->wait();
        }
        host.closeDeviceLink();
    }
    void start()
    {
        thread->setPaused(false);
        thread->start();
    }
};

double throughFiles(const QString& folder)
{
    Service service(folder);
    if (!service.ok)
        return 0;
    const QString in = AppSettings::instance().ExecFileName;
    for (int r = 0; r < Receipts; ++r) {
        QFile file(in + QStringLiteral("/r%1.txt").arg(r, 3, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(receipt(r)) < 0)
            return 0;
    }
    QElapsedTimer timer;
    timer.start();
    service.start();
    while (!QDir(in).entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty())
        QThread::msleep(2);
    return timer.nsecsElapsed() / 1e9;
}

double throughHttp(const QString& folder, std::vector<double>* times, Parts* parts)
{
    Service service(folder);
    if (!service.ok)
        return 0;
    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    AppSettings::instance().HttpListen = QStringLiteral("127.0.0.1:%1").arg(port);
    service.source.publish(AppSettings::instance());
    HttpInterface http(*service.thread, service.source);
    QString error;
    if (!http.start(&error)) {
        std::fprintf(stderr, "bench_http: %s\n", qPrintable(error));
        return 0;
    }
    service.start();
    QNetworkAccessManager manager;
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/v1/command-files").arg(port));
    QElapsedTimer total;
    total.start();
    for (int r = 0; r < Receipts; ++r) {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        request.setRawHeader("Idempotency-Key", "bench-" + QByteArray::number(r));
        QElapsedTimer timer;
        timer.start();
        QNetworkReply* reply = manager.post(request, receipt(r));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        if (status != 200) {
            std::fprintf(stderr, "bench_http: request %d answered %d\n", r, status);
            return 0;
        }
        times->push_back(timer.nsecsElapsed() / 1e9);
    }
    const double seconds = total.nsecsElapsed() / 1e9;
    // The same client and server with no run behind the answer.
    QNetworkRequest status(QUrl(QStringLiteral("http://127.0.0.1:%1/v1/status").arg(port)));
    parts->httpExchange = medianMs(Receipts, [&](int) {
        QNetworkReply* reply = manager.get(status);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->deleteLater();
    });
    service.thread->requestStop();
    service.thread->wait();
    return seconds;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    AppSettings& s = AppSettings::instance();
    s.BaudIndex = BaudIndex115200;
    s.ExecFileNameParam = false;
    s.AnswFileName = root.path() + QStringLiteral("/answers");
    QDir().mkpath(s.AnswFileName);
    s.AnswFileOpts = 2;
    s.ProcPaperErr = 1;
    s.AlwaysOpenPort = true;
    s.ScanTime = 10;
    s.OperName = QStringLiteral("1");
    s.OperPass = QStringLiteral("0000");
    s.JournalDays = 30;
    s.HttpKeyDays = 30;
    s.HttpMaxBodySize = 1024 * 1024;

    const std::vector<double> link = linkAlone();
    double linkSeconds = 0;
    for (double t : link)
        linkSeconds += t;
    const double files = throughFiles(root.path() + QStringLiteral("/files"));
    std::vector<double> requests;
    Parts parts;
    const double http = throughHttp(root.path() + QStringLiteral("/http"), &requests, &parts);
    linkParts(&parts);
    recordParts(root.path() + QStringLiteral("/records"), &parts);

    const auto rate = [](double seconds) { return seconds > 0 ? Receipts / seconds : 0.0; };
    std::printf("%-36s %10s %12s\n", "case", "seconds", "receipts/s");
    std::printf("%-36s %10.2f %12.1f\n", "link alone, same exchanges", linkSeconds,
                rate(linkSeconds));
    std::printf("%-36s %10.2f %12.1f\n", "100 command files, one scan", files, rate(files));
    std::printf("%-36s %10.2f %12.1f", "100 HTTP requests, one client", http, rate(http));
    if (http > 0 && linkSeconds > 0 && files > 0)
        std::printf("   %+.1f%% against the link, %+.1f%% against the files",
                    (rate(http) / rate(linkSeconds) - 1) * 100,
                    (rate(http) / rate(files) - 1) * 100);
    std::printf("\n");
    const double linkMedian = percentile(link, 0.5);
    std::vector<double> added;
    for (double t : requests)
        added.push_back(t - linkMedian);
    std::printf("a request's time beyond the same receipt over the link alone (the service's run "
                "and HTTP): median %.1f ms, 95th percentile %.1f ms\n",
                percentile(added, 0.5) * 1000, percentile(added, 0.95) * 1000);
    std::printf("(%d items a receipt, %d baud; target: HTTP within 5%% of the link alone)\n",
                ItemsPerReceipt, Baud);
    std::printf("\nwhere a run's time goes beyond the receipt's exchanges (ms a receipt, median of "
                "each part alone)\n");
    std::printf("  files and HTTP:  identification (90, 99, 128) %.1f, receipt-number read (119) "
                "%.1f, run journal %.1f\n",
                parts.identification, parts.receiptNumber, parts.journal);
    std::printf("  HTTP only:       request store and its file %.1f, HTTP exchange without a run "
                "%.1f\n",
                parts.store, parts.httpExchange);
    return 0;
}
