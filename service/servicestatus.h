#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QObject;
class RunQueue;

// What an interface beside the window (HTTP) sees of the service: whether it runs or is
// paused, the identity it read and the command files it finished; and where it hands in
// runs of its own. The output thread implements it.
class ServiceStatus
{
public:
    using IdentityHandler = std::function<void(
        const QByteArray& serialNumber, const QByteArray& fmNumber, const QByteArray& vatNumber)>;
    using FileDoneHandler = std::function<void(const QString& fileName, int lines, int result)>;

    virtual ~ServiceStatus() = default;

    // The worker runs and no stop was asked for.
    virtual bool serviceRunning() const = 0;
    // The operator paused the service (or an operation of the window holds it).
    virtual bool isPaused() const = 0;

    // Runs handed in besides the command folder (null: none any more); each is run like a
    // command file, and the queue's handlers hear of it. May be set while the service runs.
    virtual void setRunQueue(RunQueue* queue) = 0;

    // `handler` is called in `context`'s thread after each identification that changed the
    // identity, and after each command file with its name, lines read and result.
    virtual void watchIdentity(QObject* context, IdentityHandler handler) = 0;
    virtual void watchCommandFiles(QObject* context, FileDoneHandler handler) = 0;
};
