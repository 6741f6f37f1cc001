// GET /metrics: the service's figures in Prometheus' text format, and the count of the
// interface's own requests.
#include "service/httpinterface.h"
#include "service/servicemetrics.h"

#include <QMetaEnum>

HttpInterface::Future HttpInterface::getMetrics(const QHttpServerRequest& request)
{
    if (!m_metrics)
        return ready(problem(404, QStringLiteral("Not found"),
                             QStringLiteral("This program keeps no metrics."),
                             header(request, "Origin")));
    m_metrics->setQueueDepth("http", m_queue.size());
    return ready(
        Response(QByteArrayLiteral("text/plain; version=0.0.4; charset=utf-8"), m_metrics->text()));
}

void HttpInterface::countRequests()
{
    if (!m_metrics)
        return;
    m_server.afterRequest([this](QHttpServerResponse&& response,
                                 const QHttpServerRequest& request) {
        // A route by its pattern, so that no path a client makes up adds a series.
        const QString path = request.url().path();
        QString route = QStringLiteral("unmatched");
        for (const Route& known : routeTable()) {
            if (path == QLatin1String(known.path))
                route = path;
        }
        const QString method = QString::fromLatin1(
            QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())));
        m_metrics->countHttpRequest(method.toUpper(), route, int(response.statusCode()));
        return std::move(response);
    });
    // Requests that no route takes pass no after-request handler: counted on their way
    // in, with the status answerMissing gives them (a browser's preflight, or 404).
    m_server.setMissingHandler([this](const QHttpServerRequest& request,
                                      QHttpServerResponder&& responder) {
        const QByteArray origin = header(request, "Origin");
        const bool preflight =
            request.method() == QHttpServerRequest::Method::Options && !origin.isEmpty();
        const int status = !preflight ? 404 : originAllowed(origin) ? 204 : 403;
        const QString method = QString::fromLatin1(
            QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())));
        m_metrics->countHttpRequest(method.toUpper(), QStringLiteral("unmatched"), status);
        answerMissing(request, std::move(responder));
    });
}
