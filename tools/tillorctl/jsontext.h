#pragma once

#include <QByteArray>
#include <QString>

// `text` as a quoted JSON string in UTF-8.
QByteArray jsonString(const QString& text);
