#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The meaning of a device error code (bits 0-6 of status byte 3), translated: the text
// of the built-in table, "Error" for a code the table does not list, empty for 0.
QString errorCodeText(int code);

// The device's own text for `code` in the answer of the error-text command ("code,text"):
// everything after the code and its comma (perhaps empty), or none when the answer holds
// no text for that code (a longer code that ends in it, "133," for 33, is another code).
std::optional<QByteArray> errorTextInAnswer(const QByteArray& answer, int code);
