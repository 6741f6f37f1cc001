#include "controlchannel.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

ControlChannel::~ControlChannel()
{
    for (Client& c : m_clients)
        ::close(c.fd);
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        ::unlink(m_path.toLocal8Bit().constData());
    }
}

bool ControlChannel::listen(const QString& path, QString* error)
{
    const QByteArray name = path.toLocal8Bit();
    sockaddr_un address{};
    if (name.size() >= int(sizeof address.sun_path)) {
        *error = QStringLiteral("control path too long: %1").arg(path);
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // A socket left by an earlier run is replaced; any other file is not touched.
    struct stat info
    {
    };
    if (::lstat(name.constData(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            *error = QStringLiteral("%1 exists and is no socket").arg(path);
            return false;
        }
        ::unlink(name.constData());
    }
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0 ||
        ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listenFd, 8) != 0) {
        *error = QStringLiteral("control socket %1: %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        if (m_listenFd >= 0)
            ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_path = path;
    return true;
}

void ControlChannel::addPollFds(std::vector<pollfd>& fds) const
{
    if (m_listenFd < 0)
        return;
    fds.push_back({m_listenFd, POLLIN, 0});
    for (const Client& c : m_clients)
        fds.push_back({c.fd, short(POLLIN | (c.output.isEmpty() ? 0 : POLLOUT)), 0});
}

void ControlChannel::process(const std::vector<pollfd>& fds)
{
    for (const pollfd& p : fds) {
        if (p.revents == 0)
            continue;
        if (p.fd == m_listenFd) {
            accept();
            continue;
        }
        for (size_t i = 0; i < m_clients.size(); ++i) {
            if (m_clients[i].fd != p.fd)
                continue;
            if (!serve(m_clients[i], p.revents)) {
                ::close(m_clients[i].fd);
                m_clients.erase(m_clients.begin() + long(i));
            }
            break;
        }
    }
}

void ControlChannel::accept()
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        m_clients.push_back(Client{fd, QByteArray(), QByteArray()});
    }
}

bool ControlChannel::serve(Client& client, short revents)
{
    if (revents & POLLIN) {
        char buffer[512];
        const ssize_t n = ::read(client.fd, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return false;
        if (n > 0)
            client.input.append(buffer, int(n));
        int end;
        while ((end = client.input.indexOf('\n')) >= 0) {
            const QByteArray line = client.input.left(end).trimmed();
            client.input.remove(0, end + 1);
            if (line.isEmpty())
                continue;
            bool ok = true;
            const QByteArray reply = m_handler ? m_handler(line, &ok) : QByteArray("no handler");
            if (ok)
                client.output += reply + (reply.isEmpty() ? "" : "\n") + "ok\n";
            else
                client.output += "error: " + reply + '\n';
        }
    } else if (revents & (POLLHUP | POLLERR)) {
        return false;
    }
    if (!client.output.isEmpty()) {
        const ssize_t n =
            ::write(client.fd, client.output.constData(), size_t(client.output.size()));
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (n > 0)
            client.output.remove(0, int(n));
    }
    return true;
}

bool ControlChannel::request(const QString& path, const QByteArray& line, QByteArray* reply)
{
    const QByteArray name = path.toLocal8Bit();
    sockaddr_un address{};
    if (name.isEmpty() || name.size() >= int(sizeof address.sun_path)) {
        *reply = "control path empty or too long: " + name;
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        *reply = "cannot connect to " + name + ": " + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    const QByteArray out = line.trimmed() + '\n';
    QByteArray in;
    bool sent = ::write(fd, out.constData(), size_t(out.size())) == out.size();
    // The reply ends with a line "ok" or "error: ...".
    while (sent) {
        const int lastLine = in.lastIndexOf('\n', in.size() - 2) + 1;
        const QByteArray last = in.mid(lastLine);
        if (in.endsWith('\n') && (last == "ok\n" || last.startsWith("error: ")))
            break;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            sent = false;
        else
            in.append(buffer, int(n));
    }
    ::close(fd);
    if (!sent) {
        *reply = "no reply from " + name;
        return false;
    }
    const int lastLine = in.lastIndexOf('\n', in.size() - 2) + 1;
    const bool ok = in.mid(lastLine) == "ok\n";
    *reply = ok ? in.left(lastLine) : in.mid(lastLine + 7).trimmed();
    return ok;
}
