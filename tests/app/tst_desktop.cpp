// test-labels: gui
// The desktop program end to end, on a private X display with the XEmbed tray host
// trayer: the tray icon, the refused second launch, the missing tray and the autorun
// start that runs a command file against the emulator.
#include "support/emulatorprocess.h"
#include "support/exposition.h"
#include "support/x11session.h"
#include "ui/languages.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

constexpr int launchTimeoutMs = 15000;

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> home;
    std::vector<std::unique_ptr<QProcess>> programs;
    std::unique_ptr<X11Session> session;

    // A fresh display for one case; it outlives the programs started on it.
    X11Session& display(bool withTray)
    {
        session = std::make_unique<X11Session>();
        QString error;
        if (!session->start(withTray, &error))
            qWarning("%s", qPrintable(error));
        return *session;
    }

    QString path(const QString& leaf) const { return home->path() + u'/' + leaf; }

    // The program's environment: this test's display and private folders, so that
    // neither the user's settings nor the single-instance key of a running Tillor is
    // touched (the shared-memory key files live in the temporary folder).
    QProcessEnvironment environment(const QString& display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        env.insert("TMPDIR", path("tmp"));
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        return env;
    }

    QProcess* launch(const QString& display, const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment(display));
        process->setProgram(QStringLiteral(TILLOR_APP_PATH));
        process->setArguments(arguments);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start();
        programs.push_back(std::move(process));
        return programs.back().get();
    }

    // The day's log of the instance without an instance argument.
    QString todaysLog() const
    {
        QFile file(path("data") + "/Orvik Technology/Tillor Bulgaria/" +
                   QDate::currentDate().toString("yyyy-MM-dd") + ".log");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The settings file the program reads, written before it starts.
    std::unique_ptr<QSettings> settingsFile()
    {
        return std::make_unique<QSettings>(path("config") + "/Orvik Technology/Tillor.exe.conf",
                                           QSettings::NativeFormat);
    }

    static const X11Session::Window*
    find(const QList<X11Session::Window>& windows,
         const std::function<bool(const X11Session::Window&)>& match, X11Session::Window* out)
    {
        for (const X11Session::Window& window : windows) {
            if (match(window)) {
                *out = window;
                return out;
            }
        }
        return nullptr;
    }

    // A mapped top-level window of the process whose title satisfies `title`.
    bool waitForWindow(X11Session& x, QProcess* process,
                       const std::function<bool(const QString&)>& title, X11Session::Window* out)
    {
        return waitUntil(
            [&]() {
                return find(
                           x.windowsOf(process->processId()),
                           [&](const X11Session::Window& w) {
                               // larger than a tray icon, whose window is top-level until it is
                               // docked
                               return w.topLevel && w.mapped && w.width > 64 && w.height > 32 &&
                                      title(w.title);
                           },
                           out) != nullptr;
            },
            launchTimeoutMs);
    }

    // Nice values of every thread of a process.
    static QList<int> niceValues(qint64 pid)
    {
        QList<int> values;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(tasks.filePath(task) + "/stat");
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // the fields after the command name, which is in parentheses
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 16)
                values << fields.at(16).toInt();
        }
        return values;
    }

    static QByteArray readAll(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Everything the program logged today.
    QByteArray logText() const
    {
        QByteArray text;
        const QDir folder(path("data/Orvik Technology/Tillor Bulgaria"));
        for (const QString& name : folder.entryList({QStringLiteral("*.log")})) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text;
    }

    static QImage image(const X11Session::Image& grabbed)
    {
        if (grabbed.pixels.isEmpty())
            return QImage();
        return QImage(reinterpret_cast<const uchar*>(grabbed.pixels.constData()), grabbed.width,
                      grabbed.height, grabbed.width * 4, QImage::Format_RGB32)
            .copy();
    }

    // The window drawn and unchanged since the last look.
    static bool settled(X11Session& x, quint32 id, QImage* shown)
    {
        const QImage now = image(x.grab(id));
        if (now.isNull() || now.pixel(0, 0) == now.pixel(now.width() / 2, now.height() / 2))
            return false;
        const bool same = now == *shown;
        *shown = now;
        return same;
    }

    static bool ended(QProcess* process, int timeoutMs = launchTimeoutMs)
    {
        return process->state() == QProcess::NotRunning || process->waitForFinished(timeoutMs);
    }

    // Settings of instance `prefix` that run one named command file against `port` and
    // answer into one named answer file.
    void writeServiceSettings(const QString& prefix, const QString& port, bool waitAppCall)
    {
        auto settings = settingsFile();
        settings->setValue(prefix + "Other/AutoStart", 1);
        settings->setValue(prefix + "Other/WaitAppCall", waitAppCall ? 1 : 0);
        settings->setValue(prefix + "Device/PortName", port);
        settings->setValue(prefix + "Device/BaudIndex", 6);
        settings->setValue(prefix + "Files/ExecFileName", path("in/cmd.txt"));
        settings->setValue(prefix + "Files/ExecFileNameParam", true);
        settings->setValue(prefix + "Files/AnswFileName", path("out/answer.txt"));
        settings->setValue(prefix + "Files/AnswFileOpts", 0);
        settings->setValue(prefix + "Files/AnswFileType", 0);
        settings->setValue(prefix + "Other/ScanTime", 100);
    }

    // The program of the instance without an argument, started into the tray of a fresh
    // display with `emulator` (started here) as its device and its HTTP interface on a
    // free loopback port: that port, 0 when something did not come up.
    quint16 startWithHttp(EmulatorProcess& emulator)
    {
        if (!emulator.start()) {
            qWarning("%s", emulator.errorOutput().constData());
            return 0;
        }
        X11Session& x = display(true);
        if (x.display().isEmpty())
            return 0;
        writeServiceSettings(QString(), emulator.portPath(), false);
        quint16 port = 0;
        {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                return 0;
            port = probe.serverPort();
        }
        settingsFile()->setValue("Http/Listen", QStringLiteral("127.0.0.1:%1").arg(port));
        QProcess* program = launch(x.display(), {QStringLiteral("autorun")});
        const bool up =
            waitUntil([&]() { return x.trayIconDocked(program->processId()); }, launchTimeoutMs) &&
            waitUntil([&]() { return logText().contains("HTTP interface listening on"); },
                      launchTimeoutMs);
        return up ? port : 0;
    }

    struct HttpReply
    {
        int status = 0;
        QByteArray body;
    };
    // A request to the program's interface on `port`, with a text body when one is given.
    static HttpReply httpRequest(quint16 port, const QString& path,
                                 const QByteArray& body = QByteArray())
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        QNetworkReply* reply = body.isEmpty() ? manager.get(request) : manager.post(request, body);
        waitUntil([&]() { return reply->isFinished(); }, 20000);
        HttpReply answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        delete reply;
        return answer;
    }

    void writeCommandFile()
    {
        QFile command(path("in/cmd.txt"));
        QVERIFY(command.open(QIODevice::WriteOnly));
        command.write("163,1,______,_,__;\n");
    }

private Q_SLOTS:
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        for (const char* sub : {"config", "data", "runtime", "tmp", "in", "out"})
            QVERIFY(QDir(home->path()).mkdir(sub));
        QFile::setPermissions(path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void cleanup()
    {
        // The program has no quit path from outside but the tray menu; a crash-like end
        // is what the guard must survive anyway.
        for (auto& process : programs) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000))
                    process->kill();
                process->waitForFinished(2000);
            }
        }
        programs.clear();
        session.reset();
        home.reset();
    }

    void startsInTrayAndRefusesSecondLaunch()
    {
        X11Session& x = display(true);
        QVERIFY(!x.display().isEmpty());

        QProcess* first = launch(x.display(), {});
        QVERIFY(first->waitForStarted());
        X11Session::Window window;
        QVERIFY(waitForWindow(
            x, first,
            [](const QString& title) { return title.startsWith(QStringLiteral("Tillor.exe - ")); },
            &window));
        QCOMPARE(window.title, QStringLiteral("Tillor.exe - Bulgaria 1.1.27.0 ; COM1, 9600"));
        QVERIFY(waitUntil([&]() { return x.trayIconDocked(first->processId()); }, launchTimeoutMs));
        // Raised priority for every thread where the system permits it (as root it does).
        const QList<int> nice = niceValues(first->processId());
        QVERIFY(nice.size() >= 2);
        for (int value : nice)
            QVERIFY(geteuid() == 0 ? value < 0 : value <= 0);

        // A second launch says so in a box and ends with -1.
        QProcess* second = launch(x.display(), {});
        X11Session::Window box;
        QVERIFY(waitForWindow(
            x, second, [](const QString& title) { return title == QStringLiteral("Tillor.exe"); },
            &box));
        QVERIFY(second->state() == QProcess::Running);
        QVERIFY(x.closeWindow(box.id));
        QVERIFY(ended(second));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(static_cast<signed char>(second->exitCode()), -1);
        // The refused launch leaves one line in the log, never a start banner of its own.
        const QString log = todaysLog();
        QCOMPARE(log.count(QStringLiteral(" Starting =====")), 1);
        QCOMPARE(log.count(QStringLiteral(" A second launch was refused")), 1);

        // With WaitAppCall the further launch is the host's call: silent, still -1.
        settingsFile()->setValue("Other/WaitAppCall", 1);
        QProcess* call = launch(x.display(), {});
        QVERIFY(ended(call));
        QCOMPARE(static_cast<signed char>(call->exitCode()), -1);

        // Another instance key runs beside the first.
        QProcess* other = launch(x.display(), {QStringLiteral("3")});
        QVERIFY(waitForWindow(
            x, other,
            [](const QString& title) { return title.startsWith(QStringLiteral("Tillor.exe - ")); },
            &window));
        QVERIFY(first->state() == QProcess::Running);
        QVERIFY(other->state() == QProcess::Running);
    }

    void displayWithoutTray()
    {
        X11Session& x = display(false);
        QVERIFY(!x.display().isEmpty());
        QProcess* program = launch(x.display(), {});
        X11Session::Window box;
        QVERIFY(waitForWindow(
            x, program, [](const QString& title) { return title == QStringLiteral("Systray"); },
            &box));
        QVERIFY(x.closeWindow(box.id));
        QVERIFY(ended(program));
        QCOMPARE(static_cast<signed char>(program->exitCode()), -2);
    }

    // The window's Exit, confirmed with OK, ends the program while the window is shown
    // (it used to hide into the tray and keep running).
    void exitButtonEndsTheProgram()
    {
        X11Session& x = display(true);
        QVERIFY(!x.display().isEmpty());
        QProcess* program = launch(x.display(), {});
        X11Session::Window window;
        QVERIFY(waitForWindow(
            x, program,
            [](const QString& title) { return title.startsWith(QStringLiteral("Tillor.exe - ")); },
            &window));
        QVERIFY(
            waitUntil([&]() { return x.trayIconDocked(program->processId()); }, launchTimeoutMs));
        constexpr quint8 eKey = 26;                    // E in the server's default keymap
        constexpr quint8 returnKey = 36;               // Return
        constexpr quint16 altMask = 8;                 // Mod1
        QVERIFY(x.pressKey(window.id, eKey, altMask)); // "&Exit"
        X11Session::Window box;
        QVERIFY(waitForWindow(
            x, program, [](const QString& title) { return title == QStringLiteral("Tillor.exe"); },
            &box));
        QVERIFY(x.pressKey(box.id, returnKey, 0)); // OK is preselected
        QVERIFY2(ended(program), "Exit, OK left the program running");
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        QCOMPARE(logText().count(" Closing ====="), 1);
    }

    void autorunStartsHiddenAndRuns()
    {
        EmulatorProcess emulator;
        QVERIFY2(emulator.start(), emulator.errorOutput().constData());
        X11Session& x = display(true);
        QVERIFY(!x.display().isEmpty());
        writeServiceSettings(QStringLiteral("3/"), emulator.portPath(), false);
        QProcess* program = launch(x.display(), {QStringLiteral("3"), QStringLiteral("autorun")});
        QVERIFY(
            waitUntil([&]() { return x.trayIconDocked(program->processId()); }, launchTimeoutMs));
        // hidden: no main window on the screen
        for (const X11Session::Window& w : x.windowsOf(program->processId()))
            QVERIFY2(!(w.topLevel && w.mapped && w.title.startsWith("Tillor.exe - ")),
                     qPrintable(w.title));

        writeCommandFile();
        QVERIFY2(waitUntil([&]() { return !QFile::exists(path("in/cmd.txt")); }, 20000),
                 "the command file was not taken");
        QFile answer(path("out/answer.txt"));
        QVERIFY(waitUntil([&]() { return answer.exists() && answer.size() > 0; }, 5000));
        QVERIFY(answer.open(QIODevice::ReadOnly));
        const QByteArray text = answer.readAll();
        QVERIFY2(text.startsWith("163,1,"), text.constData());
        QVERIFY(program->state() == QProcess::Running);

        // The tray host goes away: the program goes on, says so in its log and puts its
        // window back on the screen, where the operator can still reach it.
        x.stopTray();
        QVERIFY(waitUntil([&]() { return logText().contains("The system tray has gone away"); },
                          launchTimeoutMs));
        X11Session::Window window;
        QVERIFY(waitForWindow(
            x, program,
            [](const QString& title) { return title.startsWith(QStringLiteral("Tillor.exe - ")); },
            &window));
        QVERIFY(program->state() == QProcess::Running);
        // and when it comes back, the icon is docked again
        QString error;
        QVERIFY2(x.startTray(&error), qPrintable(error));
        QVERIFY(
            waitUntil([&]() { return logText().contains("The system tray is available again."); },
                      launchTimeoutMs));
        QVERIFY(
            waitUntil([&]() { return x.trayIconDocked(program->processId()); }, launchTimeoutMs));
    }

    // The window in every language, both tabs, as PNG files in the build folder for a
    // person to look at: screenshots/<language>-<tab>.png.
    void screenshotsInEveryLanguage()
    {
        X11Session& x = display(true);
        QVERIFY(!x.display().isEmpty());
        const QString folder = QStringLiteral(TILLOR_BIN_DIR "/screenshots");
        QVERIFY(QDir().mkpath(folder));
        constexpr quint8 tabKey = 23; // Tab in the server's default keymap
        constexpr quint16 controlMask = 4;
        for (int index = 0; index < Languages::languageCount; ++index) {
            settingsFile()->setValue("Other/LangIndex", index);
            QProcess* program = launch(x.display(), {});
            X11Session::Window window;
            QVERIFY(waitForWindow(
                x, program, [](const QString&) { return true; }, &window));
            const QString name = QString::fromLatin1(Languages::sourceName(index));
            QImage settings;
            QVERIFY2(waitUntil([&]() { return settled(x, window.id, &settings); }, launchTimeoutMs),
                     qPrintable(name));
            QVERIFY(settings.save(folder + u'/' + name + QStringLiteral("-settings.png")));
            // Ctrl+Tab: the next tab
            QVERIFY(x.pressKey(window.id, tabKey, controlMask));
            QImage reports;
            QVERIFY2(
                waitUntil([&]() { return settled(x, window.id, &reports) && reports != settings; },
                          launchTimeoutMs),
                qPrintable(name));
            QVERIFY(reports.save(folder + u'/' + name + QStringLiteral("-reports.png")));
            program->terminate();
            QVERIFY(ended(program));
        }
    }

    // The desktop program answers on its HTTP port too, through its own output thread.
    void servesHttpRequests()
    {
        EmulatorProcess emulator;
        const quint16 port = startWithHttp(emulator);
        QVERIFY(port != 0);
        const HttpReply reply =
            httpRequest(port, QStringLiteral("/v1/command-files"), "163,1,______,_,__;\n");
        QCOMPARE(reply.status, 200);
        QVERIFY2(reply.body.startsWith("163,1,") && reply.body.contains(",Ok;"),
                 reply.body.constData());
    }

    // The same figures as the headless service: /metrics passes promtool, and a receipt
    // the window's output thread ran is counted.
    void servesMetrics()
    {
        EmulatorProcess emulator;
        const quint16 port = startWithHttp(emulator);
        QVERIFY(port != 0);
        const auto metrics = [&]() {
            const HttpReply reply = httpRequest(port, QStringLiteral("/metrics"));
            const PromtoolVerdict verdict = checkExposition(reply.body);
            [&]() {
                QVERIFY2(reply.status == 200, reply.body.constData());
                QVERIFY2(!verdict.installed || verdict.passed,
                         (verdict.output + "\n" + reply.body).constData());
            }();
            return reply.body;
        };
        const QByteArray before = metrics();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(sampleValue(before, "tillor_records_sent_total"), 0.0);
        QVERIFY(std::isnan(sampleValue(before, "tillor_receipts_total{result=\"closed\"}")));

        const HttpReply sale = httpRequest(port, QStringLiteral("/v1/command-files"),
                                           "S,1,______,_,__;Bread;1.00;;;;1;;;\n"
                                           "T,2,______,_,__;0;;\n");
        QVERIFY2(sale.status == 200, sale.body.constData());
        const QByteArray after = metrics();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(sampleValue(after, "tillor_receipts_total{result=\"closed\"}"), 1.0);
        QCOMPARE(sampleValue(after, "tillor_runs_total{result=\"0\"}"), 1.0);
        QCOMPARE(sampleValue(after, "tillor_records_sent_total"), 2.0);
        QCOMPARE(sampleValue(after, "tillor_device_up"), 1.0);
        QCOMPARE(sampleValue(after, "tillor_http_requests_total{method=\"POST\",route=\"/v1/"
                                    "command-files\",status=\"200\"}"),
                 1.0);
    }

    void hostCallRunsTheFile()
    {
        // With WaitAppCall a file waits for the host's call, a further launch; one call
        // runs one scan, and the file stays where it is.
        EmulatorProcess emulator;
        QVERIFY2(emulator.start(), emulator.errorOutput().constData());
        X11Session& x = display(true);
        QVERIFY(!x.display().isEmpty());
        writeServiceSettings(QStringLiteral("4/"), emulator.portPath(), true);
        QProcess* service = launch(x.display(), {QStringLiteral("4"), QStringLiteral("autorun")});
        QVERIFY(
            waitUntil([&]() { return x.trayIconDocked(service->processId()); }, launchTimeoutMs));
        writeCommandFile();
        const QString answer = path("out/answer.txt");
        for (int call = 0; call < 2; ++call) {
            QTest::qWait(1500);
            QVERIFY2(!QFile::exists(answer), "a scan ran without a call");
            QProcess* host = launch(x.display(), {QStringLiteral("4")});
            QVERIFY(ended(host));
            QCOMPARE(static_cast<signed char>(host->exitCode()), -1);
            QVERIFY2(waitUntil([&]() { return QFileInfo(answer).size() > 0; }, 20000),
                     "the call did not start a scan");
            QVERIFY2(readAll(answer).startsWith("163,1,"), readAll(answer).constData());
            QVERIFY(QFile::exists(path("in/cmd.txt")));
            QTest::qWait(300); // the answer file is complete
            QVERIFY(QFile::remove(answer));
        }
        QVERIFY(service->state() == QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
