#pragma once

#include "http/httpanswers.h"

#include <QByteArray>
#include <QHash>
#include <QTcpServer>

class QTcpSocket;
class QTimer;

// The TCP side of the HTTP interface. The HTTP server reads a request's whole body before
// a route sees it; this server watches each connection it hands over (peeking, never
// reading what the HTTP server will read) and refuses what must not be buffered: a
// declared Content-Length over the limit (413), a body without a length (411), a head
// over the limit (431), and a request whose head and body have not arrived within the
// time-out (408). A request that has arrived whole is never cut while it waits for its
// answer. A connection that sends nothing is closed after the time-out, one idle after an
// answer after KeepAliveMs.
class GuardedTcpServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit GuardedTcpServer(QObject* parent = nullptr);

    // Both are read when a connection comes; the body limit in bytes, the time-out in ms.
    void setLimits(qint64 maxBodySize, int timeoutMs);

    static constexpr int MaxHeadSize = 64 * 1024;
    // Longer than the time-out: a client that keeps its connection for the next request
    // should rarely see it closed just as it sends one.
    static constexpr int KeepAliveMs = 60000;

protected:
    void incomingConnection(qintptr handle) override;

private:
    struct Watch
    {
        QTimer* timer = nullptr;
        QByteArray head;        // the head of the request under way, as far as it came
        qint64 bodyLeft = -1;   // bytes of its body still to come; -1 while in the head
        int awaitingAnswer = 0; // requests that arrived whole and are not answered yet
        bool closed = false;
    };
    void bytesArrived(QTcpSocket* socket);
    void answerWritten(QTcpSocket* socket);
    void timedOut(QTcpSocket* socket);
    // False (and the connection refused) when the head asks for what is not taken.
    bool headComplete(QTcpSocket* socket, Watch& watch);
    void refuse(QTcpSocket* socket, HttpAnswers::Problem kind, const QString& detail);

    QHash<QTcpSocket*, Watch> m_watches;
    qint64 m_maxBodySize = 1024 * 1024;
    int m_timeoutMs = 10000;
};
