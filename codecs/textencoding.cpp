#include "codecs/textencoding.h"

#include <QTextCodec>

namespace TextEncoding {

namespace {

// Index 0 is the operating system's own 8-bit code page.
constexpr const char* encodingNames[encodingCount] = {
    "System",      "CP1250",      "CP1251",      "CP1252",      "CP1253",      "CP1254",
    "CP1255",      "CP1256",      "CP1257",      "CP1258",      "ISO 8859-1",  "ISO 8859-2",
    "ISO 8859-3",  "ISO 8859-4",  "ISO 8859-5",  "ISO 8859-6",  "ISO 8859-7",  "ISO 8859-8",
    "ISO 8859-9",  "ISO 8859-10", "ISO 8859-11", "ISO 8859-12", "ISO 8859-13", "ISO 8859-14",
    "ISO 8859-15", "ISO 8859-16",
};

QTextCodec* installedCodec()
{
    return QTextCodec::codecForLocale();
}

} // namespace

QString encodingName(int index)
{
    if (index < 0 || index >= encodingCount)
        return QString::fromLatin1(encodingNames[0]);
    return QString::fromLatin1(encodingNames[index]);
}

void applyEncoding(int index)
{
    // Qt 6 keeps only the locale role of the three the toolkit once had (translation
    // sources and plain C strings are UTF-8 now); toDevice/fromDevice stand in for the
    // implicit conversions. A null codec puts the toolkit's default back.
    QTextCodec* codec = QTextCodec::codecForName(encodingName(index).toLatin1());
    QTextCodec::setCodecForLocale(codec);
}

QString installedEncoding()
{
    return QString::fromLatin1(installedCodec()->name());
}

QByteArray toDevice(const QString& text)
{
    return installedCodec()->fromUnicode(text);
}

QString fromDevice(const QByteArray& bytes)
{
    return installedCodec()->toUnicode(bytes);
}

} // namespace TextEncoding
