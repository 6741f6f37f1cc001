#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The soak's counter on made-up runs: two command files, "a" with the sales A.1 and A.2
// and "b" with B.1, each file a line per sale and its total. Each run puts one fault in,
// or a sound outcome that must not be counted.
class TestSoakCount : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void figures_data();
    void figures();
    void unreadableRecords_data();
    void unreadableRecords();
};

namespace {

using Figures = QHash<QString, int>;

const QString tool = QStringLiteral(TILLOR_BIN_DIR "/tools/soakcount/tillor-soakcount");
const QByteArray manifest = "a 3 A.1 A.2\nb 2 B.1\n";

// A receipt as the emulator prints it; `end` is "closed", "voided" or "open".
QByteArray receipt(int number, const QList<QPair<QByteArray, QByteArray>>& sales,
                   const QByteArray& end)
{
    const QByteArray n = QByteArray::number(number);
    QByteArray text = "FISCAL RECEIPT " + n + "  OPERATOR 1\n";
    for (const auto& s : sales)
        text += s.first + "  1 x " + s.second + " = " + s.second + '\n';
    if (end == "closed")
        text += "TOTAL 9.99  PAID P 9.99\nEND OF RECEIPT " + n + "  SUM 9.99\n";
    else if (end == "voided")
        text += "RECEIPT " + n + " VOIDED\n";
    return text;
}

const QByteArray receiptA = receipt(1, {{"A.1", "1.20"}, {"A.2", "0.50"}}, "closed");
const QByteArray receiptB = receipt(2, {{"B.1", "3.00"}}, "closed");
const QByteArray answerA = "S,1,000001,1,Ok;A.1;1.20;1;;;1;;;\n"
                           "S,2,000001,2,Ok;A.2;0.50;1;;;1;;;\n"
                           "T,3,000001,3,Ok;0;;\n";
// The same with the amount tendered, so that the device's answer to the total tells its sum.
const QByteArray tenderedA = "S,1,000001,1,Ok;A.1;1.20;1;;;1;;;\n"
                             "S,2,000001,2,Ok;A.2;0.50;1;;;1;;;\n"
                             "T,3,000001,3,Ok;0;1.70;;\n";
const QByteArray answerB = "S,1,000001,1,Ok;B.1;3.00;1;;;1;;;\nT,2,000001,2,Ok;0;;\n";
const QByteArray failedA = "S,1,000001,1,Ok;A.1;1.20;1;;;1;;;\n"
                           "S,2,000001,_,Sd;A.2;0.50;1;;;1;;;\n";

Figures none()
{
    return {{"files lost", 0},
            {"sales registered twice", 0},
            {"Ok answers for sales the device does not have", 0},
            {"failure answers for a registered receipt", 0},
            {"empty answer files", 0},
            {"sales doubled in place that no answer shows", 0},
            {"answers cut short without a failure", 0},
            {"receipts left open on the device", 0}};
}

Figures with(const QString& label, int value, const QString& label2 = {}, int value2 = 0)
{
    Figures f = none();
    f[label] = value;
    if (!label2.isEmpty())
        f[label2] = value2;
    return f;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void TestSoakCount::figures_data()
{
    QTest::addColumn<QByteArray>("tape");
    QTest::addColumn<QByteArray>("answersOfA"); // "-": no answer file
    QTest::addColumn<QByteArray>("answersOfB");
    QTest::addColumn<bool>("bStillWaiting");
    QTest::addColumn<Figures>("expected");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("leftovers"); // more files, each holding a failed answer of a

    const QByteArray twoReceipts = receiptA + receiptB;
    QTest::newRow("sound run") << twoReceipts << answerA << answerB << false << none() << 0
                               << QStringList();
    QTest::newRow("failed and voided, and a paper note")
        << receipt(1, {{"A.1", "1.20"}}, "voided") + "DRAWER OPENED\n" + receiptB << failedA
        << answerB << false << none() << 0 << QStringList();
    QTest::newRow("failed with the receipt left open")
        << receiptB + receipt(2, {{"A.1", "1.20"}}, "open") << failedA << answerB << false
        << with("receipts left open on the device", 1) << 0 << QStringList();
    QTest::newRow("file run twice")
        << receiptA + receipt(2, {{"A.1", "1.20"}, {"A.2", "0.50"}}, "closed") +
               receipt(3, {{"B.1", "3.00"}}, "closed")
        << answerA << answerB << false << with("sales registered twice", 2) << 1 << QStringList();
    QTest::newRow("retry repeated in place")
        << receipt(1, {{"A.1", "1.20"}, {"A.1", "1.20"}, {"A.2", "0.50"}}, "closed") + receiptB
        << tenderedA << answerB << false << with("sales registered twice", 1) << 1 << QStringList();
    QTest::newRow("retry repeated in place, the total paying the rest")
        << receipt(1, {{"A.1", "1.20"}, {"A.1", "1.20"}, {"A.2", "0.50"}}, "closed") + receiptB
        << answerA << answerB << false << with("sales doubled in place that no answer shows", 1)
        << 0 << QStringList();
    QTest::newRow("free sale repeated in place")
        << receipt(1, {{"A.1", "1.20"}, {"A.2", "0.00"}, {"A.2", "0.00"}}, "closed") + receiptB
        << answerA << answerB << false << with("sales doubled in place that no answer shows", 1)
        << 0 << QStringList();
    QTest::newRow("free sale again in a second receipt")
        << receipt(1, {{"A.1", "1.20"}, {"A.2", "0.00"}}, "closed") +
               receipt(2, {{"A.2", "0.00"}}, "closed") + receipt(3, {{"B.1", "3.00"}}, "closed")
        << answerA << answerB << false << with("sales registered twice", 1) << 1 << QStringList();
    QTest::newRow("Ok for a voided receipt")
        << receipt(1, {{"A.1", "1.20"}, {"A.2", "0.50"}}, "voided") + receiptB << answerA << answerB
        << false << with("Ok answers for sales the device does not have", 2) << 1 << QStringList();
    QTest::newRow("Ok for a receipt left open")
        << receiptB + receipt(2, {{"A.1", "1.20"}, {"A.2", "0.50"}}, "open") << answerA << answerB
        << false
        << with("Ok answers for sales the device does not have", 2,
                "receipts left open on the device", 1)
        << 1 << QStringList();
    QTest::newRow("Ok for a sale never printed")
        << receipt(1, {{"A.1", "1.20"}}, "closed") + receiptB << answerA << answerB << false
        << with("Ok answers for sales the device does not have", 1) << 1 << QStringList();
    QTest::newRow("failure for a registered receipt")
        << twoReceipts << failedA << answerB << false
        << with("failure answers for a registered receipt", 1) << 1 << QStringList();
    QTest::newRow("empty answer file") << receiptB << QByteArray("\n") << answerB << false
                                       << with("empty answer files", 1) << 1 << QStringList();
    QTest::newRow("answer file without an answer line")
        << receiptB << QByteArray("garbage\n") << answerB << false << with("empty answer files", 1)
        << 1 << QStringList();
    QTest::newRow("gone without an answer") << receiptA << answerA << QByteArray("-") << false
                                            << with("files lost", 1) << 1 << QStringList();
    QTest::newRow("never answered") << receiptA << answerA << QByteArray("-") << true
                                    << with("files lost", 1) << 1 << QStringList();
    QTest::newRow("still waiting beside an old answer")
        << twoReceipts << answerA << answerB << true << with("files lost", 1) << 1 << QStringList();
    QTest::newRow("partial answer beside the answer")
        << twoReceipts << answerA << answerB << false << none() << 0
        << QStringList{"answers/a.rep.part", "answers/.a.rep"};
    QTest::newRow("left behind under another name")
        << twoReceipts << answerA << answerB << false << with("files lost", 1) << 1
        << QStringList{"in/b.txt.work"};
    // The total's line alone, Ok, for a receipt that was voided.
    QTest::newRow("Ok total for a voided receipt")
        << receipt(1, {{"A.1", "1.20"}}, "voided") + receiptB << QByteArray("T,3,000001,1,Ok;0;;\n")
        << answerB << false << with("Ok answers for sales the device does not have", 1) << 1
        << QStringList();
    QTest::newRow("answer cut short")
        << twoReceipts << answerA.left(answerA.indexOf("T,3")) << answerB << false
        << with("answers cut short without a failure", 1) << 0 << QStringList();
}

void TestSoakCount::figures()
{
    QFETCH(QByteArray, tape);
    QFETCH(QByteArray, answersOfA);
    QFETCH(QByteArray, answersOfB);
    QFETCH(bool, bStillWaiting);
    QFETCH(Figures, expected);
    QFETCH(int, exitCode);
    QFETCH(QStringList, leftovers);

    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkdir("answers") && root.mkdir("in"));
    QVERIFY(write(root.filePath("manifest"), manifest));
    QVERIFY(write(root.filePath("tape"), tape));
    if (answersOfA != "-")
        QVERIFY(write(root.filePath("answers/a.rep"), answersOfA));
    if (answersOfB != "-")
        QVERIFY(write(root.filePath("answers/b.rep"), answersOfB));
    if (bStillWaiting)
        QVERIFY(write(root.filePath("in/b.txt"), "S,1,______,_,__;B.1;3.00;1;;;1;;;\n"));
    for (const QString& path : leftovers)
        QVERIFY(write(root.filePath(path), failedA));

    QProcess p;
    p.start(tool, {"--manifest", root.filePath("manifest"), "--tape", root.filePath("tape"),
                   "--answers", root.filePath("answers"), "--commands", root.filePath("in")});
    QVERIFY(p.waitForFinished(10000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(p.exitCode() == exitCode, qPrintable(out + p.readAllStandardError()));
    QVERIFY2(out.contains(QRegularExpression("command files +2\n")), qPrintable(out));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QRegularExpression row("\n  " + QRegularExpression::escape(it.key()) + " +(\\d+)\n");
        const QRegularExpressionMatch m = row.match(out);
        QVERIFY2(m.hasMatch(), qPrintable(it.key() + " missing in\n" + out));
        QVERIFY2(m.captured(1).toInt() == it.value(), qPrintable(it.key() + " in\n" + out));
    }
}

void TestSoakCount::unreadableRecords_data()
{
    QTest::addColumn<QByteArray>("manifestText");
    QTest::addColumn<bool>("tapeThere");
    QTest::newRow("no tape") << manifest << false;
    QTest::newRow("manifest line without sales") << QByteArray("a 3\n") << true;
    QTest::newRow("manifest count no number") << QByteArray("a x A.1\n") << true;
}

void TestSoakCount::unreadableRecords()
{
    QFETCH(QByteArray, manifestText);
    QFETCH(bool, tapeThere);
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(write(root.filePath("manifest"), manifestText));
    if (tapeThere)
        QVERIFY(write(root.filePath("tape"), receiptA));
    QProcess p;
    p.start(tool, {"--manifest", root.filePath("manifest"), "--tape", root.filePath("tape"),
                   "--answers", root.path()});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 2);
    QVERIFY(p.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestSoakCount)
#include "tst_soakcount.moc"
