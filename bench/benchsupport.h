#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <unistd.h>

// Small helpers the benchmark programs share: order statistics and what /proc tells of
// another process.
namespace BenchSupport {

// The value at `share` (0..1) of the sorted values, nearest rank; 0 for none.
inline double percentile(QList<double> values, double share)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype at =
        std::min<qsizetype>(values.size() - 1, qsizetype(share * double(values.size() - 1) + 0.5));
    return values.at(at);
}

inline double median(const QList<double>& values)
{
    return percentile(values, 0.5);
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// User plus system CPU seconds of a process.
inline double cpuSeconds(qint64 pid)
{
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) /
           double(sysconf(_SC_CLK_TCK));
}

// A "Vm...:" figure of /proc/PID/status in kB (VmRSS now, VmHWM the peak); -1 if none.
inline long statusKb(qint64 pid, const QByteArray& key)
{
    for (const QByteArray& line : readAll(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace BenchSupport
