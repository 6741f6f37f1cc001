#include "http/guardedtcpserver.h"

#include "http/httpanswers.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr char HeadEnd[] = "\r\n\r\n";

// The titles and details of a refusal are read by client programs: English, whatever
// the operator's language.

QByteArray reasonOf(int status)
{
    switch (status) {
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    default:
        return "Request Header Fields Too Large";
    }
}

// The value of the header `name` in a head (first line included), or a null array.
QList<QByteArray> headerValues(const QByteArray& head, const QByteArray& name)
{
    QList<QByteArray> values;
    const QList<QByteArray> lines = head.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            values.append(line.mid(colon + 1).trimmed());
    }
    return values;
}

} // namespace

GuardedTcpServer::GuardedTcpServer(QObject* parent) : QTcpServer(parent) {}

void GuardedTcpServer::setLimits(qint64 maxBodySize, int timeoutMs)
{
    m_maxBodySize = maxBodySize;
    m_timeoutMs = timeoutMs;
}

void GuardedTcpServer::incomingConnection(qintptr handle)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    Watch& watch = m_watches[socket];
    watch.timer = new QTimer(socket);
    watch.timer->setSingleShot(true);
    connect(watch.timer, &QTimer::timeout, this, [this, socket]() { timedOut(socket); });
    // Connected before the HTTP server connects its own: the bytes are looked at before it
    // reads them.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { bytesArrived(socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket]() { answerWritten(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket]() { m_watches.remove(socket); });
    watch.timer->start(m_timeoutMs); // the first head must come within the time too
    addPendingConnection(socket);
}

void GuardedTcpServer::bytesArrived(QTcpSocket* socket)
{
    auto it = m_watches.find(socket);
    if (it == m_watches.end() || it->closed)
        return;
    Watch& watch = *it;
    QByteArray bytes = socket->peek(socket->bytesAvailable());
    while (!bytes.isEmpty()) {
        if (watch.head.isEmpty() && watch.bodyLeft < 0)
            watch.timer->start(m_timeoutMs); // a new request: its whole must come in time
        if (watch.bodyLeft < 0) {
            // Only the part that may still hold the end mark is searched again.
            const qsizetype from = std::max<qsizetype>(0, watch.head.size() - 3);
            watch.head += bytes;
            const qsizetype end = watch.head.indexOf(HeadEnd, from);
            // Whole or not yet, a head over the limit is refused (a whole one may come in
            // one piece).
            if ((end < 0 ? watch.head.size() : end + 4) > MaxHeadSize) {
                refuse(socket, HttpAnswers::Problem::HeadTooLarge,
                       QStringLiteral("The request's head is over %1 bytes.").arg(MaxHeadSize));
                return;
            }
            if (end < 0)
                return;
            bytes = watch.head.mid(end + 4);
            watch.head.truncate(end);
            if (!headComplete(socket, watch))
                return;
        } else {
            const qint64 taken = std::min<qint64>(watch.bodyLeft, bytes.size());
            watch.bodyLeft -= taken;
            bytes.remove(0, taken);
        }
        if (watch.bodyLeft == 0) {
            // Arrived whole: from now on it waits for its run, which is not cut.
            watch.timer->stop();
            watch.head.clear();
            watch.bodyLeft = -1;
            ++watch.awaitingAnswer;
        }
    }
}

bool GuardedTcpServer::headComplete(QTcpSocket* socket, Watch& watch)
{
    if (!headerValues(watch.head, "Transfer-Encoding").isEmpty()) {
        refuse(socket, HttpAnswers::Problem::LengthRequired,
               QStringLiteral("A body is sent with a Content-Length."));
        return false;
    }
    const QList<QByteArray> lengths = headerValues(watch.head, "Content-Length");
    qint64 length = 0;
    for (const QByteArray& value : lengths) {
        bool ok = false;
        const qint64 declared = value.toLongLong(&ok);
        if (!ok || declared < 0 || (length != 0 && declared != length)) {
            refuse(socket, HttpAnswers::Problem::LengthRequired,
                   QStringLiteral("A body is sent with a Content-Length."));
            return false;
        }
        length = declared;
    }
    if (length > m_maxBodySize) {
        refuse(socket, HttpAnswers::Problem::BodyTooLarge,
               QStringLiteral("The body has %1 bytes; Http/MaxBodySize allows %2.")
                   .arg(length)
                   .arg(m_maxBodySize));
        return false;
    }
    watch.bodyLeft = length;
    return true;
}

void GuardedTcpServer::answerWritten(QTcpSocket* socket)
{
    auto it = m_watches.find(socket);
    if (it == m_watches.end() || it->closed || socket->bytesToWrite() > 0)
        return;
    if (it->awaitingAnswer > 0)
        --it->awaitingAnswer;
    // Answered and nothing under way: an idle connection is closed after a while.
    if (it->awaitingAnswer == 0 && it->head.isEmpty() && it->bodyLeft < 0 && !it->timer->isActive())
        it->timer->start(std::max(m_timeoutMs, KeepAliveMs));
}

void GuardedTcpServer::timedOut(QTcpSocket* socket)
{
    auto it = m_watches.find(socket);
    if (it == m_watches.end() || it->closed || it->awaitingAnswer > 0)
        return;
    if (it->head.isEmpty() && it->bodyLeft < 0) {
        // Idle between requests (or never asked anything): closed without an answer that
        // a client could take for the answer to its next request.
        it->closed = true;
        socket->disconnectFromHost();
        return;
    }
    refuse(socket, HttpAnswers::Problem::RequestTimeout,
           QStringLiteral("The request did not arrive whole within %1 ms (Http/BodyTimeout).")
               .arg(m_timeoutMs));
}

void GuardedTcpServer::refuse(QTcpSocket* socket, HttpAnswers::Problem kind, const QString& detail)
{
    Watch& watch = m_watches[socket];
    watch.closed = true;
    watch.timer->stop();
    // What came is dropped unread by the HTTP server, which never sees the request whole.
    socket->skip(socket->bytesAvailable());
    const QByteArray body =
        QJsonDocument(HttpAnswers::problem(kind, detail)).toJson(QJsonDocument::Compact);
    const int status = HttpAnswers::statusOf(kind);
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) +
                  "\r\nContent-Type: application/problem+json\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
