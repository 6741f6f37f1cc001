// GET /v1/device: the device's own answer when the service can ask it, else what was last
// seen of it.
#include "device/wserial.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "service/deviceoperations.h"
#include "http/httpanswers.h"
#include "http/httpinterface.h"
#include "service/identification.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimer>

namespace {

constexpr char JsonType[] = "application/json";

} // namespace

// Running, nothing in the queue or under way, and the window not holding the device: a
// status read goes through at once instead of waiting behind a receipt.
bool HttpInterface::deviceReadable() const
{
    return m_service.serviceRunning() && !m_service.isPaused() &&
           !(m_deviceHeld && m_deviceHeld()) && m_queue.isEmpty() && m_runsUnderway == 0;
}

HttpInterface::Future HttpInterface::getDevice(const QHttpServerRequest& request)
{
    const QByteArray origin = header(request, "Origin");
    // A read already queued is joined while its wait lasts; one that outlived it is not
    // waited for again.
    if (m_deviceRead == 0 && deviceReadable()) {
        m_deviceRead = --m_lastDeviceRead;
        m_queue.enqueue({m_deviceRead, QString(), QString(), QDateTime::currentMSecsSinceEpoch(),
                         false, DeviceCommand::Identity, QByteArray()});
        if (!m_deviceTimer) {
            m_deviceTimer = new QTimer(this);
            m_deviceTimer->setSingleShot(true);
            connect(m_deviceTimer, &QTimer::timeout, this,
                    [this]() { answerDeviceWaiters(false); });
        }
        m_deviceTimer->start(DeviceReadWaitMs);
    }
    if (m_deviceRead == 0 || !m_deviceTimer->isActive())
        return ready(deviceAnswer(origin, false));
    auto promise = std::make_shared<QFutureInterface<QHttpServerResponse>>();
    promise->reportStarted();
    m_deviceWaiters.append({promise, origin});
    return promise->future();
}

void HttpInterface::deviceReadFinished(const QueuedRunOutcome& outcome)
{
    if (outcome.id == m_deviceRead)
        m_deviceRead = 0;
    m_deviceReadResult = outcome.result;
    m_linkResult = outcome.result;
    if (outcome.result == Result::Ok) {
        m_lastStatus = outcome.status;
        QByteArray serial, fm;
        if (DeviceIdentification::parseIdentity(outcome.answer, &serial, &fm)) {
            m_serialNumber = serial;
            m_fmNumber = fm;
        }
    }
    // Waiters that gave up already had the values last seen.
    if (m_deviceTimer && m_deviceTimer->isActive()) {
        m_deviceTimer->stop();
        answerDeviceWaiters(outcome.result == Result::Ok);
    }
}

void HttpInterface::answerDeviceWaiters(bool fresh)
{
    const auto waiters = std::exchange(m_deviceWaiters, {});
    for (const auto& waiter : waiters) {
        waiter.first->reportAndMoveResult(deviceAnswer(waiter.second, fresh));
        waiter.first->reportFinished();
    }
}

HttpInterface::Response HttpInterface::deviceAnswer(const QByteArray& origin, bool fresh) const
{
    const auto text = [](const QByteArray& value) {
        return value.isEmpty() ? QJsonValue() : QJsonValue(QString::fromLatin1(value));
    };
    QJsonObject object;
    // True: the device answered this request; false: the values were last seen (the
    // service is paused, the window holds the device, a run holds the queue or the device
    // did not answer).
    object.insert(QStringLiteral("fresh"), fresh);
    object.insert(QStringLiteral("serialNumber"), text(m_serialNumber));
    object.insert(QStringLiteral("fiscalMemory"), text(m_fmNumber));
    object.insert(QStringLiteral("vatNumber"), text(m_vatNumber));
    object.insert(QStringLiteral("status"), HttpAnswers::statusFlags(m_lastStatus));
    object.insert(QStringLiteral("lastResult"),
                  m_lastResult < 0 ? QJsonValue() : QJsonValue(m_lastResult));
    object.insert(QStringLiteral("lastResultText"),
                  m_lastResult < 0 ? QJsonValue() : QJsonValue(resultText(m_lastResult)));
    if (!fresh && m_deviceReadResult > 0) {
        object.insert(QStringLiteral("readResult"), m_deviceReadResult);
        object.insert(QStringLiteral("readResultText"), resultText(m_deviceReadResult));
    }
    Response response(QByteArray(JsonType), QJsonDocument(object).toJson(QJsonDocument::Compact));
    addOriginHeaders(response, origin);
    return response;
}
