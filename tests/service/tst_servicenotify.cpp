// test-labels: slow
#include "support/emulatorprocess.h"
#include "support/serviceinstallation.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <QtTest>
#include <memory>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The service manager's end of the notification socket: a datagram socket whose
// messages are kept with the time they came.
class NotifyListener
{
public:
    struct Message
    {
        qint64 atMs;
        QByteArray text;
    };

    explicit NotifyListener(const QString& path) : m_path(path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = QFile::encodeName(path);
        qstrncpy(address.sun_path, bytes.constData(), sizeof(address.sun_path));
        m_bound =
            m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        m_clock.start();
        // Each message is taken (and timed) as it comes, also while the test waits.
        if (m_bound) {
            m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this]() { poll(); });
        }
    }
    ~NotifyListener()
    {
        m_notifier.reset();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool bound() const { return m_bound; }

    // Takes what has arrived.
    void poll()
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof(buffer), 0);
            if (n <= 0)
                return;
            messages.append({m_clock.elapsed(), QByteArray(buffer, int(n))});
        }
    }
    // Waits up to `ms` for a message holding `text`; its index, or -1.
    int waitFor(const QByteArray& text, int ms, int from = 0)
    {
        int found = -1;
        ::waitFor(
            [&]() {
                poll();
                for (int i = from; i < messages.size(); ++i) {
                    if (messages.at(i).text.contains(text)) {
                        found = i;
                        return true;
                    }
                }
                return false;
            },
            ms);
        return found;
    }
    QByteArray all() const
    {
        QByteArray text;
        for (const Message& m : messages)
            text += m.text + " | ";
        return text;
    }

    QList<Message> messages;

private:
    QString m_path;
    int m_fd = -1;
    bool m_bound = false;
    QElapsedTimer m_clock;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

constexpr qint64 WatchdogMs = 1000;

} // namespace

class TestServiceNotify : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lifecycle();
    void deviceMissing();
    void journalPriorities();
};

// Ready once started, the status of each file and of a paper wait, watchdog pings no
// further apart than the interval, and the stop.
void TestServiceNotify::lifecycle()
{
    EmulatorProcess emulator;
    QVERIFY2(emulator.start(), emulator.errorOutput().constData());
    ServiceInstallation inst;
    inst.configure({{"Device/PortName", emulator.portPath()}});
    NotifyListener listener(inst.root.filePath(QStringLiteral("notify")));
    QVERIFY(listener.bound());
    inst.setEnvironment(QStringLiteral("NOTIFY_SOCKET"),
                        inst.root.filePath(QStringLiteral("notify")));
    inst.setEnvironment(QStringLiteral("WATCHDOG_USEC"), QString::number(WatchdogMs * 1000));
    QProcess service;
    inst.start(service);

    const int ready = listener.waitFor("READY=1", 15000);
    QVERIFY2(ready >= 0, listener.all().constData());
    QVERIFY2(listener.messages.at(ready).text.contains("STATUS=idle"), listener.all().constData());

    // Three intervals of idling: pings keep coming.
    QTest::qWait(int(3 * WatchdogMs));
    listener.poll();
    QList<qint64> pings;
    for (const NotifyListener::Message& m : listener.messages) {
        if (m.text.contains("WATCHDOG=1"))
            pings.append(m.atMs);
    }
    QVERIFY2(pings.size() >= 3, listener.all().constData());
    for (int i = 1; i < pings.size(); ++i)
        QVERIFY2(
            pings.at(i) - pings.at(i - 1) <= WatchdogMs,
            qPrintable(QStringLiteral("pings %1 ms apart").arg(pings.at(i) - pings.at(i - 1))));

    // A file, run while the paper is out: the status says which file and the wait.
    emulator.control("paper out");
    const int before = listener.messages.size();
    inst.drop(QStringLiteral("sale.txt"),
              "S,1,______,_,__;Milk;1.20;1;;;1;;;\nT,2,______,_,__;0;;\n");
    const int running = listener.waitFor("STATUS=running sale.txt", 15000, before);
    QVERIFY2(running >= 0, listener.all().constData());
    const int paper =
        listener.waitFor("STATUS=waiting for paper (running sale.txt)", 15000, running);
    QVERIFY2(paper >= 0, listener.all().constData());
    // Pings go on while the device holds the command for paper.
    QTest::qWait(int(2 * WatchdogMs));
    listener.poll();
    int pingsInWait = 0;
    for (int i = paper; i < listener.messages.size(); ++i)
        pingsInWait += listener.messages.at(i).text.contains("WATCHDOG=1") ? 1 : 0;
    QVERIFY2(pingsInWait >= 2, listener.all().constData());
    emulator.control("paper in");
    QVERIFY2(listener.waitFor("STATUS=idle", 15000, paper) >= 0, listener.all().constData());

    ::kill(pid_t(service.processId()), SIGTERM);
    QVERIFY2(listener.waitFor("STOPPING=1", 15000) >= 0, listener.all().constData());
    // The stop may have ended it already while the listener waited.
    QVERIFY(service.state() == QProcess::NotRunning || service.waitForFinished(15000));
    QCOMPARE(service.exitCode(), 0);
}

// A port that cannot be opened: ready all the same, with the device missing.
void TestServiceNotify::deviceMissing()
{
    ServiceInstallation inst;
    inst.configure({{"Device/PortName", inst.root.filePath(QStringLiteral("no-such-port"))}});
    NotifyListener listener(inst.root.filePath(QStringLiteral("notify")));
    QVERIFY(listener.bound());
    inst.setEnvironment(QStringLiteral("NOTIFY_SOCKET"),
                        inst.root.filePath(QStringLiteral("notify")));
    QProcess service;
    inst.start(service);
    const int ready = listener.waitFor("READY=1", 15000);
    QVERIFY2(ready >= 0, listener.all().constData());
    QVERIFY2(listener.messages.at(ready).text.contains("STATUS=device missing"),
             listener.all().constData());
    // Without WATCHDOG_USEC no pings.
    QTest::qWait(500);
    listener.poll();
    QVERIFY2(!listener.all().contains("WATCHDOG=1"), listener.all().constData());
    stop(service);
}

// Standard error that is the journal's stream: each log line once, with its priority.
void TestServiceNotify::journalPriorities()
{
    ServiceInstallation inst;
    inst.configure({{"Device/PortName", inst.root.filePath(QStringLiteral("no-such-port"))}});
    const QString errorFile = inst.root.filePath(QStringLiteral("stderr.txt"));
    QFile(errorFile).open(QIODevice::WriteOnly);
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(errorFile).constData(), &info), 0);
    inst.setEnvironment(
        QStringLiteral("JOURNAL_STREAM"),
        QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino)));
    QProcess service;
    service.setStandardErrorFile(errorFile, QIODevice::Append);
    inst.start(service);
    inst.drop(QStringLiteral("sale.txt"), "T,1,______,_,__;0;;\n");
    QVERIFY2(waitFor([&]() { return readAll(errorFile).contains("<3>[critical]"); }, 15000),
             readAll(errorFile).constData());
    stop(service);
    const QByteArray text = readAll(errorFile);
    QVERIFY2(text.contains("<6>Starting ====="), text.constData());
    QVERIFY2(text.contains("<6>Stop requested"), text.constData());
    // The tray message is not printed a second time without its priority.
    QVERIFY2(!text.contains("tillor: [critical]"), text.constData());
    // The daily log stays.
    QVERIFY2(inst.logText().contains("[critical]"), qPrintable(inst.logText()));
}

QTEST_GUILESS_MAIN(TestServiceNotify)
#include "tst_servicenotify.moc"
