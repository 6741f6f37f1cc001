#include "transcript.h"

#include <QTime>

Transcript::~Transcript()
{
    if (m_file)
        std::fclose(m_file);
}

bool Transcript::open(const QString& path)
{
    m_file = std::fopen(path.toLocal8Bit().constData(), "w");
    return m_file != nullptr;
}

void Transcript::write(const char* direction, const QByteArray& bytes)
{
    if (!m_file || bytes.isEmpty())
        return;
    const QByteArray time =
        QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
    std::fprintf(m_file, "%s %s %s\n", time.constData(), direction,
                 bytes.toHex(' ').toUpper().constData());
    std::fflush(m_file);
}

void Transcript::note(const QByteArray& text)
{
    if (!m_file)
        return;
    const QByteArray time =
        QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
    std::fprintf(m_file, "%s -- %s\n", time.constData(), text.constData());
    std::fflush(m_file);
}
