#include "settings/secretstore.h"

#include "settings/appidentity.h"

#include <QSemaphore>
#include <QThread>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

const QString service = QLatin1String(AppIdentity::Organization) + QLatin1Char('/') +
                        QLatin1String(AppIdentity::Application);

// The store's jobs and their scheduler live in one thread of their own for the whole
// process: the caller then only waits, and never runs an event loop of its own.
QThread* storeThread()
{
    static QThread* const thread = []() {
        auto* t = new QThread;
        t->setObjectName(QStringLiteral("secret store"));
        t->start();
        return t;
    }();
    return thread;
}

struct Outcome
{
    QSemaphore done;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

// Runs `job` in the store's thread and waits for its end. The job deletes itself there
// once it has finished, even when it comes after the time limit, which is why its
// result is handed over in a shared record.
std::shared_ptr<Outcome> run(QKeychain::Job* job)
{
    auto outcome = std::make_shared<Outcome>();
    QObject::connect(
        job, &QKeychain::Job::finished, job,
        [outcome](QKeychain::Job* finished) {
            outcome->error = finished->error();
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(finished))
                outcome->text = read->textData();
            outcome->done.release();
        },
        Qt::DirectConnection);
    job->setAutoDelete(true);
    job->moveToThread(storeThread());
    QMetaObject::invokeMethod(
        job, [job]() { job->start(); }, Qt::QueuedConnection);
    if (!outcome->done.tryAcquire(1, SecretStore::TimeoutMs))
        return nullptr;
    return outcome;
}

} // namespace

namespace SecretStore {

bool write(const QString& account, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setKey(account);
    job->setTextData(secret);
    const std::shared_ptr<Outcome> outcome = run(job);
    return outcome && outcome->error == QKeychain::NoError;
}

std::optional<QString> read(const QString& account)
{
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setKey(account);
    const std::shared_ptr<Outcome> outcome = run(job);
    if (!outcome || outcome->error != QKeychain::NoError)
        return std::nullopt;
    return outcome->text;
}

} // namespace SecretStore
