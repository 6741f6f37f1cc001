// test-labels: windows wine
// The process layers, cross-built with mingw-w64, run under Wine: the priority, the
// single-instance guard, the start-up shortcut, the stop requests and the hot-plug
// watcher, each exercised by its check program (windows/*check.cpp).
#include "support/x11session.h"
#include "wineprefix.h"
#include "winetest.h"

#include <QtTest>

#include <csignal>

using WineTest::waitForLine;

namespace {

// What Wine's console of a terminal wrote, as text: it moves the cursor over blanks and
// hides it around each character.
QByteArray consoleText(const QByteArray& output)
{
    QString text = QString::fromUtf8(output);
    text.replace(QStringLiteral("\x1b[1C"), QStringLiteral(" "));
    text.replace(QRegularExpression(QStringLiteral("\x1b\\[[0-9;?]*[A-Za-z]")), QString());
    text.remove(QLatin1Char('\r'));
    return text.toUtf8();
}

} // namespace

class TestWindowsProcess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void priorityRaised();
    void secondInstanceRefused();
    void startupShortcut();
    void startupFolderNotWritable();
    void stopOnInterrupt();
    void stopSentThroughTheConsole_data();
    void stopSentThroughTheConsole();
    void hotplugRegistration_data();
    void hotplugRegistration();
    void hotplugMessages();

private:
    WinePrefix m_prefix;
};

void TestWindowsProcess::initTestCase()
{
    QVERIFY2(WineTest::createPrefix(m_prefix), qPrintable(m_prefix.errorText()));
}

void TestWindowsProcess::priorityRaised()
{
    QByteArray output;
    QVERIFY2(m_prefix.run(QStringLiteral("prioritycheck"), {}, &output) == 0, output.constData());
}

// A further launch of the same key is refused and raises the call flag while the first
// runs; once the first is killed, its key is free, even while another process keeps the
// shared block (and the call flag the dead owner never took) alive.
void TestWindowsProcess::secondInstanceRefused()
{
    const QString key = QStringLiteral("{BEEFDEAD-0497-11d3-A180-00105A27FF05}");
    const QString otherKey = QStringLiteral("{BEEFDEAD-0497-11d3-A180-00105A27FF06}");
    const QString program = QStringLiteral("instancecheck");
    const QString launch = QStringLiteral("launch");
    QByteArray output;
    QByteArray line;
    auto start = [&](QProcess& process, const QString& mode, const QByteArray& says) {
        m_prefix.prepare(process, program, {mode, key});
        process.start();
        return process.waitForStarted() && waitForLine(process, &line, 30000) && line == says;
    };
    auto take = [&](QProcess& owner) {
        owner.write("take\n");
        return waitForLine(owner, &line, 30000) ? line : QByteArray();
    };

    QProcess first;
    QVERIFY2(start(first, QStringLiteral("hold"), "claimed"), line.constData());
    QCOMPARE(take(first), QByteArray("nocall"));
    QProcess keeper;
    QVERIFY2(start(keeper, QStringLiteral("attach"), "attached"), line.constData());

    QCOMPARE(m_prefix.run(program, {launch, key}, &output), 1);
    QCOMPARE(output.trimmed(), QByteArray("running"));
    QCOMPARE(m_prefix.run(program, {launch, otherKey}, &output), 0);
    QCOMPARE(take(first), QByteArray("call"));
    QCOMPARE(take(first), QByteArray("nocall"));
    QCOMPARE(m_prefix.run(program, {launch, key}, &output), 1);

    // Killed with the call flag raised: its mutex is left abandoned.
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QProcess next;
    QVERIFY2(start(next, QStringLiteral("hold"), "claimed"), line.constData());
    QCOMPARE(take(next), QByteArray("nocall"));
    QCOMPARE(m_prefix.run(program, {launch, key}, &output), 1);
    QCOMPARE(output.trimmed(), QByteArray("running"));
    next.kill();
    next.waitForFinished(10000);
    keeper.write("\n");
    QVERIFY(keeper.waitForFinished(10000));
}

void TestWindowsProcess::startupShortcut()
{
    QByteArray output;
    const int exitCode =
        m_prefix.run(QStringLiteral("autostartcheck"), {QStringLiteral("entries")}, &output);
    QVERIFY2(exitCode == 0, output.constData());
    // The shortcut it left is a shell link file: its header starts with its own size.
    const QList<QByteArray> lines = output.trimmed().split('\n');
    const QString left = QString::fromUtf8(lines.last().trimmed());
    QVERIFY2(left.endsWith(QLatin1String("\\Tillor3.lnk")), qPrintable(left));
    QFile link(m_prefix.unixPath(left));
    QVERIFY2(link.open(QIODevice::ReadOnly), qPrintable(link.fileName()));
    QCOMPARE(link.read(4), QByteArray("\x4C\0\0\0", 4));
}

void TestWindowsProcess::startupFolderNotWritable()
{
    QByteArray output;
    const int exitCode =
        m_prefix.run(QStringLiteral("autostartcheck"), {QStringLiteral("unwritable")}, &output);
    QVERIFY2(exitCode == 0, output.constData());
}

// Wine hands a SIGINT of the process to its console handlers as Ctrl+C, on a thread of
// their own, as Windows does: the stop is reported once, and a second changes nothing.
void TestWindowsProcess::stopOnInterrupt()
{
    QProcess check;
    m_prefix.prepare(check, QStringLiteral("stopcheck"), {QStringLiteral("wait")});
    check.start();
    QVERIFY(check.waitForStarted());
    QByteArray line;
    QVERIFY2(waitForLine(check, &line, 30000), check.readAllStandardError().constData());
    QCOMPARE(line, QByteArray("watching"));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(::kill(pid_t(check.processId()), SIGINT), 0);
        QTest::qWait(100);
    }
    QVERIFY(check.waitForFinished(30000));
    QByteArray output = check.readAllStandardOutput();
    QVERIFY2(check.exitCode() == 0, (output + check.readAllStandardError()).constData());
    QCOMPARE(output.replace('\r', "").split('\n'),
             QList<QByteArray>({"stop Ctrl+C", "stopped", ""}));
}

void TestWindowsProcess::stopSentThroughTheConsole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QByteArray>("wineFault");
    QTest::addColumn<QByteArray>("faultOutput");
    // On a terminal Wine gives the programs a console of its own; without one the
    // console it makes cannot carry the requests.
    const QByteArray noTerminal("Wine's console of a program without a terminal refuses "
                                "GenerateConsoleCtrlEvent (error 12)");
    const QByteArray noBreak("Wine's GenerateConsoleCtrlEvent sends no Ctrl+Break (error 6)");
    const QByteArray notSent("not sent: error ");
    QTest::newRow("Ctrl+C on a terminal")
        << QStringLiteral("c") << true << QByteArray() << QByteArray();
    QTest::newRow("Ctrl+C without a terminal")
        << QStringLiteral("c") << false << noTerminal << notSent + "12";
    QTest::newRow("Ctrl+Break to its group")
        << QStringLiteral("break") << true << noBreak << notSent + "6";
    QTest::newRow("Ctrl+Break to the console")
        << QStringLiteral("break-console") << true << noBreak << notSent + "6";
    QTest::newRow("Ctrl+Break without a terminal")
        << QStringLiteral("break") << false << noTerminal << notSent + "12";
}

// Another Windows process sends the request with GenerateConsoleCtrlEvent; the check
// program tells whether the stop came once.
void TestWindowsProcess::stopSentThroughTheConsole()
{
    QFETCH(QString, kind);
    QFETCH(bool, terminal);
    QFETCH(QByteArray, wineFault);
    QFETCH(QByteArray, faultOutput);
    QProcess check;
    m_prefix.prepare(check, QStringLiteral("stopcheck"), {QStringLiteral("send"), kind});
    if (terminal) {
        // script(1) runs it on a pseudo-terminal and passes its exit code on.
        QStringList words{check.program()};
        words += check.arguments();
        for (QString& word : words)
            word = QLatin1Char('\'') + word + QLatin1Char('\'');
        check.setArguments(
            {QStringLiteral("-qec"), words.join(QLatin1Char(' ')), QStringLiteral("/dev/null")});
        check.setProgram(QStringLiteral("script"));
    }
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start();
    QVERIFY(check.waitForStarted());
    QVERIFY(check.waitForFinished(60000));
    const QByteArray output = consoleText(check.readAll());
    qInfo("%s", output.trimmed().constData());
    if (!wineFault.isEmpty()) {
        // Failed for the known reason, not another; the console wraps long lines.
        QVERIFY2(QByteArray(output).replace('\n', "").contains(faultOutput), output.constData());
        QEXPECT_FAIL("", wineFault.constData(), Abort);
    }
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             output.constData());
}

void TestWindowsProcess::hotplugRegistration_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<QByteArray>("window");
    // Ports are announced only to top-level windows; without a display Wine makes none,
    // and the watcher does with a message-only window.
    QTest::newRow("a display") << true << QByteArray("registered, top-level window");
    QTest::newRow("no display") << false << QByteArray("registered, message-only window");
}

void TestWindowsProcess::hotplugRegistration()
{
    QFETCH(bool, display);
    QFETCH(QByteArray, window);
    // The desktop of a prefix is made by its first program, with or without a display:
    // the display gets a prefix of its own, made on it.
    X11Session session;
    WinePrefix onDisplay;
    const WinePrefix* prefix = &m_prefix;
    if (display) {
        QString error;
        QVERIFY2(session.start(false, &error), qPrintable(error));
        onDisplay.setDisplay(session.display());
        QVERIFY2(onDisplay.create(), qPrintable(onDisplay.errorText()));
        prefix = &onDisplay;
    }
    QByteArray output;
    const int exitCode =
        prefix->run(QStringLiteral("hotplugcheck"), {QStringLiteral("register")}, &output);
    QVERIFY2(exitCode == 0, output.constData());
    QCOMPARE(output.trimmed(), window);
}

void TestWindowsProcess::hotplugMessages()
{
    QByteArray output;
    const int exitCode =
        m_prefix.run(QStringLiteral("hotplugcheck"), {QStringLiteral("messages")}, &output);
    QVERIFY2(exitCode == 0, output.constData());
    QVERIFY2(output.trimmed().endsWith("others"), output.constData());
}

QTEST_GUILESS_MAIN(TestWindowsProcess)
#include "tst_windowsprocess.moc"
