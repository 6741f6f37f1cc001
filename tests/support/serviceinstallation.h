#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFlags>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

class QProcess;

// One installation of the headless service in a temporary folder: its settings, data
// folder, command and answer folders. Every test that starts `tillor --headless` builds
// on it.
class ServiceInstallation
{
public:
    enum Option {
        NoOption = 0x0,
        // A folder moved/, the default place for finished command files.
        MoveFolder = 0x1,
        // XDG_RUNTIME_DIR and TMPDIR in the data folder: a single-instance lock of its own
        // keeps the service apart from those of other tests running at the same time.
        OwnTempFolders = 0x2,
    };
    Q_DECLARE_FLAGS(Options, Option)

    // Made in `parent` (a ReachableTempDir for a service run as another user), in the
    // temporary folder when it is empty.
    explicit ServiceInstallation(Options options = NoOption, const QString& parent = QString());

    QString settingsFile() const;

    // Writes the settings every test starts from with `values` over them, all in the
    // group of `instance` when one is named.
    void configure(const QVariantMap& values, const QString& instance = QString()) const;

    // Starts `tillor --headless`, with `exitAfter` as the crash point (none when empty)
    // and as user `uid` when not negative.
    void start(QProcess& process, const QByteArray& exitAfter = QByteArray(), int uid = -1) const;
    // Starts `tillor --headless` with `args`.
    void start(QProcess& process, const QStringList& args) const;

    // Places a command file in one step, as a host should.
    void drop(const QString& name, const QByteArray& content) const;

    // A variable set in the service's environment at each later start.
    void setEnvironment(const QString& name, const QString& value) { extra.insert(name, value); }

    // Everything the service has logged so far.
    QString logText() const;

    QTemporaryDir root;
    QString config, data, in, out;
    QString moved; // empty without MoveFolder

private:
    // The caller's environment with the service's folders in this installation, and
    // `exitAfter` as the crash point when not empty.
    QProcessEnvironment environment(const QByteArray& exitAfter) const;
    void launch(QProcess& process, const QStringList& args, const QByteArray& exitAfter,
                int uid) const;

    Options options;
    QVariantMap extra;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ServiceInstallation::Options)

// The whole file, or nothing when it cannot be read.
QByteArray readAll(const QString& path);

// Waits up to `ms` for `condition`, polling every 20 ms.
template <typename F> bool waitFor(F condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// Asks the service to stop as a service manager does, and kills it when it does not.
void stop(QProcess& process);
