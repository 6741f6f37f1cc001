#pragma once

#include <QByteArray>
#include <QString>

// The text of a result code, as the answer lines, dialogs and balloons show it. With six
// valid status bytes a code that is not plain gets " (code) [status in hex]" added.
QString resultText(quint16 code, const QByteArray& status = QByteArray());
