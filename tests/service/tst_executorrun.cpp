// test-labels: slow
#include "device/wserial.h"
#include "service/outputthread.h"
#include "service/servicehost.h"
#include "settings/appsettings.h"
#include "support/emulatorprocess.h"
#include "support/linkhost.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>
#include <thread>

namespace {

using Command = EmulatorProcess::Command;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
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
    void lostAnswer_data();
    void lostAnswer();
    void powerCycleDoubles_data();
    void powerCycleDoubles();
    void openingAnswerLost_data();
    void openingAnswerLost();

private:
    bool startEmulator(const QStringList& arguments = QStringList());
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
    OutputThread thread(host, AppSettings::instance());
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

    const QList<QByteArray> empty = runFile("P,1,______,_,__;;;;;;\n"
                                            "X,2,______,_,__;LASTQR;\n");
    QCOMPARE(empty.size(), 2);
    QVERIFY2(empty.first().startsWith("P,1,000001,_,Sd;"), empty.first().constData());
    QVERIFY(m_emulator.received(0x36).isEmpty());
    QCOMPARE(empty.last(), QByteArray("V,1,000001,1,Ok;Receipt voided"));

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
        QObject::connect(&thread, &OutputThread::othr_stop, [&, choice, stop](int code) {
            questions.append(code);
            if (stop)
                thread.requestStop();
            else
                thread.othr_resumed(choice);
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
        QObject::connect(&thread, &OutputThread::othr_stop, [&](int) { ++questions; });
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
        QVERIFY(m_messages.isEmpty());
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
    for (int command : cut) {
        bool ok = false;
        m_emulator.control("lose count=1 cmd=" + QByteArray::number(command), &ok);
        QVERIFY(ok);
    }
    std::thread powerCut([this, cut] {
        QElapsedTimer timer;
        timer.start();
        for (int command : cut) {
            while (m_emulator.received(command).isEmpty() && timer.elapsed() < 10000)
                QThread::msleep(10);
            m_emulator.control("power-cycle 0");
        }
    });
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
        QObject::connect(&thread, &OutputThread::othr_stop, [&](int code) {
            questions.append(code);
            thread.othr_resumed(OperatorQuestion::Cancel);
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

QTEST_GUILESS_MAIN(TestExecutorRun)
#include "tst_executorrun.moc"
