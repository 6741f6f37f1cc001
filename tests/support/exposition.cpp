#include "support/exposition.h"

#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>

double sampleValue(const QByteArray& exposition, const QByteArray& series)
{
    for (const QByteArray& line : exposition.split('\n')) {
        if (line.startsWith(series + ' '))
            return line.mid(series.size() + 1).toDouble();
    }
    return std::nan("");
}

PromtoolVerdict checkExposition(const QByteArray& exposition)
{
    PromtoolVerdict verdict;
    const QString promtool = QStandardPaths::findExecutable(QStringLiteral("promtool"));
    if (promtool.isEmpty())
        return verdict;
    verdict.installed = true;
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(promtool, {QStringLiteral("check"), QStringLiteral("metrics")});
    check.write(exposition);
    check.closeWriteChannel();
    const bool finished = check.waitForFinished(30000);
    verdict.output = check.readAll();
    if (!finished)
        verdict.output += "\npromtool did not finish";
    verdict.passed =
        finished && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
    return verdict;
}
