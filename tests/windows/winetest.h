#pragma once

#include <QByteArray>
#include <QProcess>

class WinePrefix;

// What the test programs of the Windows layers share.
namespace WineTest {

// Creates `prefix` and logs how long Wine took; false with the prefix's errorText().
bool createPrefix(WinePrefix& prefix);

// The next line `process` writes, trimmed; false when it ends or `timeoutMs` passes first.
bool waitForLine(QProcess& process, QByteArray* line, int timeoutMs);

} // namespace WineTest
