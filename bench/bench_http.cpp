// Receipts through the HTTP interface, through command files and over the link alone, on
// the same emulator paced at 115200 baud: 100 receipts of 10 items each. HTTP sends them
// one after the other from one client, each waiting for its answer, as a point of sale
// does; the files are dropped at once and run by the same output thread. Prints receipts
// per second of each and what a request costs beyond the device: each request's time
// minus the median time of the same receipt over the link alone (median and 95th
// percentile; this holds the service's own work on a run as well as the HTTP layer's). The run
// journal and the request store are on, as in the service.
#include "device/wserial.h"
#include "service/httpinterface.h"
#include "service/outputthread.h"
#include "settings/appsettings.h"
#include "support/emulatorprocess.h"
#include "support/linkhost.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Receipts = 100;
constexpr int ItemsPerReceipt = 10;
constexpr int Baud = 115200;
constexpr int BaudIndex115200 = 9;

QByteArray receipt(int number)
{
    QByteArray lines;
    for (int i = 1; i <= ItemsPerReceipt; ++i) {
        lines += "S," + QByteArray::number(i) + ",______,_,__;Item " + QByteArray::number(number) +
                 "-" + QByteArray::number(i) + ";1.00;1;;;1;;;\n";
    }
    lines += "T," + QByteArray::number(ItemsPerReceipt + 1) + ",______,_,__;0;10.00;;\n";
    return lines;
}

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
        host.link.execute(0x30, "1,0000,00001");
        for (int i = 1; i <= ItemsPerReceipt; ++i)
            host.link.execute(0x34, "Item " + QByteArray::number(r) + "-" + QByteArray::number(i) +
                                        "\t\xC0"
                                        "1.00*1");
        host.link.execute(0x35, "\tP10.00");
        host.link.execute(0x38);
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    host.link.close();
    return times;
}

struct Service
{
    EmulatorProcess emulator;
    LinkHost host;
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
        thread = std::make_unique<OutputThread>(host);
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

double throughHttp(const QString& folder, std::vector<double>* times)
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
    HttpInterface http(*service.thread);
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
    const double http = throughHttp(root.path() + QStringLiteral("/http"), &requests);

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
    return 0;
}
