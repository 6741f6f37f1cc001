#pragma once

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

// A loopback port that nothing listens on at the moment. Taken below the ephemeral range,
// from which the system hands out the ports of outgoing connections and of other tests'
// listeners: one of those could take it before the service listens on it.
inline quint16 freePort()
{
    for (int tries = 0; tries < 200; ++tries) {
        QTcpServer server;
        const auto port = quint16(20000 + QRandomGenerator::global()->bounded(12000));
        if (server.listen(QHostAddress::LocalHost, port))
            return port;
    }
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}
