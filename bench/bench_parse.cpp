// Parsing speed and memory of large command files: mixed commands; empty lines (which
// give no record, so whatever they cost is the parser's own overhead); and the
// shortest lines that give a record, the most records a megabyte can hold.
//
// Each file runs in a child process of its own, so that the peak resident memory it
// reports (VmHWM) belongs to that parse alone; the memory is also given per MiB of input.
#include "codecs/textencoding.h"
#include "commandfile/commandfileparser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <iterator>

namespace {

// One receipt's worth of lines, repeated: sales of every kind, comments, totals,
// keyword commands and a comment line.
const char* const mixedLines[] = {
    "# receipt of the bench\n",
    "37,1,______,_,__;0;\n",
    "N,1,______,_,__;;;Shop;Street 1;Town;VAT 123;\n",
    "S,2,______,_,__;Bread white 500 g;1,20;2;;;2;0;0;\n",
    "W,3,______,_,__;Milk 3.6%;0,99;1;0;0;1;\n",
    "C,4,______,_,__;1;10;\n",
    "E,5,______,_,__;x;2,50;3;x;x;Cheese;0;5;0;\n",
    "R,6,______,_,__;100234;1,5;0;;;;\n",
    "P,7,______,_,__;Thank you;Come again;;;;\n",
    "X,8,______,_,__;BARCODE;EAN13;3800123456789;;\n",
    "T,9,______,_,__;0;20,00;\n",
    "X,10,______,_,__;LASTQR;\n",
    "39,11,______,_,__;Free text for the display;\n",
    "F,12,______,_,__;unknown key;\n",
};

constexpr int sizes[] = {25000, 50000, 100000};
// 10 MB of empty lines, and of the shortest command lines.
constexpr int emptyLines = 10 * 1000 * 1000;
const QByteArray shortestLine = "D,0,,,;\n";
constexpr int shortestLines = 10 * 1000 * 1000 / 8;

enum class Kind { Mixed, Empty, Shortest };

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Empty:
        return "empty";
    case Kind::Shortest:
        return "short";
    default:
        return "mixed";
    }
}

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

bool writeFile(const QString& path, int lines, Kind kind, qint64* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (kind != Kind::Mixed) {
        const QByteArray line = kind == Kind::Empty ? QByteArray("\n") : shortestLine;
        const int perBlock = 1000 * 1000 / int(line.size());
        const QByteArray block = line.repeated(perBlock);
        for (int written = 0; written < lines; written += perBlock)
            file.write(block);
    } else {
        const int kinds = int(std::size(mixedLines));
        for (int i = 0; i < lines; ++i)
            file.write(mixedLines[i % kinds]);
    }
    *bytes = file.size();
    return true;
}

// Child: parse one file, print "records milliseconds peakBefore peakAfter".
int measure(const QString& path)
{
    TextEncoding::applyEncoding(2);
    ParserOptions settings;
    settings.operatorName = QStringLiteral("1");
    settings.operatorPassword = QStringLiteral("1");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    CommandFileParser parser(settings);
    const long before = peakResidentKiB();
    QElapsedTimer timer;
    timer.start();
    const int records = parser.parseFile(&file);
    const qint64 ns = timer.nsecsElapsed();
    const long after = peakResidentKiB();
    std::printf("%d %.1f %ld %ld\n", records, double(ns) / 1e6, before, after);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--measure"))
        return measure(args.at(2));

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    std::printf("bench_parse: command files of mixed commands (target: 100000 lines < 500 ms)"
                ", of empty lines and of the shortest command lines\n");
    std::printf("%6s %9s %10s %9s %10s %13s %12s %13s\n", "kind", "lines", "file KiB", "records",
                "time ms", "peak +KiB", "bytes/record", "KiB/MiB file");
    int status = 0;
    struct Run
    {
        int lines;
        Kind kind;
    };
    QList<Run> runs;
    for (int lines : sizes)
        runs.append({lines, Kind::Mixed});
    runs.append({emptyLines, Kind::Empty});
    runs.append({shortestLines, Kind::Shortest});
    for (const Run& run : runs) {
        const int lines = run.lines;
        const QString path = dir.filePath(QStringLiteral("bench-%1.txt").arg(lines));
        qint64 bytes = 0;
        if (!writeFile(path, lines, run.kind, &bytes))
            return 1;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), path});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            std::printf("%6s %9d measurement failed\n", kindName(run.kind), lines);
            status = 1;
            continue;
        }
        const QList<QByteArray> v = child.readAllStandardOutput().trimmed().split(' ');
        const int records = v.value(0).toInt();
        const double ms = v.value(1).toDouble();
        const long grown = v.value(3).toLong() - v.value(2).toLong();
        std::printf("%6s %9d %10lld %9d %10.1f %13ld %12.0f %13.0f\n", kindName(run.kind), lines,
                    bytes / 1024, records, ms, grown,
                    records > 0 ? double(grown) * 1024.0 / records : 0.0,
                    bytes > 0 ? double(grown) * 1024.0 * 1024.0 / double(bytes) : 0.0);
        if (run.kind == Kind::Mixed && lines == 100000 && ms >= 500.0)
            status = 1;
        QFile::remove(path);
    }
    return status;
}
