#include "device/serial.h"
#include "support/emulatorprocess.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

// A terminal whose other end is no fiscal device: it says nothing, repeats what it
// hears, or sends noise whatever it hears.
class OddLine
{
public:
    enum Kind { Silent, Echo, Garbage };

    explicit OddLine(Kind kind)
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_path = QString::fromLocal8Bit(::ptsname(m_master));
        m_thread = std::thread([this, kind]() { serve(kind); });
    }
    ~OddLine()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_master >= 0)
            ::close(m_master);
    }
    QString path() const { return m_path; }

private:
    void serve(Kind kind)
    {
        // Noise with frame markers and a plausible checksum field in it.
        const QByteArray noise = QByteArray::fromHex("0124205a3c3d05303132330316ff0104");
        while (!m_stop) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
                char buffer[256];
                const ssize_t n = ::read(m_master, buffer, sizeof buffer);
                if (n > 0 && kind == Echo) [[maybe_unused]]
                    const ssize_t w = ::write(m_master, buffer, size_t(n));
            }
            if (kind == Garbage) [[maybe_unused]]
                const ssize_t w = ::write(m_master, noise.constData(), noise.size());
        }
    }

    int m_master = -1;
    QString m_path;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

// tillorctl ports --probe: which terminals answer the identity command, at which rate.
class TestPortsProbe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void findsDevicesAndSkipsTheRest();
    void saveStoresTheFirstDevice();
    void badArguments_data();
    void badArguments();

private:
    int run(const QStringList& args, QByteArray* out, QByteArray* err = nullptr);
    EmulatorProcess slow;
    EmulatorProcess fast;
    QTemporaryDir root;
};

void TestPortsProbe::initTestCase()
{
    QVERIFY2(slow.start({"--line-rate", "9600", "--serial", "SL000096"}),
             slow.errorOutput().constData());
    QVERIFY2(fast.start({"--line-rate", "115200", "--serial", "FS115200"}),
             fast.errorOutput().constData());
}

int TestPortsProbe::run(const QStringList& args, QByteArray* out, QByteArray* err)
{
    QProcess ctl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    ctl.setProcessEnvironment(env);
    ctl.start(QStringLiteral(TILLOR_CTL_PATH), QStringList{"ports", "--probe"} + args);
    if (!ctl.waitForFinished(60000))
        return -1;
    *out = ctl.readAllStandardOutput();
    if (err)
        *err = ctl.readAllStandardError();
    return ctl.exitCode();
}

void TestPortsProbe::findsDevicesAndSkipsTheRest()
{
    OddLine silent(OddLine::Silent);
    OddLine echo(OddLine::Echo);
    OddLine garbage(OddLine::Garbage);
    EmulatorProcess held;
    QVERIFY2(held.start(), held.errorOutput().constData());
    Serial holder;
    QVERIFY(holder.openDevice(held.portPath().toStdString()));

    QByteArray out;
    QByteArray err;
    const QStringList ports{"--port", silent.path(),   "--port", slow.portPath(),
                            "--port", echo.path(),     "--port", garbage.path(),
                            "--port", held.portPath(), "--port", fast.portPath()};
    QCOMPARE(run(ports + QStringList{"--timeout", "150"}, &out, &err), 0);
    const QList<QByteArray> lines = out.split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).startsWith(slow.portPath().toLocal8Bit() + "\t9600\t"), out.constData());
    QVERIFY2(lines.at(0).contains(",SL000096,"), out.constData());
    QVERIFY2(lines.at(1).startsWith(fast.portPath().toLocal8Bit() + "\t115200\t"), out.constData());
    QVERIFY2(lines.at(1).contains(",FS115200,"), out.constData());
    QVERIFY2(err.contains(held.portPath().toLocal8Bit() + ": in use by another program"),
             err.constData());
    for (const QString& odd : {silent.path(), echo.path(), garbage.path()})
        QVERIFY2(err.contains(odd.toLocal8Bit() + ": no answer"), err.constData());
    // The held port was never written to.
    QCOMPARE(held.received().size(), 0);
    holder.closeDevice(true);

    // Only the rates asked for, as JSON.
    QCOMPARE(
        run({"--port", fast.portPath(), "--port", slow.portPath(), "--rates", "9600", "--json"},
            &out),
        0);
    QCOMPARE(out.count('\n'), 1);
    QVERIFY2(out.startsWith("{\"port\": \"" + slow.portPath().toLocal8Bit() + "\", \"path\": \"" +
                            slow.portPath().toLocal8Bit() +
                            "\", \"rate\": 9600, \"baudIndex\": 5, \"identity\": \""),
             out.constData());

    // Nothing answers.
    QCOMPARE(run({"--port", silent.path(), "--timeout", "50"}, &out), 1);
    QVERIFY(out.isEmpty());
}

void TestPortsProbe::saveStoresTheFirstDevice()
{
    QByteArray out;
    QCOMPARE(
        run({"--port", fast.portPath(), "--port", slow.portPath(), "--save", "--instance", "3"},
            &out),
        0);
    QSettings store(root.filePath(QStringLiteral("config/Orvik Technology/Tillor.exe.conf")),
                    QSettings::IniFormat);
    QCOMPARE(store.value("3/Device/PortName").toString(), fast.portPath());
    QCOMPARE(store.value("3/Device/BaudIndex").toInt(), 9);
    QVERIFY(!store.contains("Device/PortName"));
}

void TestPortsProbe::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("rate outside the table") << QStringList{"--rates", "9601"};
    QTest::newRow("no timeout") << QStringList{"--timeout", "0"};
    QTest::newRow("instance without save") << QStringList{"--instance", "3"};
    QTest::newRow("unknown") << QStringList{"--fast"};
}

void TestPortsProbe::badArguments()
{
    QFETCH(QStringList, args);
    QByteArray out;
    QCOMPARE(run(args, &out), 2);
}

QTEST_GUILESS_MAIN(TestPortsProbe)
#include "tst_portsprobe.moc"
