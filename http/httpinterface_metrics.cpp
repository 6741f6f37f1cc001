// GET /metrics: the service's figures in Prometheus' text format, and the count of the
// interface's own requests.
#include "http/httpinterface.h"
#include "service/servicemetrics.h"


HttpInterface::Future HttpInterface::getMetrics(const QHttpServerRequest& request)
{
    if (!m_metrics)
        return ready(problem(HttpAnswers::Problem::NotFound,
                             QStringLiteral("This program keeps no metrics."),
                             header(request, "Origin")));
    m_metrics->setQueueDepth("http", m_queue.size());
    return ready(
        Response(QByteArrayLiteral("text/plain; version=0.0.4; charset=utf-8"), m_metrics->text()));
}

void HttpInterface::countRequest(const QString& method, const QString& route, int status)
{
    if (m_metrics)
        m_metrics->countHttpRequest(method, route, status);
}
