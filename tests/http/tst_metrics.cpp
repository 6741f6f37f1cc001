// test-labels: slow
#include "service/servicemetrics.h"
#include "support/exposition.h"
#include "tst_httpinterface/httpfixture.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <utility>

namespace {

// Places a command file and waits until the service has disposed of it.
bool run(const Installation& inst, const QString& name, const QByteArray& content)
{
    inst.drop(name, content);
    return waitFor([&]() { return !QFile::exists(inst.in + QLatin1Char('/') + name); }, 20000);
}

// A service with a device of its own (which a test may change).
struct OwnDevice
{
    EmulatorProcess device;
    Installation inst;
    QProcess service;
    QVariantMap settings; // over those of every test

    bool start(const QByteArray& exitAfter = QByteArray())
    {
        if (device.process().state() != QProcess::Running && !device.start())
            return false;
        return inst.listenOn(service, device.portPath(), settings, exitAfter);
    }
    ~OwnDevice() { stop(service); }
};

} // namespace

class TestMetrics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void countersMoveAfterAReceipt();
    void deviceState_data();
    void deviceState();
    void deviceDown();
    void paperOutWhileWaiting();
    void paperWaitForAnyPaperBit_data();
    void paperWaitForAnyPaperBit();
    void paperOutWithoutWaiting();
    void faultsCounted_data();
    void faultsCounted();
    void recoveries_data();
    void recoveries();
    void zReportTime();
    void zReportFileOfEachInstance();
    void zReportTimeNotKept();
    void needsTheToken();
    void monitoringDocument();

private:
    // GET /metrics, checked by promtool.
    QByteArray metrics(const Installation& inst);
    QString promtool;
    EmulatorProcess emulator;
};

void TestMetrics::initTestCase()
{
    promtool = QStandardPaths::findExecutable(QStringLiteral("promtool"));
    QVERIFY2(emulator.start(), emulator.errorOutput().constData());
}

QByteArray TestMetrics::metrics(const Installation& inst)
{
    const Answer answer = request(inst.url(QStringLiteral("/metrics")), "GET");
    [&]() {
        QCOMPARE(answer.status, 200);
        QVERIFY2(answer.contentType.startsWith("text/plain; version=0.0.4"),
                 answer.contentType.constData());
        // The syntax is checked where promtool is installed.
        const PromtoolVerdict verdict = checkExposition(answer.body);
        QVERIFY2(!verdict.installed || verdict.passed,
                 (verdict.output + "\n" + answer.body).constData());
    }();
    return answer.body;
}

// A receipt through a command file and one through HTTP: the runs, receipts, records and
// exchanges count up, and so do the HTTP requests by route and status.
void TestMetrics::countersMoveAfterAReceipt()
{
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, emulator.portPath()));
    const QByteArray before = metrics(inst);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(sampleValue(before, "tillor_records_sent_total"), 0.0);
    QVERIFY(std::isnan(sampleValue(before, "tillor_runs_total{result=\"0\"}")));

    QVERIFY(run(inst, QStringLiteral("sale.txt"), ThreeSales));
    const Answer posted =
        request(inst.url(QStringLiteral("/v1/command-files")), "POST", sale("Bread"), PlainText);
    QCOMPARE(posted.status, 200);
    request(inst.url(QStringLiteral("/no-such-route")), "GET");
    const QByteArray after = metrics(inst);
    stop(service);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(sampleValue(after, "tillor_runs_total{result=\"0\"}"), 2.0);
    QCOMPARE(sampleValue(after, "tillor_receipts_total{result=\"closed\"}"), 2.0);
    QCOMPARE(sampleValue(after, "tillor_records_sent_total"), 6.0);
    const double exchanges = sampleValue(after, "tillor_exchanges_total{result=\"0\"}");
    QVERIFY2(exchanges >= 6, after.constData());
    QCOMPARE(sampleValue(after, "tillor_exchange_duration_seconds_count"), exchanges);
    QCOMPARE(sampleValue(after, "tillor_exchange_duration_seconds_bucket{le=\"+Inf\"}"), exchanges);
    QVERIFY(sampleValue(after, "tillor_exchange_duration_seconds_sum") > 0);
    QCOMPARE(sampleValue(after, "tillor_device_up"), 1.0);
    QCOMPARE(sampleValue(after,
                         "tillor_http_requests_total{method=\"POST\",route=\"/v1/command-files\","
                         "status=\"200\"}"),
             1.0);
    QCOMPARE(sampleValue(after, "tillor_http_requests_total{method=\"GET\",route=\"/metrics\","
                                "status=\"200\"}"),
             1.0);
    QCOMPARE(sampleValue(after, "tillor_http_requests_total{method=\"GET\",route=\"unmatched\","
                                "status=\"404\"}"),
             1.0);
}

void TestMetrics::deviceState_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QByteArray>("series");
    QTest::newRow("paper low") << QByteArray("paper low") << QByteArray("tillor_paper_low");
    QTest::newRow("receipt left open")
        << QByteArray("receipt fiscal") << QByteArray("tillor_receipt_open{kind=\"fiscal\"}");
    QTest::newRow("non-fiscal receipt left open")
        << QByteArray("receipt nonfiscal") << QByteArray("tillor_receipt_open{kind=\"nonfiscal\"}");
}

// What the device's status says after a file's exchanges.
void TestMetrics::deviceState()
{
    QFETCH(QByteArray, control);
    QFETCH(QByteArray, series);
    OwnDevice own;
    QVERIFY2(own.start(), own.device.errorOutput().constData());
    QVERIFY(run(own.inst, QStringLiteral("first.txt"), "90,1,______,_,__;\n"));
    QCOMPARE(sampleValue(metrics(own.inst), series), 0.0);
    own.device.control(control);
    QVERIFY(run(own.inst, QStringLiteral("second.txt"), "90,1,______,_,__;\n"));
    const QByteArray text = metrics(own.inst);
    QVERIFY2(sampleValue(text, series) == 1.0, text.constData());
}

// A port that does not open: the device is down, the run answered with 227.
void TestMetrics::deviceDown()
{
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, inst.root.filePath(QStringLiteral("no-such-port"))));
    QVERIFY(run(inst, QStringLiteral("sale.txt"), ThreeSales));
    const QByteArray text = metrics(inst);
    stop(service);
    QCOMPARE(sampleValue(text, "tillor_device_up"), 0.0);
    QCOMPARE(sampleValue(text, "tillor_runs_total{result=\"227\"}"), 1.0);
}

// The device holds a sale until paper is loaded: meanwhile the figures say it is out.
void TestMetrics::paperOutWhileWaiting()
{
    OwnDevice own;
    QVERIFY2(own.start(), own.device.errorOutput().constData());
    own.device.control("paper out");
    own.inst.drop(QStringLiteral("sale.txt"), ThreeSales);
    QVERIFY(waitFor([&]() { return sampleValue(metrics(own.inst), "tillor_paper_out") == 1.0; },
                    20000));
    own.device.control("paper in");
    QVERIFY(waitFor([&]() { return !QFile::exists(own.inst.in + QStringLiteral("/sale.txt")); },
                    20000));
    const QByteArray text = metrics(own.inst);
    QCOMPARE(sampleValue(text, "tillor_paper_out"), 0.0);
    QCOMPARE(sampleValue(text, "tillor_receipts_total{result=\"closed\"}"), 1.0);
}

void TestMetrics::paperWaitForAnyPaperBit_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("journal paper out") << QByteArray("A08084808080");
    QTest::newRow("paper running out") << QByteArray("A08082808080");
}

// A device may stop a sale for any of its paper bits, not only for the receipt roll being
// out: while the service waits for paper (and tells its service manager so), paper counts
// as out.
void TestMetrics::paperWaitForAnyPaperBit()
{
    QFETCH(QByteArray, status);
    OwnDevice own;
    QVERIFY2(own.start(), own.device.errorOutput().constData());
    bool ok = false;
    own.device.control("fault status:" + status + " cmd=52", &ok); // a sale's line
    QVERIFY(ok);
    own.inst.drop(QStringLiteral("sale.txt"), ThreeSales);
    QVERIFY(waitFor([&]() { return sampleValue(metrics(own.inst), "tillor_paper_out") == 1.0; },
                    20000));
}

// With paper handling off the sale's first line fails at once; the figures still show the
// paper out and count the exchange that found it.
void TestMetrics::paperOutWithoutWaiting()
{
    OwnDevice own;
    own.settings.insert(QStringLiteral("Other/ProcPaperErr"), 0);
    QVERIFY2(own.start(), own.device.errorOutput().constData());
    own.device.control("paper out");
    QVERIFY(run(own.inst, QStringLiteral("sale.txt"), ThreeSales));
    const QByteArray text = metrics(own.inst);
    QVERIFY2(sampleValue(text, "tillor_paper_out") == 1.0, text.constData());
    QVERIFY2(sampleValue(text, "tillor_exchanges_total{result=\"228\"}") >= 1.0, text.constData());
}

void TestMetrics::faultsCounted_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QByteArray>("series");
    QTest::newRow("lost answer") << QByteArray("lose cmd=90") << QByteArray("tillor_retries_total");
    QTest::newRow("device busy") << QByteArray("fault syn:300 cmd=90")
                                 << QByteArray("tillor_syn_waits_total");
}

// A lost answer is a retry, a busy device a SYN wait.
void TestMetrics::faultsCounted()
{
    QFETCH(QByteArray, fault);
    QFETCH(QByteArray, series);
    OwnDevice own;
    QVERIFY2(own.start(), own.device.errorOutput().constData());
    QVERIFY(run(own.inst, QStringLiteral("first.txt"), "90,1,______,_,__;\n"));
    const double before = sampleValue(metrics(own.inst), series);
    bool ok = false;
    own.device.control(fault, &ok);
    QVERIFY(ok);
    QVERIFY(run(own.inst, QStringLiteral("second.txt"), "90,1,______,_,__;\n"));
    const QByteArray text = metrics(own.inst);
    QVERIFY2(sampleValue(text, series) > before, text.constData());
}

void TestMetrics::recoveries_data()
{
    QTest::addColumn<QByteArray>("exitAfter");
    QTest::addColumn<QByteArray>("outcome");
    QTest::newRow("answered, not disposed of") << QByteArray("answer") << QByteArray("disposed");
    QTest::newRow("closed, not answered") << QByteArray("closing") << QByteArray("completed");
}

// A service killed in the middle of a receipt: the next start's recovery is counted.
void TestMetrics::recoveries()
{
    QFETCH(QByteArray, exitAfter);
    QFETCH(QByteArray, outcome);
    OwnDevice own;
    QVERIFY2(own.start(exitAfter), own.device.errorOutput().constData());
    own.inst.drop(QStringLiteral("sale.txt"), ThreeSales);
    QVERIFY(own.service.waitForFinished(20000));
    QVERIFY(own.start());
    QVERIFY(waitFor([&]() { return !QFile::exists(own.inst.in + QStringLiteral("/sale.txt")); },
                    20000));
    const QByteArray text = metrics(own.inst);
    QVERIFY2(sampleValue(text, "tillor_journal_recoveries_total{outcome=\"" + outcome + "\"}") ==
                 1.0,
             text.constData());
}

void TestMetrics::zReportTime()
{
    OwnDevice own;
    QVERIFY2(own.start(), own.device.errorOutput().constData());
    const Installation& inst = own.inst;
    QCOMPARE(sampleValue(metrics(inst), "tillor_last_z_report_timestamp_seconds"), 0.0);
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const Answer x = request(inst.url(QStringLiteral("/v1/reports/x")), "POST");
    QCOMPARE(x.status, 200);
    QCOMPARE(sampleValue(metrics(inst), "tillor_last_z_report_timestamp_seconds"), 0.0);
    const Answer z = request(inst.url(QStringLiteral("/v1/reports/z")), "POST");
    QVERIFY2(z.status == 200, z.body.constData());
    const double at = sampleValue(metrics(inst), "tillor_last_z_report_timestamp_seconds");
    QVERIFY2(at >= before && at <= QDateTime::currentSecsSinceEpoch(),
             qPrintable(QString::number(at)));

    // Kept across a restart: an alert on a missing Z report must not follow every restart.
    stop(own.service);
    QVERIFY(own.start());
    QCOMPARE(sampleValue(metrics(inst), "tillor_last_z_report_timestamp_seconds"), at);
}

// Instances share the data folder: each keeps its time in a file of its own there,
// whatever its argument holds.
void TestMetrics::zReportFileOfEachInstance()
{
    const QString folder = QStringLiteral("/data/Tillor");
    QSet<QString> files;
    for (const QString& instance :
         {QString(), QStringLiteral("2"), QStringLiteral("20"), QStringLiteral("../2"),
          QStringLiteral("a/b"), QStringLiteral("a%2Fb"), QStringLiteral("C:\\x")}) {
        const QString file = ServiceMetrics::zReportFile(folder, instance);
        QCOMPARE(QFileInfo(file).path(), folder);
        QVERIFY2(!QFileInfo(file).fileName().startsWith(QLatin1Char('.')), qPrintable(file));
        QVERIFY2(!files.contains(file), qPrintable(instance));
        files.insert(file);
    }
    QVERIFY(ServiceMetrics::zReportFile(QString(), QStringLiteral("2")).isEmpty());
}

// A time that cannot be written is still shown, and the caller hears where it failed.
void TestMetrics::zReportTimeNotKept()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("gone/last-z-report.txt"));
    ServiceMetrics figures(file);
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1798700000);
    QString error;
    QVERIFY(!figures.setLastZReport(at, &error));
    QVERIFY2(error.contains(file), qPrintable(error));
    QCOMPARE(sampleValue(figures.text(), "tillor_last_z_report_timestamp_seconds"),
             double(at.toSecsSinceEpoch()));
}

// The figures tell what a shop sells: with a token set, they are its.
void TestMetrics::needsTheToken()
{
    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, emulator.portPath()));
    const Answer refused =
        request(inst.url(QStringLiteral("/metrics")), "GET", QByteArray(), Headers(), false);
    stop(service);
    QCOMPARE(refused.status, 401);
}

// The block of docs/monitoring.md after its marker comment.
static QByteArray documentBlock(const QByteArray& document, const QByteArray& marker)
{
    const int at = document.indexOf("<!-- " + marker + " -->");
    const int start = document.indexOf('\n', document.indexOf("```", at)) + 1;
    const int end = document.indexOf("\n```", start);
    return at < 0 || start <= 0 || end < 0 ? QByteArray() : document.mid(start, end - start + 1);
}

// The scrape configuration and the alert rules pass promtool, the dashboard is JSON, and
// every figure they name is one the service exposes.
void TestMetrics::monitoringDocument()
{
    const QByteArray document = readAll(QStringLiteral(TILLOR_SOURCE_DIR "/docs/monitoring.md"));
    const QByteArray config = documentBlock(document, "prometheus-config");
    const QByteArray rules = documentBlock(document, "prometheus-rules");
    const QByteArray dashboard = documentBlock(document, "grafana-dashboard");
    QVERIFY(!config.isEmpty() && !rules.isEmpty() && !dashboard.isEmpty());

    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(dashboard, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QVERIFY(!json.object().value(QLatin1String("panels")).toArray().isEmpty());

    Installation inst;
    QProcess service;
    QVERIFY(inst.listenOn(service, emulator.portPath()));
    const QByteArray exposed = metrics(inst);
    stop(service);
    const QRegularExpression name(QStringLiteral("\\btillor_[a-z_]+"));
    for (const QByteArray& block : {config, rules, dashboard}) {
        for (const QRegularExpressionMatch& m : name.globalMatch(QString::fromUtf8(block))) {
            QString family = m.captured();
            family.remove(QRegularExpression(QStringLiteral("_(bucket|sum|count)$")));
            QVERIFY2(exposed.contains("# TYPE " + family.toUtf8() + ' '), qPrintable(family));
        }
    }

    if (promtool.isEmpty())
        QSKIP("promtool is not installed: the configuration and the rules are not checked");
    QTemporaryDir folder;
    QFile(folder.filePath(QStringLiteral("tillor.token"))).open(QIODevice::WriteOnly);
    for (const auto& [file, text] :
         {std::pair{"prometheus.yml", config}, std::pair{"tillor-alerts.yml", rules}}) {
        QFile out(folder.filePath(QLatin1String(file)));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(promtool, {QStringLiteral("check"), QStringLiteral("config"),
                           folder.filePath(QStringLiteral("prometheus.yml"))});
    QVERIFY(check.waitForFinished(30000));
    QVERIFY2(check.exitCode() == 0, check.readAll().constData());
}

QTEST_GUILESS_MAIN(TestMetrics)
#include "tst_metrics.moc"
