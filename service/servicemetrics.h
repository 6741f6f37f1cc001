#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QMutex>
#include <QString>
#include <array>

// The service's figures for a fleet's monitoring, in Prometheus' text format: runs,
// receipts, records and exchanges by their result, the exchanges' duration, retries and
// SYN waits, the device's state (up, paper, receipt open), the queues, the last Z report,
// the run journal's recoveries and the HTTP requests. The output thread and the HTTP
// interface update it; GET /metrics reads it.
//
// Safe from any thread.
class ServiceMetrics
{
public:
    // `zReportFile` keeps the last Z report's time, so that it outlives a restart: read
    // here, written at each Z report. Without one the time starts at 0.
    explicit ServiceMetrics(const QString& zReportFile = QString());
    // The file of an instance's last Z report time in a data folder (empty without one).
    static QString zReportFile(const QString& dataFolder, const QString& instanceArg);

    // The upper bounds of the exchange-duration histogram, in seconds.
    static constexpr std::array<double, 12> DurationBuckets = {0.01, 0.025, 0.05, 0.1, 0.25, 0.5,
                                                               1,    2.5,   5,    10,  30,   60};

    // A file's or HTTP request's run ended with `result` (its result code).
    void countRun(int result);
    // A receipt was closed or voided, or its closing failed.
    enum class ReceiptOutcome { Closed, Voided, Failed };
    void countReceipt(ReceiptOutcome outcome);
    // One command record was sent and answered.
    void countRecord();
    // One exchange with the device: its result, how long it took, how many times the
    // frame was sent again and whether the device made it wait with SYN.
    void countExchange(int result, double seconds, int retries, bool synWait);
    // What became of a run the journal found interrupted ("completed", "run_again",
    // "left_for_later", "disposed").
    void countRecovery(const char* outcome);
    // One HTTP request: its method, route ("unmatched" for none) and status.
    void countHttpRequest(const QString& method, const QString& route, int status);

    void setDeviceUp(bool up);
    // The paper and receipt state of a device status (S0..S5); ignored when too short.
    void setDeviceStatus(const QByteArray& status);
    // The device holds a command until paper is loaded (true), or no longer does. Paper
    // counts as out meanwhile, whichever of its paper bits the device stopped for.
    void setPaperWait(bool waiting);
    // Command files found and waiting ("files"), or HTTP runs queued ("http").
    void setQueueDepth(const char* queue, int depth);
    // A Z report ran at `time`; false, with the file and the reason in *error, when the
    // time could not be kept in the file.
    bool setLastZReport(const QDateTime& time, QString* error = nullptr);

    // The whole exposition.
    QByteArray text() const;

private:
    void add(const char* family, const QString& labels, double by);
    void set(const char* family, const QString& labels, double value);
    void showPaperOut(); // with m_lock held

    const QString m_zReportFile;

    mutable QMutex m_lock;
    // Family name -> label set ("" or `a="b",c="d"`) -> value.
    QMap<QByteArray, QMap<QString, double>> m_values;
    std::array<quint64, DurationBuckets.size()> m_bucketCounts{};
    quint64 m_durationCount = 0;
    double m_durationSum = 0;
    bool m_paperOutSeen = false; // the out-of-paper bit of the last status
    bool m_paperWait = false;
};
