#include "codecs/textencoding.h"
#include "commandfile/commandfileparser.h"
#include "support/ctlprocess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

struct ToolRun
{
    int exitCode = -1;
    QList<QByteArray> lines;
    QByteArray error;
};

ToolRun runTool(const QStringList& args)
{
    const CtlProcess::Run ctl = CtlProcess::run(QStringList{QStringLiteral("parse")} + args);
    ToolRun run;
    run.exitCode = ctl.exitCode;
    run.lines = ctl.out.split('\n');
    if (!run.lines.isEmpty() && run.lines.last().isEmpty())
        run.lines.removeLast();
    run.error = ctl.err;
    return run;
}

// The command files that the parser's own tests read.
const char* const commandFiles = TILLOR_TESTS_DIR "/commandfile/data";

QString fixture(const char* name)
{
    return QString::fromUtf8(commandFiles) + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

class TestParseTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void jsonMatchesParser_data();
    void jsonMatchesParser();
    void textListing();
    void failures_data();
    void failures();
    void fileOverTheLimit();
};

void TestParseTool::initTestCase()
{
    TextEncoding::applyEncoding(2);
}

void TestParseTool::jsonMatchesParser_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("modifier");
    QTest::newRow("mixed") << fixture("mixed.txt") << QStringList() << 0;
    QTest::newRow("openings, online device")
        << fixture("openings.txt") << QStringList{"--modifier", "2"} << 2;
    QTest::newRow("operator options")
        << fixture("openings.txt") << QStringList{"--oper", "\u0410", "--pass", "42"} << 0;
}

void TestParseTool::jsonMatchesParser()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(int, modifier);
    const ToolRun run = runTool(QStringList{file} + options);
    QCOMPARE(run.exitCode, 0);

    ParserOptions settings;
    settings.deviceModifier = modifier;
    const qsizetype oper = options.indexOf(QStringLiteral("--oper"));
    settings.operatorName = oper >= 0 ? options.at(oper + 1) : QStringLiteral("1");
    const qsizetype pass = options.indexOf(QStringLiteral("--pass"));
    settings.operatorPassword = pass >= 0 ? options.at(pass + 1) : QStringLiteral("1");
    QFile input(file);
    QVERIFY(input.open(QIODevice::ReadOnly));
    CommandFileParser parser(settings);
    const int count = parser.parseFile(&input);

    QCOMPARE(run.lines.size(), count + 1);
    for (int i = 0; i < count; ++i) {
        const QJsonObject o = QJsonDocument::fromJson(run.lines.at(i)).object();
        const CommandRecord& r = parser.record(i);
        QCOMPARE(o.value("index").toInt(), i);
        QCOMPARE(o.value("command").toInt(), int(r.command));
        QCOMPARE(o.value("deviceCommand").toInt(), r.deviceCommand);
        QCOMPARE(o.value("result").toInt(), r.result);
        QCOMPARE(o.value("special").toInt(), int(r.special));
        QCOMPARE(QByteArray::fromHex(o.value("data").toString().toLatin1()), r.data);
        QCOMPARE(QByteArray::fromHex(o.value("line").toString().toLatin1()), r.line);
    }
    const QJsonObject kept = QJsonDocument::fromJson(run.lines.last()).object();
    QCOMPARE(kept.value("saleNumber").toString().toLatin1(),
             parser.receiptOpening().saleNumber.toHex());
    QCOMPARE(kept.value("openDataR").toString().toLatin1(),
             parser.receiptOpening().openDataR.toHex());
    QCOMPARE(kept.value("openDataC").toString().toLatin1(),
             parser.receiptOpening().openDataC.toHex());
    QCOMPARE(kept.value("useCommand55").toBool(), parser.receiptOpening().useCommand55);
    QCOMPARE(kept.value("customerLines").toString().toLatin1(), parser.customerLines().toHex());
    QVERIFY(kept.contains("operatorName"));
    QVERIFY(kept.contains("operatorPassword"));
}

void TestParseTool::textListing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("cmd.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("S,1,,,;Bread;1,20;1;;;2;0;0;\nX,2,,,;OPER;\xC8;9;\nT,3,,,;9;1;\n");
    file.close();
    const ToolRun run = runTool({file.fileName(), QStringLiteral("--text")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 3 + 3);
    QVERIFY2(run.lines.at(0).contains("52 (0x34)"), run.lines.at(0));
    QVERIFY2(run.lines.at(0).contains("\"Bread<TAB><c1>1.20*1\""), run.lines.at(0));
    QVERIFY2(run.lines.at(2).contains("result 223"), run.lines.at(2));
    // The override's password is not shown.
    QVERIFY2(run.lines.last().contains("name \"<c8>\""), run.lines.last());
    QVERIFY2(!run.lines.last().contains('9'), run.lines.last());

    const ToolRun json = runTool({file.fileName()});
    const QJsonObject kept = QJsonDocument::fromJson(json.lines.last()).object();
    QCOMPARE(kept.value("operatorName").toString(), QStringLiteral("c8"));
    QCOMPARE(kept.value("operatorPassword").toString(), QStringLiteral("39"));
}

void TestParseTool::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("missing file") << QStringList{"/nonexistent/cmd.txt"};
    QTest::newRow("a folder") << QStringList{QString::fromUtf8(commandFiles)};
    QTest::newRow("no file") << QStringList{};
    QTest::newRow("bad parameter") << QStringList{fixture("mixed.txt"), "--param", "3"};
    QTest::newRow("bad modifier") << QStringList{fixture("mixed.txt"), "--modifier", "7"};
    QTest::newRow("unknown option") << QStringList{fixture("mixed.txt"), "--fast"};
}

void TestParseTool::failures()
{
    QFETCH(QStringList, args);
    const ToolRun run = runTool(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.lines.isEmpty());
    QVERIFY(run.error.startsWith("tillorctl parse: "));
}

void TestParseTool::fileOverTheLimit()
{
    // The service's default limit; the file is sparse, as it is not read at all.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("big.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(16 * 1024 * 1024 + 1));
    file.close();
    const ToolRun run = runTool({file.fileName()});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.lines.isEmpty());
    QVERIFY2(run.error.contains("larger than 16777216 bytes"), run.error.constData());
}

QTEST_GUILESS_MAIN(TestParseTool)
#include "tst_parsetool.moc"
