#include "service/servicemetrics.h"

#include "protocol/statusbits.h"

#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>
#include <QUrl>

namespace {

enum class Kind { Counter, Gauge, Histogram };

struct Family
{
    const char* name;
    Kind kind;
    bool labelled; // without labels a figure has a value from the start: 0 until known
    const char* help;
};

// In the order of the exposition.
constexpr Family families[] = {
    {"tillor_runs_total", Kind::Counter, true,
     "Runs of command files and HTTP requests by result code."},
    {"tillor_receipts_total", Kind::Counter, true,
     "Fiscal receipts closed, voided, or whose closing failed."},
    {"tillor_records_sent_total", Kind::Counter, false,
     "Command records sent to the device and answered."},
    {"tillor_exchanges_total", Kind::Counter, true, "Exchanges with the device by result code."},
    {"tillor_exchange_duration_seconds", Kind::Histogram, false,
     "Duration of one exchange with the device."},
    {"tillor_retries_total", Kind::Counter, false,
     "Frames sent again because the device's answer was missing or bad."},
    {"tillor_syn_waits_total", Kind::Counter, false,
     "Exchanges in which the device asked to wait (SYN)."},
    {"tillor_journal_recoveries_total", Kind::Counter, true,
     "Interrupted runs the run journal found, by what became of them."},
    {"tillor_http_requests_total", Kind::Counter, true,
     "HTTP requests by method, route and status."},
    {"tillor_device_up", Kind::Gauge, false,
     "1 when the last exchange reached the device, 0 when it did not or its port failed to open."},
    {"tillor_paper_out", Kind::Gauge, false,
     "1 when the device's last status said it is out of paper, or it waits for paper."},
    {"tillor_paper_low", Kind::Gauge, false,
     "1 when the device's last status said its paper is running out."},
    {"tillor_receipt_open", Kind::Gauge, true,
     "Receipts open on the device by its last status, by kind."},
    {"tillor_queue_depth", Kind::Gauge, true,
     "Command files found and waiting, and HTTP runs queued."},
    {"tillor_last_z_report_timestamp_seconds", Kind::Gauge, false,
     "Time of the last Z report this service ran (0: none)."},
};

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Counter:
        return "counter";
    case Kind::Gauge:
        return "gauge";
    case Kind::Histogram:
        return "histogram";
    }
    return "untyped";
}

QString escaped(const QString& value)
{
    QString text = value;
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

QString label(const char* name, const QString& value)
{
    return QLatin1String(name) + QLatin1String("=\"") + escaped(value) + QLatin1Char('"');
}

QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 15);
}

} // namespace

ServiceMetrics::ServiceMetrics(const QString& zReportFile) : m_zReportFile(zReportFile)
{
    QFile file(m_zReportFile);
    if (m_zReportFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return; // no Z report kept yet
    const QDateTime time =
        QDateTime::fromString(QString::fromLatin1(file.read(64)).trimmed(), Qt::ISODate);
    if (time.isValid())
        set("tillor_last_z_report_timestamp_seconds", QString(), double(time.toSecsSinceEpoch()));
}

QString ServiceMetrics::zReportFile(const QString& dataFolder, const QString& instanceArg)
{
    if (dataFolder.isEmpty())
        return QString();
    // Instances share the data folder. An instance argument may hold any character:
    // percent-encoded, it stays within one file name.
    const QString suffix =
        instanceArg.isEmpty()
            ? QString()
            : QLatin1Char('-') + QString::fromLatin1(QUrl::toPercentEncoding(instanceArg));
    return dataFolder + QStringLiteral("/last-z-report") + suffix + QStringLiteral(".txt");
}

void ServiceMetrics::add(const char* family, const QString& labels, double by)
{
    QMutexLocker lock(&m_lock);
    m_values[family][labels] += by;
}

void ServiceMetrics::set(const char* family, const QString& labels, double value)
{
    QMutexLocker lock(&m_lock);
    m_values[family][labels] = value;
}

void ServiceMetrics::countRun(int result)
{
    add("tillor_runs_total", label("result", QString::number(result)), 1);
}

void ServiceMetrics::countReceipt(ReceiptOutcome outcome)
{
    const char* name = outcome == ReceiptOutcome::Closed   ? "closed"
                       : outcome == ReceiptOutcome::Voided ? "voided"
                                                           : "failed";
    add("tillor_receipts_total", label("result", QLatin1String(name)), 1);
}

void ServiceMetrics::countRecord()
{
    add("tillor_records_sent_total", QString(), 1);
}

void ServiceMetrics::countExchange(int result, double seconds, int retries, bool synWait)
{
    add("tillor_exchanges_total", label("result", QString::number(result)), 1);
    add("tillor_retries_total", QString(), retries > 0 ? retries : 0);
    add("tillor_syn_waits_total", QString(), synWait ? 1 : 0);
    QMutexLocker lock(&m_lock);
    for (size_t i = 0; i < DurationBuckets.size(); ++i) {
        if (seconds <= DurationBuckets[i])
            ++m_bucketCounts[i];
    }
    ++m_durationCount;
    m_durationSum += seconds;
}

void ServiceMetrics::countRecovery(const char* outcome)
{
    add("tillor_journal_recoveries_total", label("outcome", QLatin1String(outcome)), 1);
}

void ServiceMetrics::countHttpRequest(const QString& method, const QString& route, int status)
{
    add("tillor_http_requests_total",
        label("method", method) + QLatin1Char(',') + label("route", route) + QLatin1Char(',') +
            label("status", QString::number(status)),
        1);
}

void ServiceMetrics::setDeviceUp(bool up)
{
    set("tillor_device_up", QString(), up ? 1 : 0);
}

void ServiceMetrics::setDeviceStatus(const QByteArray& status)
{
    if (status.size() <= StatusBit::ReceiptByte)
        return;
    {
        QMutexLocker lock(&m_lock);
        m_paperOutSeen = StatusBit::isSet(status, StatusBit::OutOfPaper);
        showPaperOut();
    }
    set("tillor_paper_low", QString(), StatusBit::isSet(status, StatusBit::PaperLow) ? 1 : 0);
    set("tillor_receipt_open", label("kind", QStringLiteral("fiscal")),
        StatusBit::isSet(status, StatusBit::FiscalReceiptOpen) ? 1 : 0);
    set("tillor_receipt_open", label("kind", QStringLiteral("nonfiscal")),
        StatusBit::isSet(status, StatusBit::NonFiscalReceiptOpen) ? 1 : 0);
}

void ServiceMetrics::setPaperWait(bool waiting)
{
    QMutexLocker lock(&m_lock);
    m_paperWait = waiting;
    showPaperOut();
}

void ServiceMetrics::showPaperOut()
{
    m_values["tillor_paper_out"][QString()] = m_paperOutSeen || m_paperWait ? 1 : 0;
}

void ServiceMetrics::setQueueDepth(const char* queue, int depth)
{
    set("tillor_queue_depth", label("queue", QLatin1String(queue)), depth);
}

bool ServiceMetrics::setLastZReport(const QDateTime& time, QString* error)
{
    set("tillor_last_z_report_timestamp_seconds", QString(), double(time.toSecsSinceEpoch()));
    if (m_zReportFile.isEmpty())
        return true;
    // Replaced whole, so that a crash while it is written leaves the earlier time.
    QSaveFile file(m_zReportFile);
    const QByteArray text = time.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    if (error)
        *error = m_zReportFile + QStringLiteral(": ") + file.errorString();
    return false;
}

QByteArray ServiceMetrics::text() const
{
    QMutexLocker lock(&m_lock);
    QByteArray out;
    for (const Family& family : families) {
        out += "# HELP " + QByteArray(family.name) + ' ' + family.help + '\n';
        out += "# TYPE " + QByteArray(family.name) + ' ' + kindName(family.kind) + '\n';
        if (family.kind == Kind::Histogram) {
            const QByteArray name(family.name);
            for (size_t i = 0; i < DurationBuckets.size(); ++i)
                out += name + "_bucket{le=\"" + number(DurationBuckets[i]) + "\"} " +
                       QByteArray::number(m_bucketCounts[i]) + '\n';
            out += name + "_bucket{le=\"+Inf\"} " + QByteArray::number(m_durationCount) + '\n';
            out += name + "_sum " + number(m_durationSum) + '\n';
            out += name + "_count " + QByteArray::number(m_durationCount) + '\n';
            continue;
        }
        const QMap<QString, double> values = m_values.value(family.name);
        if (values.isEmpty() && !family.labelled)
            out += QByteArray(family.name) + " 0\n";
        for (auto it = values.begin(); it != values.end(); ++it) {
            out += family.name;
            if (!it.key().isEmpty())
                out += '{' + it.key().toUtf8() + '}';
            out += ' ' + number(it.value()) + '\n';
        }
    }
    return out;
}
