#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

#include <poll.h>

// A local stream socket on which a test or a person changes the running device. Each
// request is one line; each reply is zero or more lines followed by "ok" or "error: ...".
class ControlChannel
{
public:
    using Handler = std::function<QByteArray(const QByteArray& line, bool* ok)>;

    ~ControlChannel();
    bool listen(const QString& path, QString* error);
    // Sends one request to the channel of a running emulator; returns false with a
    // message in `reply` when it cannot be sent or the emulator answers "error: ...".
    static bool request(const QString& path, const QByteArray& line, QByteArray* reply);
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // Adds the descriptors to watch; process() then serves those that are ready.
    void addPollFds(std::vector<pollfd>& fds) const;
    void process(const std::vector<pollfd>& fds);

private:
    struct Client
    {
        int fd = -1;
        QByteArray input;
        QByteArray output;
    };

    void accept();
    bool serve(Client& client, short revents);

    int m_listenFd = -1;
    QString m_path;
    std::vector<Client> m_clients;
    Handler m_handler;
};
