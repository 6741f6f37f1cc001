// test-labels: slow
#include "device/wserial.h"
#include "protocol/devicecommand.h"
#include "service/outputthread.h"
#include "service/servicehost.h"
#include "settings/appsettings.h"
#include "settings/settingssource.h"
#include "support/emulatorprocess.h"
#include "support/inprocessservice.h"
#include "support/keyedpost.h"
#include "support/linkhost.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>
#include <thread>

namespace {

using Command = EmulatorProcess::Command;

// The content of a regular file; a device planted under the name (/dev/full) is never read.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                      : QByteArray("<missing>");
}

QList<quint8> codesOf(const QList<Command>& commands)
{
    QList<quint8> codes;
    for (const Command& c : commands)
        codes.append(c.cmd);
    return codes;
}

// The host's lines of a receipt of two items and its total.
const QByteArray TwoSales = "S,1,______,_,__;Milk;1.20;2;;;1;;;\n"
                            "S,2,______,_,__;Bread;0.80;1;;;1;;;\n"
                            "T,3,______,_,__;0;3.20;;\n";

} // namespace

class TestExecutorRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void salesWithCommentAndDrawer();
    void notExecutedRecordEndsFile();
    void failureInNonFiscalReceipt();
    void refusedOpening();
    void listings();
    void receiptNumberOnDevice();
    void textAndKeywordRecords();
    void journalExport_data();
    void journalExport();
    void leftOpenReceipt_data();
    void leftOpenReceipt();
    void leftOpenNonFiscalReceipt();
    void paperOut_data();
    void paperOut();
    void paperWaitBeyondTheBusyLimit_data();
    void paperWaitBeyondTheBusyLimit();
    void noPaperToVoidTheReceipt_data();
    void noPaperToVoidTheReceipt();
    void lostAnswer_data();
    void lostAnswer();
    void powerCycleDoubles_data();
    void powerCycleDoubles();
    void openingAnswerLost_data();
    void openingAnswerLost();
    void brokenHeaderEndsFile_data();
    void brokenHeaderEndsFile();
    void answerBecomesUnwritable();
    void moveCopyFails();
    void closingRepeatFindsReceiptClosed();

private:
    bool startEmulator(const QStringList& arguments = QStringList());
    // Loses the first answer to each of `commands` and switches the device off and on
    // before the link repeats it.
    std::thread loseAnswerThenPowerCycle(const QList<int>& commands);
    QList<QByteArray> runFile(const QByteArray& content,
                              const std::function<void(OutputThread&)>& setUp = {});

    EmulatorProcess m_emulator;
    QTemporaryDir m_dir;
    QStringList m_messages;
    bool m_commandFileLeft = false;
};

void TestExecutorRun::init()
{
    AppSettings& s = AppSettings::instance();
    s = AppSettings();
    s.ExecFileNameParam = false;
    s.ExecFileName = m_dir.filePath(QStringLiteral("in"));
    s.AnswFileOpts = 2;
    s.ProcPaperErr = 1;
    s.OperName = QStringLiteral("1");
    s.OperPass = QStringLiteral("0000");
    s.BaudIndex = 5;
    QDir(s.ExecFileName).removeRecursively();
    QVERIFY(QDir().mkpath(s.ExecFileName));
}

void TestExecutorRun::cleanup()
{
    m_emulator.stop();
}

// The device loses its answer to the first `command` and is switched off and on before
// the link repeats it, so that it carries the repeat out again.
std::thread TestExecutorRun::loseAnswerThenPowerCycle(const QList<int>& commands)
{
    for (int command : commands) {
        bool ok = false;
        m_emulator.control("lose cmd=0x" + QByteArray::number(command, 16) + " count=1", &ok);
        if (!ok)
            qWarning("the emulator did not take the fault");
    }
    return std::thread([this, commands] {
        QElapsedTimer timer;
        timer.start();
        for (int command : commands) {
            while (m_emulator.received(command).isEmpty() && timer.elapsed() < 10000)
                QThread::msleep(10);
            m_emulator.control("power-cycle 0");
        }
    });
}

bool TestExecutorRun::startEmulator(const QStringList& arguments)
{
    if (!m_emulator.start(arguments))
        return false;
    AppSettings::instance().PortName = m_emulator.portPath();
    return true;
}

// Runs one command file through the output thread; the lines of its answer file.
QList<QByteArray> TestExecutorRun::runFile(const QByteArray& content,
                                           const std::function<void(OutputThread&)>& setUp)
{
    const QString in = AppSettings::instance().ExecFileName;
    QFile file(in + QStringLiteral("/sale.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    file.close();
    LinkHost host;
    const SettingsSource source(AppSettings::instance());
    OutputThread thread(host, source);
    if (setUp)
        setUp(thread);
    thread.scanOnce();
    m_commandFileLeft = QFile::exists(file.fileName());
    m_messages = host.messages;
    QList<QByteArray> lines = readAll(in + QStringLiteral("/sale.rep")).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TestExecutorRun::salesWithCommentAndDrawer()
{
    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    AppSettings::instance().OpenDrawer = true;
    const QList<QByteArray> lines = runFile("S,1,______,_,__;Milk;1.20;2;;;1;;;\n"
                                            "S,2,______,_,__;Bread;0.80;1;;;1;;;\n"
                                            "C,3,______,_,__;0;5;\n"
                                            "T,4,______,_,__;0;;\n");
    QCOMPARE(lines, (QList<QByteArray>{"S,1,000001,1,Ok;Milk;1.20;2;;;1;;;",
                                       "S,2,000001,2,Ok;Bread;0.80;1;;;1;;;",
                                       "C,3,000001,3,Ok;0;5;", "T,4,000001,4,Ok;0;;"}));

    const QList<Command> commands = m_emulator.received();
    QCOMPARE(codesOf(commands).mid(3), (QList<quint8>{0x30, 0x34, 0x34, 0x35, 0x38, 0x6A}));
    QCOMPARE(commands.at(3).data, QByteArray("1,0000,00001"));
    QCOMPARE(commands.at(5).data, QByteArray("Bread\t\xC0"
                                             "0.80*1,5.00"));
    QCOMPARE(m_emulator.state("receipts"), QByteArray("1"));
    QCOMPARE(m_emulator.state("drawer"), QByteArray("1"));
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
    QVERIFY(!m_commandFileLeft);
}

void TestExecutorRun::notExecutedRecordEndsFile()
{
    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    const QList<QByteArray> lines = runFile("S,1,______,_,__;Milk;1.20;2;;;1;;;\n"
                                            "131,2,______,_,__;free text\n"
                                            "S,3,______,_,__;Bread;0.80;1;;;1;;;\n");
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(1).startsWith("131,2,000001,_,Er;"), lines.at(1).constData());
    QCOMPARE(m_emulator.received(0x34).size(), 1);
    // The file failed inside its receipt: the receipt is voided, never closed, and the
    // answer says so.
    QCOMPARE(lines.at(2), QByteArray("V,1,000001,2,Ok;Receipt voided"));
    QCOMPARE(m_emulator.received(0x82).size(), 1);
    QVERIFY(m_emulator.received(0x38).isEmpty());
    QVERIFY2(m_emulator.tape().contains("RECEIPT 1 VOIDED"), m_emulator.tape().constData());
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
    QVERIFY(!m_commandFileLeft);
}

// A failure inside a non-fiscal receipt leaves nothing registered: that receipt is
// still closed at the end of the file.
void TestExecutorRun::failureInNonFiscalReceipt()
{
    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    const QList<QByteArray> lines = runFile("Y,1,______,_,__;one;;;;;\n"
                                            "131,2,______,_,__;free text\n");
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(1).startsWith("131,2,000001,_,Er;"), lines.at(1).constData());
    QCOMPARE(m_emulator.received(0x27).size(), 1);
    QVERIFY(m_emulator.received(0x82).isEmpty());
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
}

void TestExecutorRun::refusedOpening()
{
    QVERIFY2(startEmulator({QStringLiteral("--password"), QStringLiteral("1234")}),
             m_emulator.errorOutput().constData());
    const QList<QByteArray> lines = runFile(TwoSales);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("Failed to open bon: Incorrect Password"),
             lines.first().constData());
    QCOMPARE(m_emulator.received(0x30).size(), 1);
    QVERIFY(m_emulator.received(0x34).isEmpty());
    QVERIFY(m_emulator.received(0x38).isEmpty());
    QVERIFY(!m_commandFileLeft);
}

void TestExecutorRun::listings()
{
    QVERIFY2(
        startEmulator({QStringLiteral("--param3"), QStringLiteral("3"), QStringLiteral("--param15"),
                       QStringLiteral("2"), QStringLiteral("--param20"), QStringLiteral("2"),
                       QStringLiteral("--articles"), QStringLiteral("3")}),
        m_emulator.errorOutput().constData());
    const QList<QByteArray> lines = runFile("151,1,______,_,__;\n152,2,______,_,__;\n"
                                            "149,3,______,_,__;\n150,4,______,_,__;\n"
                                            "153,5,______,_,__;\n163,6,______,_,__;\n");
    const QList<QByteArray> expected{
        // 151: three articles, then the device has no further one
        "1,ARTICLE 1,,1.50,1,0,0.000", "2,ARTICLE 2,,3.00,1,0,0.000",
        "3,ARTICLE 3,V,4.50,1,0,0.000",
        // 152 with a count of 2
        "1,1,6.00,CASH,1,1.00,0,0.00,0", "2,2,12.00,CASH,2,1.00,0,0.00,0",
        // 149 with a count of 2
        "1,OPERATOR 1,0.00,1", "2,OPERATOR 2,0.00,2",
        // 150 with a count of 3: zero fields emptied, other amounts whole
        "1,DEPT 1,,10.00,,1", "2,DEPT 2,,20.00,,2", "3,DEPT 10,,100.00,,10",
        // 153
        "1,TL000001,50000001", "2,0,1", "3,DEPT 1,,10.00,,1", "3,DEPT 2,,20.00,,2",
        "3,DEPT 10,,100.00,,10", "4,STEP 4,0.00,1.00", "5,STEP 5,0.00,1.00", "6,STEP 6,0.00,1.00",
        "7,OPERATOR 1,0.00,1", "7,OPERATOR 2,0.00,2", "8,STEP 8,0.00,1.00",
        "163,6,000001,1,Ok;123456789\r"};
    QCOMPARE(lines, expected);

    QList<QByteArray> articleReads;
    for (const Command& c : m_emulator.received(0x6B))
        articleReads.append(c.data);
    QCOMPARE(articleReads, (QList<QByteArray>{"F0", "N", "N", "N"}));
}

void TestExecutorRun::receiptNumberOnDevice()
{
    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    bool ok = false;
    m_emulator.control("add-receipt BG01-0001-0000007 12.50", &ok);
    QVERIFY(ok);
    const QList<QByteArray> lines = runFile("177,1,______,_,__;BG01-0001-0000008;\n"
                                            "163,2,______,_,__;\n");
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.first().startsWith("177,1,000001,1,Ok;BG01-0001-0000008;"
                                      "Last_Receipt_Different_UNP:BG01-0001-0000007"),
             lines.first().constData());

    // The host's last receipt is the device's last: its amount tells issued from voided.
    for (const auto& [amount, answer] :
         {std::pair{"12.50", "Already_Issued"}, std::pair{"0.00", "Already_Voided"}}) {
        QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
        m_emulator.control(QByteArray("add-receipt BG01-0001-0000008 ") + amount, &ok);
        QVERIFY(ok);
        const QList<QByteArray> same = runFile("177,1,______,_,__;BG01-0001-0000008;\n");
        QCOMPARE(same.size(), 1);
        QVERIFY2(
            same.first().startsWith(QByteArray("177,1,000001,1,Ok;BG01-0001-0000008;") + answer),
            same.first().constData());
    }

    // A device without receipts answers the read in another shape: 202 ends the file.
    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    const QList<QByteArray> failed = runFile("177,1,______,_,__;BG01;\n163,2,______,_,__;\n");
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.first().startsWith("177,1,000001,_,Er;BG01;"), failed.first().constData());
}

void TestExecutorRun::textAndKeywordRecords()
{
    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    const QList<QByteArray> lines = runFile("U,1,______,_,__;1;two;;;;\n"
                                            "Y,2,______,_,__;one;;three;;;\n");
    QCOMPARE(lines.size(), 2);
    for (const QByteArray& line : lines)
        QVERIFY2(line.contains(",Ok;"), line.constData());
    QList<QByteArray> texts;
    for (const Command& c : m_emulator.received(0x2A))
        texts.append(c.data);
    const QByteArray dots(32, '.');
    QCOMPARE(texts, (QList<QByteArray>{"two", dots, dots, dots, "one", "three"}));
    QCOMPARE(m_emulator.received(0x26).first().data, QByteArray("L1"));
    // The Y receipt is closed at the end of the file.
    QCOMPARE(m_emulator.received(0x27).size(), 2);
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));

    // Text lines without a first line: the host's own mistake, refused before a receipt
    // is opened for it.
    const QList<QByteArray> empty = runFile("P,1,______,_,__;;;;;;\n"
                                            "X,2,______,_,__;LASTQR;\n");
    QCOMPARE(empty, QList<QByteArray>{"P,1,000001,_,Er;;;;;;"});
    QVERIFY(m_emulator.received(0x36).isEmpty());
    QVERIFY(m_emulator.received(0x30).isEmpty());
    QVERIFY(m_emulator.received(0x82).isEmpty());
    const qsizetype openings = m_emulator.received(0x26).size();
    const QList<QByteArray> emptyY = runFile("Y,1,______,_,__;;two;;;;\n");
    QCOMPARE(emptyY, QList<QByteArray>{"Y,1,000001,_,Er;;two;;;;"});
    QCOMPARE(m_emulator.received(0x26).size(), openings);

    const QList<QByteArray> qr = runFile(TwoSales + "X,4,______,_,__;LASTQR;\n");
    QCOMPARE(qr.size(), 4);
    QVERIFY2(qr.last().startsWith("X,4,000001,4,Ok;LASTQR;101500*S*1*2*3.20"),
             qr.last().constData());
}

void TestExecutorRun::journalExport_data()
{
    QTest::addColumn<bool>("withSales");
    QTest::addColumn<QByteArray>("erase");
    QTest::addColumn<QByteArray>("journalName");
    QTest::addColumn<int>("result");

    QTest::newRow("empty journal") << false << QByteArray() << QByteArray("ejt.txt") << 0;
    QTest::newRow("journal erased") << true << QByteArray("erase") << QByteArray("ejt.txt") << 0;
    QTest::newRow("kept") << true << QByteArray("0") << QByteArray("ejt.txt") << 0;
    QTest::newRow("folder missing") << true << QByteArray("1") << QByteArray("no/ejt.txt") << 212;
}

void TestExecutorRun::journalExport()
{
    QFETCH(bool, withSales);
    QFETCH(QByteArray, erase);
    QFETCH(QByteArray, journalName);
    QFETCH(int, result);

    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    const QByteArray folder = m_dir.filePath(QStringLiteral("ejt")).toLocal8Bit();
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
    QVERIFY(QDir().mkpath(QString::fromLocal8Bit(folder)));
    AppSettings::instance().ExportDir = QString::fromLocal8Bit(folder);
    const QString journal = QString::fromLocal8Bit(folder + '/' + journalName);
    const QString digest = QString::fromLocal8Bit(folder + "/ejt.sha");
    const QByteArray line = "J,9,______,_,__;" + folder + '/' + journalName + ';' + folder +
                            "/ejt.sha;" + erase + ";\n";
    if (withSales)
        runFile(TwoSales);
    const QList<QByteArray> pieces = m_emulator.control("journal").split('\n');
    QCOMPARE(withSales, !pieces.first().isEmpty());
    const int readsBefore = int(m_emulator.received(0xB1).size());

    const QList<QByteArray> lines = runFile(line);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(result == 0 ? ",Ok;" : ",Er;"), lines.first().constData());
    QCOMPARE(m_messages, (QStringList{QStringLiteral("Reading EJT..."),
                                      QStringLiteral("Reading EJT... done.")}));
    if (result != 0) {
        QCOMPARE(m_emulator.received(0xB1).size(), readsBefore);
        QVERIFY(!QFile::exists(digest));
        return;
    }
    QByteArray expected;
    for (const QByteArray& piece : pieces) {
        if (!piece.isEmpty())
            expected += piece + "\r\n";
    }
    QCOMPARE(readAll(journal), expected);
    QCOMPARE(readAll(digest),
             QCryptographicHash::hash(expected, QCryptographicHash::Sha1).toHex().toUpper());
    const bool erased = erase == "erase";
    QCOMPARE(m_emulator.received(0xB2).size(), erased ? 1 : 0);
    QCOMPARE(m_emulator.state("journal") == "0", erased || !withSales);
}

void TestExecutorRun::leftOpenReceipt_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("receipts");

    QTest::newRow("void") << 1 << false << 3 << QByteArray("2");
    // Cancel leaves the receipt as it was: not voided, not closed, still open; the sale
    // that needed a receipt is answered with the failure.
    QTest::newRow("cancel") << 3 << false << 1 << QByteArray("0");
    QTest::newRow("stop while asking") << 0 << true << 0 << QByteArray("0");
}

// An interrupted program left a fiscal receipt open: the first opening meets it and the
// operator is asked, once.
void TestExecutorRun::leftOpenReceipt()
{
    QFETCH(int, choice);
    QFETCH(bool, stop);
    QFETCH(int, lines);
    QFETCH(QByteArray, receipts);

    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    bool ok = false;
    m_emulator.control("receipt fiscal", &ok);
    QVERIFY(ok);
    QList<int> questions;
    const QList<QByteArray> answer = runFile(TwoSales, [&](OutputThread& thread) {
        QObject::connect(&thread, &OutputThread::operatorQuestionAsked, [&, choice, stop](int code) {
            questions.append(code);
            if (stop)
                thread.requestStop();
            else
                thread.answerOperatorQuestion(choice);
        });
    });

    QCOMPARE(questions, QList<int>{1});
    QCOMPARE(answer.size(), lines);
    for (const QByteArray& line : answer)
        QVERIFY2(line.contains(choice == 3 ? ",_,No;" : ",Ok;"), line.constData());
    if (choice == 3)
        QVERIFY2(answer.first().endsWith("; User break: A fiscal receipt is open on the device"),
                 answer.first().constData());
    QCOMPARE(m_emulator.received(0x82).size(), choice == 1 ? 1 : 0);
    QCOMPARE(m_emulator.received(0x34).size(), choice == 1 ? 2 : 0);
    QCOMPARE(m_emulator.state("receipts"), receipts);
    if (choice == 3) {
        QVERIFY(m_emulator.received(0x38).isEmpty());
        QCOMPARE(m_emulator.state("receipt"), QByteArray("fiscal"));
    }
    QVERIFY(!m_commandFileLeft);
}

void TestExecutorRun::leftOpenNonFiscalReceipt()
{
    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    bool ok = false;
    m_emulator.control("receipt nonfiscal", &ok);
    QVERIFY(ok);
    int questions = 0;
    const QList<QByteArray> answer = runFile(TwoSales, [&](OutputThread& thread) {
        QObject::connect(&thread, &OutputThread::operatorQuestionAsked, [&](int) { ++questions; });
    });
    QCOMPARE(questions, 0);
    QCOMPARE(answer.size(), 3);
    QCOMPARE(codesOf(m_emulator.received()).mid(3, 3), (QList<quint8>{0x30, 0x27, 0x30}));
    QCOMPARE(m_emulator.state("receipts"), QByteArray("1"));
}

void TestExecutorRun::paperOut_data()
{
    QTest::addColumn<bool>("processed");
    QTest::newRow("ProcPaperErr set") << true;
    QTest::newRow("ProcPaperErr clear") << false;
}

// Paper runs out while the first sale is being answered; the second sale meets it.
void TestExecutorRun::paperOut()
{
    QFETCH(bool, processed);
    AppSettings::instance().ProcPaperErr = processed ? 1 : 0;
    QVERIFY2(startEmulator({QStringLiteral("--fault"), QStringLiteral("syn:600 cmd=0x34 count=1")}),
             m_emulator.errorOutput().constData());

    std::thread operatorHand([this, processed] {
        QElapsedTimer timer;
        timer.start();
        while (m_emulator.received(0x34).isEmpty() && timer.elapsed() < 10000)
            QThread::msleep(10);
        m_emulator.control("paper out");
        if (!processed)
            return;
        while (m_emulator.received(0x34).size() < 2 && timer.elapsed() < 10000)
            QThread::msleep(10);
        QThread::msleep(300);
        m_emulator.control("paper in");
    });
    const QList<QByteArray> lines = runFile(TwoSales);
    operatorHand.join();

    if (processed) {
        QCOMPARE(lines.size(), 3);
        for (const QByteArray& line : lines)
            QVERIFY2(line.contains(",Ok;"), line.constData());
        // The operator is told once what the service waits for.
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(QLatin1String("Out of paper: load paper")),
                 qPrintable(m_messages.first()));
        QCOMPARE(m_emulator.state("total-sales"), QByteArray("2"));
        QCOMPARE(m_emulator.received(0x34).size(), 2);
    } else {
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(1).startsWith("S,2,000001,_,Er;"), lines.at(1).constData());
        QVERIFY(m_messages.contains(QStringLiteral("Error: NO PAPER")));
        QCOMPARE(m_emulator.state("total-sales"), QByteArray("1"));
        // Without paper the device cannot void either: the line says so, and the receipt
        // stays open, unregistered, for the operator.
        QVERIFY2(lines.at(2).startsWith("V,1,000001,_,Er;Receipt not voided: Operation failed"),
                 lines.at(2).constData());
        QCOMPARE(m_emulator.state("receipt"), QByteArray("fiscal"));
    }
}

void TestExecutorRun::paperWaitBeyondTheBusyLimit_data()
{
    // Seconds after the opening reached the device that paper is loaded; -1: never.
    QTest::addColumn<int>("loadAfter");
    QTest::addColumn<int>("waitTime");
    // Longer than the link's busy limit of 20 s.
    QTest::newRow("paper loaded after 35 s") << 35 << 300;
    QTest::newRow("no paper within the wait") << -1 << 5;
}

// Paper is out when the receipt is opened. The service waits for it as long as its
// setting says, past the link's busy limit; loaded in time, the receipt prints once.
// Not loaded, the opening is given up: the device's state is read back at once, so the
// device drops the held opening instead of carrying it out when paper comes, and the
// answer line says what happened, with its header.
void TestExecutorRun::paperWaitBeyondTheBusyLimit()
{
    QFETCH(int, loadAfter);
    QFETCH(int, waitTime);
    AppSettings::instance().PaperWaitTime = waitTime;
    AppSettings::instance().AnswFileType = 2;
    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    bool ok = false;
    m_emulator.control("paper out", &ok);
    QVERIFY(ok);
    std::thread operatorHand([this, loadAfter] {
        QElapsedTimer timer;
        timer.start();
        while (m_emulator.received(0x30).isEmpty() && timer.elapsed() < 10000)
            QThread::msleep(10);
        if (loadAfter >= 0) {
            QThread::msleep(loadAfter * 1000);
            m_emulator.control("paper in");
        }
    });
    const QList<QByteArray> lines = runFile(TwoSales);
    operatorHand.join();
    QVERIFY(!m_commandFileLeft);

    if (loadAfter >= 0) {
        QCOMPARE(lines.size(), 3);
        for (const QByteArray& line : lines)
            QVERIFY2(line.contains(",Ok;"), line.constData());
        QCOMPARE(m_emulator.tape().count("END OF RECEIPT"), 1);
        QCOMPARE(m_emulator.received(0x30).size(), 1);
        return;
    }
    // The sale that needed the receipt answers for it; nothing else was run.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("S,1,000001,_,Er;Milk;1.20;2;;;1;;; No paper was loaded "
                                      "within 5 s: the command was given up"),
             lines.first().constData());
    QVERIFY2(m_messages.contains(QStringLiteral("No paper was loaded within 5 s: the command was "
                                                "given up")),
             qPrintable(m_messages.join(u'\n')));
    QCOMPARE(m_emulator.received(0x77).size(), 1);
    // Paper loaded afterwards prints nothing: no receipt is left open.
    m_emulator.control("paper in", &ok);
    QVERIFY(ok);
    QTest::qWait(300);
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
    QVERIFY2(!m_emulator.tape().contains("FISCAL RECEIPT"), m_emulator.tape().constData());
}

void TestExecutorRun::noPaperToVoidTheReceipt_data()
{
    // The file comes as an HTTP request with an idempotency key instead of in the folder.
    QTest::addColumn<bool>("overHttp");
    QTest::newRow("command file") << false;
    QTest::newRow("HTTP request") << true;
}

// Paper runs out in the middle of a receipt and is not loaded in time: the sale is given
// up, and the receipt cannot be voided without paper either. The file stays with its run
// in the journal; once paper is in, the next scan voids the receipt and runs the file
// again, so that it is registered once and nothing is left open. A request is answered
// only then: the same key gets the whole sale.
void TestExecutorRun::noPaperToVoidTheReceipt()
{
    QFETCH(bool, overHttp);
    AppSettings& s = AppSettings::instance();
    s.PaperWaitTime = 5;
    s.DataFolder = m_dir.filePath(QStringLiteral("data"));
    QDir(s.DataFolder).removeRecursively();
    QVERIFY(QDir().mkpath(s.DataFolder));
    QVERIFY2(startEmulator({QStringLiteral("--fault"), QStringLiteral("syn:600 cmd=0x34 count=1")}),
             m_emulator.errorOutput().constData());
    std::thread operatorHand([this] {
        QElapsedTimer timer;
        timer.start();
        while (m_emulator.received(0x34).isEmpty() && timer.elapsed() < 10000)
            QThread::msleep(10);
        m_emulator.control("paper out");
    });
    if (overHttp) {
        LinkHost host;
        InProcessService service(host);
        QString error;
        QVERIFY2(service.listen(&error), qPrintable(error));
        QNetworkAccessManager manager;
        const auto post = [&] {
            return postCommandFile(manager, service.port, TwoSales, "no-paper");
        };
        QNetworkReply* first = post();
        service.run();
        // Paper is loaded only once the void was refused for want of it and the
        // recovery tries it again.
        const bool voidRetried = QTest::qWaitFor(
            [&] { return m_emulator.received(DeviceCommand::VoidFiscalReceipt).size() >= 2; },
            30000);
        operatorHand.join();
        QVERIFY2(voidRetried, qPrintable(QString::fromLatin1(first->readAll())));
        QCOMPARE(m_emulator.state("receipt"), QByteArray("fiscal"));
        bool ok = false;
        m_emulator.control("paper in", &ok);
        QVERIFY(ok);
        const bool firstDone = QTest::qWaitFor([&] { return first->isFinished(); }, 90000);
        const int firstStatus = first->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray firstBody = first->readAll();
        QNetworkReply* again = post();
        const bool againDone = QTest::qWaitFor([&] { return again->isFinished(); }, 90000);
        const QByteArray answer = again->readAll();
        service.stop();
        QVERIFY2(firstDone && againDone, qPrintable(host.messages.join(u'\n')));
        QVERIFY2(again->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200,
                 qPrintable(answer + '\n' + host.messages.join(u'\n')));
        QVERIFY2(firstStatus == 504 || (firstStatus == 200 && firstBody == answer),
                 firstBody.constData());
        QVERIFY2(host.messages.join(u'\n').contains(QLatin1String("could not be voided")),
                 qPrintable(host.messages.join(u'\n')));
        const QByteArray tape = m_emulator.tape();
        QVERIFY2(tape.count("END OF RECEIPT") == 1 && tape.count("VOIDED") == 1, tape.constData());
        QVERIFY2(answer.count(",Ok;") == 3 && answer.count('\n') == 3, answer.constData());
        QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
        return;
    }
    const QString command = s.ExecFileName + QStringLiteral("/sale.txt");
    QFile file(command);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(TwoSales);
    file.close();
    {
        LinkHost host;
        const SettingsSource source(s);
        OutputThread thread(host, source);
        thread.scanOnce();
        operatorHand.join();
        QVERIFY2(QFile::exists(command), qPrintable(host.messages.join(u'\n')));
        QVERIFY2(host.messages.join(u'\n').contains(QLatin1String("could not be voided")),
                 qPrintable(host.messages.join(u'\n')));
        QCOMPARE(m_emulator.state("receipt"), QByteArray("fiscal"));
    }
    bool ok = false;
    m_emulator.control("paper in", &ok);
    QVERIFY(ok);
    LinkHost host;
    const SettingsSource source(s);
    OutputThread thread(host, source);
    thread.scanOnce();
    QVERIFY(!QFile::exists(command));
    const QByteArray tape = m_emulator.tape();
    QVERIFY2(tape.count("END OF RECEIPT") == 1 && tape.count("VOIDED") == 1, tape.constData());
    const QByteArray answer = readAll(s.ExecFileName + QStringLiteral("/sale.rep"));
    QVERIFY2(answer.count(",Ok;") == 3 && answer.count('\n') == 3, answer.constData());
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
}

void TestExecutorRun::lostAnswer_data()
{
    QTest::addColumn<QByteArray>("lose");
    QTest::addColumn<quint8>("cmd");
    QTest::newRow("sale") << QByteArray("lose cmd=0x34 count=1") << quint8(0x34);
    QTest::newRow("close") << QByteArray("lose cmd=0x38 count=1") << quint8(0x38);
}

// The device carries out a command but its answer is lost. The link repeats the
// identical frame, the device answers it without doing it again, and the answer file
// reports every line as done.
void TestExecutorRun::lostAnswer()
{
    QFETCH(QByteArray, lose);
    QFETCH(quint8, cmd);

    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    bool ok = false;
    m_emulator.control(lose, &ok);
    QVERIFY(ok);
    const QList<QByteArray> lines = runFile(TwoSales);

    QCOMPARE(lines.size(), 3);
    for (const QByteArray& line : lines)
        QVERIFY2(line.contains(",Ok;"), line.constData());
    const QList<Command> sent = m_emulator.received(cmd);
    QVERIFY(sent.size() >= 2);
    QCOMPARE(sent.at(1).raw, sent.at(0).raw);
    QCOMPARE(m_emulator.state("total-sales"), QByteArray("2"));
    QCOMPARE(m_emulator.state("receipts"), QByteArray("1"));
}

void TestExecutorRun::powerCycleDoubles_data()
{
    QTest::addColumn<QByteArray>("file");
    // Commands whose first answer is lost, the device switched off and on before the
    // link repeats them.
    QTest::addColumn<QList<int>>("cut");
    QTest::addColumn<QList<QByteArray>>("lines"); // the start of each answer line
    QTest::addColumn<QByteArray>("voided");       // the reason on the void's line

    const QByteArray freeFirst = "S,1,______,_,__;Bag;0.00;1;;;1;;;\n"
                                 "S,2,______,_,__;Bread;0.80;1;;;1;;;\n"
                                 "T,3,______,_,__;0;;;\n";
    const QByteArray twice = "the device registered a sale twice (it counts 2 sales, the sales "
                             "sent 1)";
    QTest::newRow("a sale") << TwoSales << QList<int>{0x34}
                            << QList<QByteArray>{"S,1,000001,_,Er;Milk;"} << twice;
    // The sale's own answer shows it before the total goes out.
    QTest::newRow("a sale and the total") << TwoSales << QList<int>{0x34, 0x35}
                                          << QList<QByteArray>{"S,1,000001,_,Er;Milk;"} << twice;
    // A sale worth nothing, in a receipt whose total pays the rest: no sum shows it.
    QTest::newRow("a free sale") << freeFirst << QList<int>{0x34}
                                 << QList<QByteArray>{"S,1,000001,_,Er;Bag;"} << twice;
    QTest::newRow("the total")
        << TwoSales << QList<int>{0x35}
        << QList<QByteArray>{"S,1,000001,1,Ok;", "S,2,000001,2,Ok;", "T,3,000001,_,Er;0;3.20;;"}
        << QByteArray("the device registered a payment twice (its total 3.20, the sales sent "
                      "3.20)");
}

// A device that lost its answer and was switched off and on before the link's identical
// retry has forgotten that frame and carries the retry out again. The device's answers
// show it; the receipt is voided and the file fails, to be sent again.
void TestExecutorRun::powerCycleDoubles()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, cut);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QByteArray, voided);

    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    std::thread powerCut = loseAnswerThenPowerCycle(cut);
    const QList<QByteArray> answer = runFile(file);
    powerCut.join();

    QCOMPARE(answer.size(), lines.size() + 1);
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(answer.at(i).startsWith(lines.at(i)), answer.at(i).constData());
    QVERIFY2(answer.last().startsWith("V,1,000001,") &&
                 answer.last().endsWith(",Ok;Receipt voided: " + voided),
             answer.last().constData());
    QVERIFY(m_emulator.received(0x38).isEmpty());
    const QByteArray tape = m_emulator.tape();
    QVERIFY2(tape.contains("RECEIPT 1 VOIDED") && !tape.contains("END OF RECEIPT"),
             tape.constData());
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
    QVERIFY(!m_commandFileLeft);
}

void TestExecutorRun::openingAnswerLost_data()
{
    QTest::addColumn<bool>("powerCycle");
    QTest::addColumn<bool>("foreignReceipt");

    QTest::newRow("repeat answered") << false << false;
    QTest::newRow("device off before the repeat") << true << false;
    QTest::newRow("somebody else's receipt") << false << true;
}

// The answer to an opening is lost. When the device was switched off before the link's
// repeat, it has forgotten that frame and refuses the repeat because a receipt is open:
// the receipt that the first sending opened. With the journal's status read before the
// opening showing none, that receipt is the run's own and the run goes on in it; a
// receipt that was open before the opening is still somebody else's, and the operator is
// asked.
void TestExecutorRun::openingAnswerLost()
{
    QFETCH(bool, powerCycle);
    QFETCH(bool, foreignReceipt);

    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    AppSettings::instance().DataFolder = m_dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(AppSettings::instance().DataFolder));
    bool ok = false;
    m_emulator.control(foreignReceipt ? "receipt fiscal" : "lose cmd=0x30 count=1", &ok);
    QVERIFY(ok);
    std::thread powerCut([this, powerCycle] {
        QElapsedTimer timer;
        timer.start();
        while (powerCycle && m_emulator.received(0x30).isEmpty() && timer.elapsed() < 10000)
            QThread::msleep(10);
        if (powerCycle)
            m_emulator.control("power-cycle 0");
    });
    QList<int> questions;
    const QList<QByteArray> lines = runFile(TwoSales, [&](OutputThread& thread) {
        thread.setJournalEnabled(true);
        QObject::connect(&thread, &OutputThread::operatorQuestionAsked, [&](int code) {
            questions.append(code);
            thread.answerOperatorQuestion(OperatorQuestion::Cancel);
        });
    });
    powerCut.join();

    if (foreignReceipt) {
        QCOMPARE(questions, QList<int>{OperatorQuestion::OpenFiscalReceipt});
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().endsWith("; User break: A fiscal receipt is open on the device"),
                 lines.first().constData());
        QCOMPARE(m_emulator.state("receipt"), QByteArray("fiscal"));
        return;
    }
    QVERIFY(questions.isEmpty());
    QCOMPARE(lines.size(), 3);
    for (const QByteArray& line : lines)
        QVERIFY2(line.contains(",Ok;"), line.constData());
    const QList<Command> openings = m_emulator.received(0x30);
    QCOMPARE(openings.size(), 2);
    QCOMPARE(openings.at(1).raw, openings.at(0).raw);
    QCOMPARE(m_emulator.state("receipts"), QByteArray("1"));
    QCOMPARE(m_emulator.state("total-sales"), QByteArray("2"));
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
}

void TestExecutorRun::brokenHeaderEndsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("sales");      // sales sent before the broken line
    QTest::addColumn<QByteArray>("fault"); // the broken line's answer, after its status

    // A host numbering its lines past 199: the lines from 200 on, the total among them,
    // were dropped and the receipt closed with 199 sales, every line answered Ok.
    QByteArray numbered;
    for (int n = 1; n <= 300; ++n)
        numbered += "S," + QByteArray::number(n) + ",______,_,__;Item;0.01;1;;;1;;;\n";
    numbered += "T,301,______,_,__;0;;\n";
    QTest::newRow("301 records") << numbered << 199
                                 << QByteArray(" malformed header: SEQ must be a number from 0 to 199");
    QTest::newRow("line without a header")
        << QByteArray("S,1,______,_,__;Milk;1.20;2;;;1;;;\nBread 0.80\n"
                      "T,3,______,_,__;0;3.20;;\n")
        << 1 << QByteArray(" malformed header: write it as CMD,SEQ,______,_,__;");
    QTest::newRow("placeholder too long")
        << QByteArray("S,1,______,_,__;Milk;1.20;2;;;1;;;\nS,2,_________,_,__;Bread;0.80;1;;;1;;;\n"
                      "T,3,______,_,__;0;3.20;;\n")
        << 1 << QByteArray(" malformed header: write it as CMD,SEQ,______,_,__;");
}

// A line that breaks the header ends the file like any refused line: the receipt it
// stands in is voided, so nothing of the file is registered, and its line says why.
void TestExecutorRun::brokenHeaderEndsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, sales);
    QFETCH(QByteArray, fault);

    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    const QList<QByteArray> lines = runFile(content);
    QCOMPARE(lines.size(), sales + 2);
    for (int i = 0; i < sales; ++i)
        QVERIFY2(lines.at(i).contains(",Ok;"), lines.at(i).constData());
    const QByteArray broken = content.split('\n').at(sales);
    QVERIFY2(lines.at(sales).endsWith(fault), lines.at(sales).constData());
    QVERIFY2(lines.at(sales).contains(",Er;") || !broken.contains(",__;"),
             lines.at(sales).constData());
    QVERIFY2(lines.last().startsWith("V,1,000001,") && lines.last().endsWith(",Ok;Receipt voided"),
             lines.last().constData());
    QCOMPARE(m_emulator.received(0x34).size(), sales);
    QVERIFY(m_emulator.received(0x35).isEmpty());
    QVERIFY(m_emulator.received(0x38).isEmpty());
    QVERIFY2(m_emulator.tape().contains("RECEIPT 1 VOIDED"), m_emulator.tape().constData());
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
    QVERIFY(!m_commandFileLeft);
}

// The answer file stops taking lines after its first (a disk that is full): the run stops
// before its next command and voids its receipt, the operator hears which lines are
// missing, and the command file stays, since its answer cannot tell the host.
void TestExecutorRun::answerBecomesUnwritable()
{
    QVERIFY2(startEmulator({QStringLiteral("--fault"), QStringLiteral("syn:800 cmd=0x36 count=1")}),
             m_emulator.errorOutput().constData());
    if (!QFileInfo(QStringLiteral("/dev/full")).exists())
        QSKIP("needs /dev/full");
    AppSettings::instance().DataFolder = m_dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(AppSettings::instance().DataFolder));
    const QString answer = AppSettings::instance().ExecFileName + QStringLiteral("/sale.rep");
    std::thread diskFills([&answer] {
        QElapsedTimer timer;
        timer.start();
        while (!readAll(answer).contains('\n') && timer.elapsed() < 10000)
            QThread::msleep(2);
        QFile::rename(answer, answer + QStringLiteral(".first"));
        QFile::link(QStringLiteral("/dev/full"), answer);
    });
    const QByteArray content = "S,1,______,_,__;Milk;1.20;2;;;1;;;\n"
                               "P,2,______,_,__;Thank you;\n"
                               "T,3,______,_,__;0;3.20;;\n";
    int runResult = -1;
    runFile(content, [&runResult](OutputThread& thread) {
        thread.setJournalEnabled(true);
        QObject::connect(&thread, &OutputThread::commandFileDone,
                         [&runResult](const QString&, int, int result) { runResult = result; });
    });
    diskFills.join();

    QCOMPARE(runResult, 211); // the run did not end as its answer says

    QCOMPARE(readAll(answer + QStringLiteral(".first")),
             QByteArray("S,1,000001,1,Ok;Milk;1.20;2;;;1;;;\n"));
    QVERIFY(m_emulator.received(0x35).isEmpty());
    QVERIFY(m_emulator.received(0x38).isEmpty());
    QVERIFY2(m_emulator.tape().contains("RECEIPT 1 VOIDED"), m_emulator.tape().constData());
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
    QVERIFY(m_commandFileLeft);
    const QString told = m_messages.join(u'\n');
    QVERIFY2(told.contains(QStringLiteral("lacks 2 line(s)")) &&
                 told.contains(QStringLiteral("P,2,000001,2,Ok;Thank you;")) &&
                 told.contains(QStringLiteral("Receipt voided")),
             qPrintable(told));

    // Space again, and a restart: nothing of the run was registered, so the file runs
    // once more and is answered whole.
    QVERIFY(QFile::remove(answer));
    LinkHost host;
    const SettingsSource restartedSource(AppSettings::instance());
    OutputThread restarted(host, restartedSource);
    restarted.setJournalEnabled(true);
    restarted.scanOnce();
    const QList<QByteArray> lines = readAll(answer).split('\n');
    QCOMPARE(lines.size(), 4);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(lines.at(i).contains(",Ok;"), lines.at(i).constData());
    QVERIFY(!QFile::exists(AppSettings::instance().ExecFileName + QStringLiteral("/sale.txt")));
    QCOMPARE(m_emulator.received(0x38).size(), 1);
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
}

// The copy into the move folder fails at the end of the run: the command file stays, the
// answer says so, and neither this service nor a restarted one runs it again; once the
// folder is back the file is moved without a second receipt.
void TestExecutorRun::moveCopyFails()
{
    QVERIFY2(startEmulator({QStringLiteral("--fault"), QStringLiteral("syn:800 cmd=0x35 count=1")}),
             m_emulator.errorOutput().constData());
    AppSettings& settings = AppSettings::instance();
    settings.DataFolder = m_dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(settings.DataFolder));
    const QString moved = m_dir.filePath(QStringLiteral("moved"));
    QDir(moved).removeRecursively();
    QFile::remove(moved);
    QVERIFY(QDir().mkpath(moved));
    settings.ExecFileOpts = 1;
    settings.ExecMoveDir = moved;
    std::thread folderGoes([this, &moved] {
        QElapsedTimer timer;
        timer.start();
        while (m_emulator.received(0x35).isEmpty() && timer.elapsed() < 10000)
            QThread::msleep(5);
        QDir(moved).removeRecursively();
        QFile plain(moved);
        if (plain.open(QIODevice::WriteOnly))
            plain.write("not a folder");
    });
    const auto withJournal = [](OutputThread& thread) { thread.setJournalEnabled(true); };
    const QList<QByteArray> lines = runFile(TwoSales, withJournal);
    folderGoes.join();

    QCOMPARE(lines.size(), 4);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(lines.at(i).contains(",Ok;"), lines.at(i).constData());
    QVERIFY2(lines.at(3).startsWith("Command file not moved (the copy to ") &&
                 lines.at(3).endsWith("): it stays in place and is not run again"),
             lines.at(3).constData());
    QVERIFY(m_commandFileLeft);
    QCOMPARE(m_emulator.state("receipts"), QByteArray("1"));

    // A restart finds the run answered in its journal: only the disposal is tried again.
    const QString in = settings.ExecFileName;
    const QString command = in + QStringLiteral("/sale.txt");
    const QByteArray answered = readAll(in + QStringLiteral("/sale.rep"));
    for (bool folderBack : {false, true}) {
        if (folderBack) {
            QVERIFY(QFile::remove(moved));
            QVERIFY(QDir().mkpath(moved));
        }
        LinkHost host;
        const SettingsSource restartedSource(settings);
        OutputThread restarted(host, restartedSource);
        withJournal(restarted);
        restarted.scanOnce();
        QCOMPARE(QFile::exists(command), !folderBack);
        QCOMPARE(readAll(in + QStringLiteral("/sale.rep")), answered);
    }
    QCOMPARE(m_emulator.received(0x30).size(), 1);
    QCOMPARE(m_emulator.state("receipts"), QByteArray("1"));
    const QStringList copies = QDir(moved).entryList(QDir::Files);
    QCOMPARE(copies.size(), 1);
    QVERIFY2(copies.first().startsWith(QStringLiteral("sale_")), qPrintable(copies.first()));
    QCOMPARE(readAll(moved + u'/' + copies.first()), TwoSales);
}

// The answer to the closing is lost and the device switched off before the link's
// repeat: the repeat finds the receipt closed and is refused ("No receipt is open").
// The receipt is registered, so the total is Ok, and its line shows the total's own
// status, not the refusal's error.
void TestExecutorRun::closingRepeatFindsReceiptClosed()
{
    QVERIFY2(startEmulator(), m_emulator.errorOutput().constData());
    AppSettings::instance().AnswFileType = 2;
    std::thread powerCut = loseAnswerThenPowerCycle({0x38});
    const QList<QByteArray> lines = runFile(TwoSales);
    powerCut.join();

    QCOMPARE(m_emulator.received(0x38).size(), 2);
    QCOMPARE(lines.size(), 3);
    for (const QByteArray& line : lines) {
        QVERIFY2(line.contains(",Ok;"), line.constData());
        // No error flag (S0 bit 5) in the status bytes of any line.
        const int at = line.lastIndexOf('[');
        QVERIFY2(at > 0, line.constData());
        const int s0 = line.mid(at + 1, 2).toInt(nullptr, 16);
        QVERIFY2((s0 & 0x20) == 0, line.constData());
    }
    QCOMPARE(m_emulator.state("receipts"), QByteArray("1"));
    QCOMPARE(m_emulator.state("receipt"), QByteArray("none"));
}

QTEST_GUILESS_MAIN(TestExecutorRun)
#include "tst_executorrun.moc"
