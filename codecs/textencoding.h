#pragma once

#include <QByteArray>
#include <QString>

// The code page in which the system converts between its own Unicode strings and the
// device's 8-bit text. One process-wide choice, installed at start-up before the output
// thread runs; the rest of the code converts only through toDevice/fromDevice.
namespace TextEncoding {

// Number of entries of the encoding table (indexes 0 .. encodingCount - 1).
constexpr int encodingCount = 26;

// Code-page name of a table entry; an index outside the table gives "System".
QString encodingName(int index);

// Installs the code page named by the table entry as the locale's code page. A name
// the codec registry does not know restores the toolkit's default.
void applyEncoding(int index);

// Name of the code page now installed, as the codec registry reports it.
QString installedEncoding();

// Device text from a string of the system, in the installed code page.
QByteArray toDevice(const QString& text);

// A string of the system from device text, in the installed code page.
QString fromDevice(const QByteArray& bytes);

} // namespace TextEncoding

using TextEncoding::applyEncoding;
using TextEncoding::encodingName;
