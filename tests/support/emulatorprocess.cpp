#include "emulatorprocess.h"

#include "device/frame.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

EmulatorProcess::EmulatorProcess() = default;

EmulatorProcess::~EmulatorProcess()
{
    stop();
}

QString EmulatorProcess::executable()
{
    return QStringLiteral(TILLOR_EMULATOR_PATH);
}

bool EmulatorProcess::start(const QStringList& arguments, int timeoutMs)
{
    stop();
    QStringList args = arguments;
    m_transcriptPath.clear();
    m_controlPath.clear();
    const int given = args.indexOf(QStringLiteral("--transcript"));
    if (given >= 0 && given + 1 < args.size()) {
        m_transcriptPath = args.at(given + 1);
    } else if (m_autoTranscript && m_dir.isValid()) {
        m_transcriptPath = m_dir.filePath(QStringLiteral("transcript.txt"));
        QFile::remove(m_transcriptPath);
        args << QStringLiteral("--transcript") << m_transcriptPath;
    }
    const int control = args.indexOf(QStringLiteral("--control"));
    if (control >= 0 && control + 1 < args.size()) {
        m_controlPath = args.at(control + 1);
    } else if (m_socketDir.isValid()) {
        m_controlPath = m_socketDir.filePath(QStringLiteral("control"));
        args << QStringLiteral("--control") << m_controlPath;
    }
    m_process.setProgram(executable());
    m_process.setArguments(args);
#ifdef Q_OS_LINUX
    // A test that is killed (a time-out of the test runner) leaves no emulator behind.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    QElapsedTimer timer;
    timer.start();
    while (!m_process.canReadLine()) {
        if (m_process.state() != QProcess::Running || timer.elapsed() > timeoutMs)
            return false;
        m_process.waitForReadyRead(100);
    }
    m_portPath = QString::fromLocal8Bit(m_process.readLine().trimmed());
    return !m_portPath.isEmpty();
}

void EmulatorProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

QByteArray EmulatorProcess::errorOutput()
{
    m_stderr += m_process.readAllStandardError();
    return m_stderr;
}

QList<EmulatorProcess::Line> EmulatorProcess::transcript() const
{
    QList<Line> lines;
    QFile file(m_transcriptPath);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    // "HH:mm:ss.zzz rx|tx HEX ..." ; other lines ("--") are notes.
    for (const QByteArray& text : file.readAll().split('\n')) {
        const QList<QByteArray> words = text.split(' ');
        if (words.size() < 3 || (words.at(1) != "rx" && words.at(1) != "tx"))
            continue;
        Line line;
        line.fromHost = words.at(1) == "rx";
        for (int i = 2; i < words.size(); ++i)
            line.bytes += QByteArray::fromHex(words.at(i));
        lines << line;
    }
    return lines;
}

QList<EmulatorProcess::Command> EmulatorProcess::received(int cmd) const
{
    QList<Command> commands;
    for (const Line& line : transcript()) {
        const QByteArray& b = line.bytes;
        // 0x01 LEN SEQ CMD DATA 0x05 BCC(4) 0x03
        if (!line.fromHost || b.size() < 10 || b.at(0) != Frame::Start ||
            b.at(b.size() - 6) != Frame::Terminator)
            continue;
        Command c;
        c.seq = quint8(b.at(2));
        c.cmd = quint8(b.at(3));
        c.data = b.mid(4, b.size() - 10);
        c.raw = b;
        if (cmd < 0 || c.cmd == cmd)
            commands << c;
    }
    return commands;
}

QList<QByteArray> EmulatorProcess::sent() const
{
    QList<QByteArray> out;
    for (const Line& line : transcript())
        if (!line.fromHost)
            out << line.bytes;
    return out;
}

QByteArray EmulatorProcess::control(const QByteArray& request, bool* ok) const
{
    if (ok)
        *ok = false;
    const QByteArray path = m_controlPath.toLocal8Bit();
    sockaddr_un address{};
    if (path.isEmpty() || path.size() >= int(sizeof address.sun_path))
        return "no control socket";
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        const QByteArray error = std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return "cannot connect: " + error;
    }
    const QByteArray line = request + '\n';
    if (::write(fd, line.constData(), size_t(line.size())) != line.size()) {
        ::close(fd);
        return "cannot send the request";
    }
    QByteArray reply;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        if (reply == "ok\n" || reply.endsWith("\nok\n") || reply.startsWith("error: "))
            if (reply.endsWith('\n'))
                break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        reply.append(buffer, int(n));
    }
    ::close(fd);
    if (reply.startsWith("error: "))
        return reply.mid(7).trimmed();
    if (reply == "ok\n" || reply.endsWith("\nok\n")) {
        if (ok)
            *ok = true;
        return reply.left(reply.size() - 3).chopped(reply.size() > 3 ? 1 : 0);
    }
    return "no reply: " + reply;
}

QByteArray EmulatorProcess::state(const QByteArray& key) const
{
    for (const QByteArray& pair : control("state").split(' '))
        if (pair.startsWith(key + '='))
            return pair.mid(key.size() + 1);
    return QByteArray();
}
