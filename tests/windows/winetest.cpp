#include "winetest.h"

#include "wineprefix.h"

#include <QElapsedTimer>
#include <QtGlobal>

namespace WineTest {

bool createPrefix(WinePrefix& prefix)
{
    QElapsedTimer timer;
    timer.start();
    if (!prefix.create())
        return false;
    qInfo("Wine prefix ready after %lld ms", timer.elapsed());
    return true;
}

bool waitForLine(QProcess& process, QByteArray* line, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!process.canReadLine()) {
        if (process.state() != QProcess::Running || timer.elapsed() > timeoutMs)
            return false;
        process.waitForReadyRead(100);
    }
    *line = process.readLine().trimmed();
    return true;
}

} // namespace WineTest
