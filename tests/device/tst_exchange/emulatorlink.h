#pragma once

#include "device/wserial.h"
#include "tests/support/emulatorprocess.h"

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// The emulator on a pseudo-terminal with a transcript, and a link opened on it.
class EmulatorLink
{
public:
    bool start(const QStringList& arguments = QStringList(), int baud = Serial::baudForIndex(6))
    {
        if (!m_dir.isValid())
            return false;
        m_transcript = m_dir.filePath(QStringLiteral("transcript.txt"));
        if (!emulator.start(QStringList{QStringLiteral("--transcript"), m_transcript} + arguments))
            return false;
        return link.open(emulator.portPath(), baud);
    }

    // The frames the emulator received from the link, in order.
    QList<QByteArray> framesReceived() const { return frames("rx"); }
    QList<QByteArray> framesSent() const { return frames("tx"); }

    EmulatorProcess emulator;
    WSerial link;

private:
    QList<QByteArray> frames(const char* direction) const
    {
        QList<QByteArray> out;
        QFile file(m_transcript);
        if (!file.open(QIODevice::ReadOnly))
            return out;
        while (!file.atEnd()) {
            const QList<QByteArray> words = file.readLine().trimmed().split(' ');
            if (words.size() > 2 && words.at(1) == direction)
                out.append(QByteArray::fromHex(words.mid(2).join()));
        }
        return out;
    }

    QTemporaryDir m_dir;
    QString m_transcript;
};
