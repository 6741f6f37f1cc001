#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

// A command file POSTed to the local HTTP interface with an idempotency key; the reply is
// the caller's. No transfer timeout: a request may wait long for its recovery.
inline QNetworkReply* postCommandFile(QNetworkAccessManager& manager, quint16 port,
                                      const QByteArray& body, const QByteArray& key)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/v1/command-files").arg(port)));
    request.setTransferTimeout(0);
    request.setRawHeader("Content-Type", "text/plain");
    request.setRawHeader("Idempotency-Key", key);
    return manager.post(request, body);
}
