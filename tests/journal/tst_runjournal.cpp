#include "journal/runjournal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

FileIdentity identity()
{
    FileIdentity file;
    file.path = QStringLiteral("/in/sale.txt");
    file.size = 120;
    file.modifiedMs = 1766570000000;
    file.digest = QByteArray(32, '\x5a');
    return file;
}

} // namespace

class TestRunJournal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void interruptedRunOutlivesTheObject();
    void onlyTheSameFileMatches_data();
    void onlyTheSameFileMatches();
    void purgeKeepsRecentAndUnfinished_data();
    void purgeKeepsRecentAndUnfinished();
    void identityOfAFile();

private:
    QTemporaryDir dir;
};

void TestRunJournal::interruptedRunOutlivesTheObject()
{
    const QString path = dir.filePath(QStringLiteral("outlives.sqlite"));
    {
        RunJournal journal(path);
        QVERIFY2(journal.isOpen(), qPrintable(journal.errorText()));
        QVERIFY(journal.begin(identity(), QStringLiteral("/out/sale.rep")));
        journal.receiptOpening(41);
        journal.line(0, "S,1,______,_,__;Bread;\n", "S,1,ST0042,1,Ok;Bread;\n");
        journal.line(0, "S,2,______,_,__;Milk;\n", "S,2,ST0042,2,Ok;Milk;\n");
        journal.receiptClosed();
    }
    RunJournal again(path);
    const std::optional<RunJournal::Run> run = again.unfinished(identity());
    QVERIFY(run);
    QCOMPARE(run->state, RunJournal::ReceiptClosed);
    QCOMPARE(run->receiptBefore, 41);
    QCOMPARE(run->closings, 1);
    QCOMPARE(run->linesAtClose, 2);
    QCOMPARE(run->answerPath, QStringLiteral("/out/sale.rep"));
    QCOMPARE(run->lines.size(), 2);
    QCOMPARE(run->lines.at(1).answer, QByteArray("S,2,ST0042,2,Ok;Milk;\n"));
    QCOMPARE(run->lines.at(1).source, QByteArray("S,2,______,_,__;Milk;\n"));

    // A finished run no longer matches; a run resumed later continues its own entry.
    again.resume(run->id);
    again.answerPublished();
    QCOMPARE(again.unfinished(identity())->state, RunJournal::AnswerPublished);
    again.disposed();
    QVERIFY(!again.unfinished(identity()));
    QCOMPARE(again.runs().size(), 1);
    QVERIFY(QFileInfo(path).permissions() ==
            (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));
}

void TestRunJournal::onlyTheSameFileMatches_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same file") << 0 << true;
    QTest::newRow("other path") << 1 << false;
    QTest::newRow("other size") << 2 << false;
    QTest::newRow("other time") << 3 << false;
    QTest::newRow("other content") << 4 << false;
}

void TestRunJournal::onlyTheSameFileMatches()
{
    QFETCH(int, change);
    QFETCH(bool, matches);
    RunJournal journal(dir.filePath(QStringLiteral("match-%1.sqlite").arg(change)));
    QVERIFY(journal.begin(identity(), QString()));
    journal.end();
    FileIdentity other = identity();
    switch (change) {
    case 1:
        other.path += QLatin1Char('x');
        break;
    case 2:
        ++other.size;
        break;
    case 3:
        ++other.modifiedMs;
        break;
    case 4:
        other.digest[0] = 'x';
        break;
    default:
        break;
    }
    QCOMPARE(bool(journal.unfinished(other)), matches);
}

void TestRunJournal::purgeKeepsRecentAndUnfinished_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("daysLater");
    QTest::addColumn<bool>("kept");
    QTest::newRow("finished, younger than the limit") << true << 29 << true;
    QTest::newRow("finished, older than the limit") << true << 31 << false;
    QTest::newRow("unfinished, however old") << false << 400 << true;
}

void TestRunJournal::purgeKeepsRecentAndUnfinished()
{
    QFETCH(bool, finished);
    QFETCH(int, daysLater);
    QFETCH(bool, kept);
    RunJournal journal(
        dir.filePath(QStringLiteral("purge-%1.sqlite").arg(QTest::currentDataTag())));
    QVERIFY(journal.begin(identity(), QString()));
    journal.line(0, "S,1,______,_,__;\n", "S,1,------,1,Ok;\n");
    if (finished) {
        journal.answerPublished();
        journal.disposed();
    }
    journal.end();
    const QDateTime later = QDateTime::currentDateTimeUtc().addDays(daysLater);
    QCOMPARE(journal.purge(30, later), kept ? 0 : 1);
    QCOMPARE(journal.runs().size(), kept ? 1 : 0);
}

void TestRunJournal::identityOfAFile()
{
    const QString path = dir.filePath(QStringLiteral("sale.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("S,1,______,_,__;Bread;1.20;;;;1;;;\n");
    file.close();
    const FileIdentity first = FileIdentity::of(path);
    QVERIFY(first.isValid());
    QCOMPARE(first.size, 35);
    QCOMPARE(first.digest.size(), 32);
    QVERIFY(FileIdentity::of(path) == first);
    QVERIFY(!FileIdentity::of(dir.filePath(QStringLiteral("missing.txt"))).isValid());
}

QTEST_GUILESS_MAIN(TestRunJournal)
#include "tst_runjournal.moc"
