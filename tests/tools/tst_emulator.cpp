#include "device/frame.h"
#include "support/emulatorprocess.h"
#include "support/rawline.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

// The emulator's side of the protocol, by raw frames over its pseudo-terminal: answers,
// refusals of bad frames, the repeat of a retried frame, faults, options.
class TestEmulator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void answers_data();
    void answers();
    void badFramesGetNak_data();
    void badFramesGetNak();
    void retriedFrameIsAnsweredAgainNotExecuted();
    void faults_data();
    void faults();
    void faultCountAndCommand();
    void silentThenRetry();
    void synBeforeAndInsteadOfAnswer();
    void nakLeavesCommandUndone();
    void faultScript();
    void badOptions_data();
    void badOptions();
    void help();
    void requestFromTheCommandLine();
    void reopenedLineIsServed();
    void linkAndCleanExit();
    void servesAGivenDevice();
    void unwritableOutput_data();
    void unwritableOutput();
    void keepsFilesInTheWay_data();
    void keepsFilesInTheWay();

private:
    RawLine::Parsed exchangeParsed(quint8 seq, quint8 cmd, const QByteArray& data);
    EmulatorProcess emulator;
    RawLine line;
};

void TestEmulator::initTestCase()
{
    QVERIFY2(emulator.start({"--serial", "AB123456", "--fm", "02000077", "--vat", "BG999",
                             "--param3", "7", "--param15", "15", "--param20", "3"}),
             emulator.errorOutput().constData());
}

void TestEmulator::init()
{
    QVERIFY(line.open(emulator.portPath()));
    bool ok = false;
    emulator.control("clear-faults", &ok);
    QVERIFY(ok);
}

RawLine::Parsed TestEmulator::exchangeParsed(quint8 seq, quint8 cmd, const QByteArray& data)
{
    RawLine::Parsed parsed;
    const RawLine::Answer answer = line.exchange(seq, cmd, data);
    if (!RawLine::parse(answer.frame, &parsed))
        qWarning("no answer frame: %s", answer.frame.toHex(' ').constData());
    return parsed;
}

void TestEmulator::answers_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("status");
    const QByteArray okStatus = QByteArray::fromHex("808080808080");
    QByteArray params;
    for (int i = 0; i < 25; ++i)
        params += QByteArray::number(i == 3 ? 7 : i == 15 ? 15 : i == 20 ? 3 : 0) + ',';
    QTest::newRow("identity 90") << 0x5A << QByteArray()
                                 << QByteArray("TILLOR-EMU,1.00,24Dec26,0000,AB123456,02000077")
                                 << okStatus;
    QTest::newRow("VAT number 99") << 0x63 << QByteArray() << QByteArray("BG999\r") << okStatus;
    QTest::newRow("parameters 128") << 0x80 << QByteArray() << params << okStatus;
    QTest::newRow("P class 0x60") << 0x60 << QByteArray("x") << QByteArray("P") << okStatus;
    QTest::newRow("P class 0xDF") << 0xDF << QByteArray() << QByteArray("P") << okStatus;
    QTest::newRow("0x98 with P data") << 0x98 << QByteArray("P1") << QByteArray("P") << okStatus;
    QTest::newRow("0x98 with D data") << 0x98 << QByteArray("DA") << QByteArray() << okStatus;
    QTest::newRow("0x9A not R") << 0x9A << QByteArray("X") << QByteArray("P") << okStatus;
    QTest::newRow("0x9A with R") << 0x9A << QByteArray("R") << QByteArray() << okStatus;
    QTest::newRow("plain 0x3D") << 0x3D << QByteArray("24-12-26 10:00:00") << QByteArray()
                                << okStatus;
    QTest::newRow("unknown 0x2D") << 0x2D << QByteArray() << QByteArray()
                                  << QByteArray::fromHex("A28080808080");
}

void TestEmulator::answers()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, status);
    static quint8 seq = 0x20;
    ++seq;
    const RawLine::Parsed p = exchangeParsed(seq, quint8(cmd), data);
    QVERIFY(p.checksumOk);
    QCOMPARE(int(p.len), 0x20 + answer.size() + 11);
    QCOMPARE(p.seq, seq);
    QCOMPARE(int(p.cmd), cmd);
    QCOMPARE(p.data, answer);
    QCOMPARE(p.status.toHex(), status.toHex());
}

void TestEmulator::badFramesGetNak_data()
{
    QTest::addColumn<QByteArray>("frame");
    QByteArray good = Frame::buildCommand(0x30, 0x5A, "");
    QByteArray badBcc = good;
    badBcc[good.size() - 2] = char(good.at(good.size() - 2) ^ 1);
    QByteArray badLen = good;
    badLen[1] = char(0x25);
    QTest::newRow("checksum") << badBcc;
    QTest::newRow("LEN") << badLen;
    QTest::newRow("garbage then a broken frame") << QByteArray("xyz") + badBcc;
}

void TestEmulator::badFramesGetNak()
{
    QFETCH(QByteArray, frame);
    QVERIFY(line.write(frame));
    const RawLine::Answer answer = line.read();
    QCOMPARE(answer.frame.toHex(), QByteArray("15"));
    // The device goes on answering good frames.
    QCOMPARE(exchangeParsed(0x31, 0x63, "").data, QByteArray("BG999\r"));
}

void TestEmulator::retriedFrameIsAnsweredAgainNotExecuted()
{
    const QByteArray salesBefore = emulator.state("total-sales");
    QVERIFY(line.exchange(0x40, 0x30, "1,1,00001").complete);
    const QByteArray sale = Frame::buildCommand(0x41, 0x31, "Tea\tB2.00*1");
    QVERIFY(line.write(sale));
    const QByteArray first = line.read().frame;
    QVERIFY(line.write(sale)); // the link's retry: same frame, same SEQ
    const QByteArray second = line.read().frame;
    QCOMPARE(second, first);
    QCOMPARE(emulator.state("sales"), QByteArray("1"));
    // The same sale with the next SEQ is a new sale.
    QVERIFY(line.exchange(0x42, 0x31, "Tea\tB2.00*1").complete);
    QCOMPARE(emulator.state("sales"), QByteArray("2"));
    QCOMPARE(emulator.state("total-sales").toInt(), salesBefore.toInt() + 2);
    QVERIFY(line.exchange(0x43, 0x82, "").complete); // void, leave no receipt open
    QCOMPARE(emulator.state("receipt"), QByteArray("none"));
}

void TestEmulator::faults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QByteArray>("expected"); // what the answer frame must show
    QTest::newRow("bad-bcc") << QByteArray("bad-bcc") << QByteArray("checksum");
    QTest::newRow("bad-seq") << QByteArray("bad-seq") << QByteArray("seq");
    QTest::newRow("bad-cmd") << QByteArray("bad-cmd") << QByteArray("cmd");
    QTest::newRow("len-ff") << QByteArray("len-ff") << QByteArray("lenff");
    QTest::newRow("no-status") << QByteArray("no-status") << QByteArray("nostatus");
    QTest::newRow("bad-status") << QByteArray("bad-status") << QByteArray("badstatus");
    QTest::newRow("zero") << QByteArray("zero") << QByteArray("zero");
    QTest::newRow("garbage") << QByteArray("garbage:4142") << QByteArray("garbage");
    QTest::newRow("status") << QByteArray("status:A08280808080") << QByteArray("status");
    QTest::newRow("data") << QByteArray("data:5A5A") << QByteArray("data");
    QTest::newRow("text") << QByteArray("text:hello") << QByteArray("text");
}

void TestEmulator::faults()
{
    QFETCH(QByteArray, fault);
    QFETCH(QByteArray, expected);
    bool ok = false;
    emulator.control("fault " + fault + " cmd=0x63", &ok);
    QVERIFY(ok);
    const QByteArray frame = line.exchange(0x50, 0x63, "").frame;
    QVERIFY(!frame.isEmpty());
    const int n = frame.size();
    const QByteArray checked = frame.mid(1, n - 6);
    const bool sumOk = Frame::checksum(checked) == frame.mid(n - 5, 4);
    RawLine::Parsed p;
    if (expected == "checksum") {
        QVERIFY(RawLine::parse(frame, &p));
        QVERIFY(!p.checksumOk);
    } else if (expected == "seq" || expected == "cmd") {
        QVERIFY(RawLine::parse(frame, &p) && p.checksumOk);
        QCOMPARE(expected == "seq" ? p.seq != 0x50 : p.cmd != 0x63, true);
    } else if (expected == "lenff") {
        QVERIFY(sumOk);
        QCOMPARE(quint8(frame.at(1)), quint8(0xFF));
    } else if (expected == "nostatus") {
        QVERIFY(sumOk);
        QCOMPARE(int(quint8(frame.at(1))), 0x20 + checked.size());
        QVERIFY(checked.endsWith(QByteArray(1, Frame::Separator) + Frame::Terminator));
    } else if (expected == "badstatus") {
        QVERIFY(RawLine::parse(frame, &p) && p.checksumOk);
        for (char c : p.status)
            QVERIFY(quint8(c) < 0x80 && c != 0);
    } else if (expected == "zero") {
        QCOMPARE(frame.indexOf('\0'), 4);
        QVERIFY(sumOk);
    } else if (expected == "garbage") {
        QVERIFY(frame.startsWith("AB\x01"));
    } else {
        QVERIFY(RawLine::parse(frame, &p) && p.checksumOk);
        if (expected == "status")
            QCOMPARE(p.status.toHex(), QByteArray("a08280808080"));
        else
            QCOMPARE(p.data, expected == "data" ? QByteArray("ZZ") : QByteArray("hello"));
    }
    // One occurrence only: the next answer is sound again.
    const RawLine::Parsed next = exchangeParsed(0x51, 0x63, "");
    QVERIFY(next.checksumOk);
    QCOMPARE(next.data, QByteArray("BG999\r"));
}

void TestEmulator::faultCountAndCommand()
{
    bool ok = false;
    emulator.control("fault bad-bcc cmd=90 count=2", &ok);
    QVERIFY(ok);
    RawLine::Parsed p;
    QVERIFY(RawLine::parse(line.exchange(0x60, 0x63, "").frame, &p) &&
            p.checksumOk); // other command
    for (quint8 seq : {0x61, 0x62}) {
        QVERIFY(RawLine::parse(line.exchange(seq, 0x5A, "").frame, &p));
        QVERIFY(!p.checksumOk);
    }
    QVERIFY(RawLine::parse(line.exchange(0x63, 0x5A, "").frame, &p) && p.checksumOk);
    // skip: the first answer of the command passes, the second is hit
    emulator.control("fault bad-bcc cmd=90 skip=1", &ok);
    QVERIFY(ok);
    QVERIFY(RawLine::parse(line.exchange(0x70, 0x5A, "").frame, &p) && p.checksumOk);
    QVERIFY(RawLine::parse(line.exchange(0x71, 0x5A, "").frame, &p) && !p.checksumOk);
    QVERIFY(RawLine::parse(line.exchange(0x72, 0x5A, "").frame, &p) && p.checksumOk);
    emulator.control("fault status:A08080808080 count=always", &ok);
    QVERIFY(ok);
    for (quint8 cmd : {0x5A, 0x63, 0x80}) {
        QVERIFY(RawLine::parse(line.exchange(quint8(0x64 + cmd % 8), cmd, "").frame, &p));
        QCOMPARE(p.status.toHex(), QByteArray("a08080808080"));
    }
}

void TestEmulator::silentThenRetry()
{
    bool ok = false;
    emulator.control("lose cmd=0x5A", &ok);
    QVERIFY(ok);
    const QByteArray frame = Frame::buildCommand(0x70, 0x5A, "");
    QVERIFY(line.write(frame));
    QVERIFY(line.readFor(300).isEmpty());
    QVERIFY(line.write(frame));
    RawLine::Parsed p;
    QVERIFY(RawLine::parse(line.read().frame, &p));
    QCOMPARE(p.seq, quint8(0x70));
    QVERIFY(p.data.contains("AB123456"));
}

void TestEmulator::synBeforeAndInsteadOfAnswer()
{
    bool ok = false;
    emulator.control("fault syn:400 cmd=99", &ok);
    QVERIFY(ok);
    RawLine::Answer answer = line.exchange(0x71, 0x63, "");
    QVERIFY(answer.complete);
    QVERIFY2(answer.syn >= 3, QByteArray::number(answer.syn).constData());
    emulator.control("fault syn-only:300 cmd=99", &ok);
    QVERIFY(ok);
    answer = line.exchange(0x72, 0x63, "", 500);
    QVERIFY(!answer.complete);
    QVERIFY(answer.frame.isEmpty());
    QVERIFY(answer.syn >= 3);
}

void TestEmulator::nakLeavesCommandUndone()
{
    QVERIFY(line.exchange(0x73, 0x30, "1,1,00001").complete);
    bool ok = false;
    emulator.control("fault nak cmd=49", &ok);
    QVERIFY(ok);
    const QByteArray sale = Frame::buildCommand(0x74, 0x31, "Milk\tB1.00*1");
    QVERIFY(line.write(sale));
    QCOMPARE(line.read().frame.toHex(), QByteArray("15"));
    QCOMPARE(emulator.state("sales"), QByteArray("0"));
    QVERIFY(line.write(sale));
    QVERIFY(line.read().complete);
    QCOMPARE(emulator.state("sales"), QByteArray("1"));
    QVERIFY(line.exchange(0x75, 0x82, "").complete);
}

void TestEmulator::faultScript()
{
    EmulatorProcess scripted;
    QVERIFY(scripted.start({"--script", QStringLiteral(TILLOR_TEST_DATA "/faults.txt")}));
    RawLine raw;
    QVERIFY(raw.open(scripted.portPath()));
    RawLine::Parsed p;
    for (quint8 seq : {0x21, 0x22, 0x23}) {
        QVERIFY(RawLine::parse(raw.exchange(seq, 0x5A, "").frame, &p));
        QCOMPARE(p.checksumOk, seq == 0x23);
    }
    QVERIFY(RawLine::parse(raw.exchange(0x24, 0x63, "").frame, &p));
    QCOMPARE(p.data, QByteArray("ABC"));
    // The transcript has every frame: four commands in, four answers out.
    QCOMPARE(scripted.received().size(), 4);
    QCOMPARE(scripted.received(0x5A).size(), 3);
    QCOMPARE(scripted.sent().size(), 4);
    QCOMPARE(scripted.received(0x63).first().raw, Frame::buildCommand(0x24, 0x63, ""));
}

void TestEmulator::badOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate", "1"} << QByteArray("unknown option --frobnicate");
    QTest::newRow("unknown fault")
        << QStringList{"--fault", "explode"} << QByteArray("unknown fault");
    QTest::newRow("bad status") << QStringList{"--fault", "status:8080"}
                                << QByteArray("six hex bytes");
    QTest::newRow("bad command") << QStringList{"--fault", "silent cmd=300"}
                                 << QByteArray("no command code");
    QTest::newRow("bad skip") << QStringList{"--fault", "silent skip=-1"}
                              << QByteArray("no number of answers");
    QTest::newRow("bad pace") << QStringList{"--pace", "fast"} << QByteArray("no valid value");
    QTest::newRow("script line") << QStringList{"--script",
                                                QStringLiteral(TILLOR_TEST_DATA "/badfault.txt")}
                                 << QByteArray("badfault.txt:2: unknown fault");
    QTest::newRow("missing script")
        << QStringList{"--script", "/nonexistent/faults"} << QByteArray("/nonexistent/faults");
}

void TestEmulator::badOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QProcess p;
    p.start(EmulatorProcess::executable(), arguments);
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 2);
    const QByteArray err = p.readAllStandardError();
    QVERIFY2(err.contains(message), err.constData());
    QVERIFY(p.readAllStandardOutput().isEmpty());
}

void TestEmulator::help()
{
    QProcess p;
    p.start(EmulatorProcess::executable(), {"--help"});
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 0);
    const QByteArray text = p.readAllStandardOutput();
    for (const char* word :
         {"--link", "--port", "--pace", "--transcript", "--fault", "--script", "--control",
          "--tape", "--password", "syn-only", "paper in|out|low", "power-cycle"})
        QVERIFY2(text.contains(word), word);
}

void TestEmulator::requestFromTheCommandLine()
{
    // A request that changes the device, one that is refused, and a socket nobody serves.
    QProcess p;
    p.start(EmulatorProcess::executable(), {"--request", emulator.controlPath(), "paper", "low"});
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(emulator.state("paper"), QByteArray("low"));
    p.start(EmulatorProcess::executable(), {"--request", emulator.controlPath(), "state"});
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().startsWith("receipt=none paper=low "));
    p.start(EmulatorProcess::executable(), {"--request", emulator.controlPath(), "paper", "gone"});
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("paper in|out|low"));
    p.start(EmulatorProcess::executable(),
            {"--request", emulator.controlPath() + "-none", "state"});
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("cannot connect"));
    bool ok = false;
    emulator.control("paper in", &ok);
    QVERIFY(ok);
}

void TestEmulator::reopenedLineIsServed()
{
    line.close();
    for (quint8 seq : {0x78, 0x79}) {
        RawLine again;
        QVERIFY(again.open(emulator.portPath()));
        RawLine::Parsed p;
        QVERIFY(RawLine::parse(again.exchange(seq, 0x63, "").frame, &p));
        QCOMPARE(p.seq, seq);
    }
}

void TestEmulator::linkAndCleanExit()
{
    QTemporaryDir dir;
    const QString link = dir.filePath("ttyFISCAL");
    EmulatorProcess linked;
    QVERIFY(linked.start({"--link", link}));
    QCOMPARE(QFileInfo(link).symLinkTarget(), linked.portPath());
    RawLine raw;
    QVERIFY(raw.open(link));
    QVERIFY(raw.exchange(0x21, 0x5A, "").complete);
    for (int sig : {SIGTERM, SIGINT}) {
        if (sig == SIGINT) {
            QVERIFY(linked.start({"--link", link}));
        }
        ::kill(pid_t(linked.process().processId()), sig);
        QVERIFY(linked.process().waitForFinished(5000));
        QCOMPARE(linked.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(linked.process().exitCode(), 0);
        QVERIFY(!QFileInfo::exists(link));
    }
}

void TestEmulator::servesAGivenDevice()
{
    // A pseudo-terminal made here stands in for a serial device: the emulator opens its
    // slave side with --port and the test plays the host on the master side.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QString device = QString::fromLocal8Bit(::ptsname(master));
    EmulatorProcess served;
    QVERIFY(served.start({"--port", device, "--baud", "9600"}));
    QCOMPARE(served.portPath(), device);
    const QByteArray frame = Frame::buildCommand(0x21, 0x63, "");
    QCOMPARE(::write(master, frame.constData(), size_t(frame.size())), ssize_t(frame.size()));
    QByteArray answer;
    pollfd p{master, POLLIN, 0};
    while (!answer.endsWith(Frame::End) && ::poll(&p, 1, 2000) > 0) {
        char buffer[64];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        answer.append(buffer, int(n));
    }
    RawLine::Parsed parsed;
    QVERIFY2(RawLine::parse(answer, &parsed), answer.toHex(' ').constData());
    QCOMPARE(parsed.data, QByteArray("123456789\r"));
    served.stop();
    ::close(master);
}

void TestEmulator::unwritableOutput_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--transcript") << "--transcript";
    QTest::newRow("--tape") << "--tape";
}

void TestEmulator::unwritableOutput()
{
    QFETCH(QString, option);
    QProcess p;
    p.start(EmulatorProcess::executable(), {option, "/nonexistent/folder/file.txt"});
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("cannot write /nonexistent/folder/file.txt"));
    QVERIFY(p.readAllStandardOutput().isEmpty()); // no terminal offered
}

void TestEmulator::keepsFilesInTheWay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("--link") << "--link" << QByteArray("is no symbolic link");
    QTest::newRow("--control") << "--control" << QByteArray("is no socket");
}

void TestEmulator::keepsFilesInTheWay()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("precious.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    QProcess p;
    p.start(EmulatorProcess::executable(), {option, path});
    QVERIFY(p.waitForFinished(5000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains(message));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
}

QTEST_GUILESS_MAIN(TestEmulator)
#include "tst_emulator.moc"
