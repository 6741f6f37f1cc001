#include "service/journalexport.h"

#include "tst_executorchannel.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Reply = DeviceModelChannel::Reply;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QList<CommandRecord> journalRecord(const QByteArray& data)
{
    CommandRecord record;
    record.command = 'J';
    record.data = data;
    return {record};
}

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exported_data();
    void exported();
    void failures_data();
    void failures();
    void noRecord();

private:
    QTemporaryDir m_dir;
};

void TestJournal::exported_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QByteArray>("erase");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<bool>("erased");

    // The digest of empty input is the published SHA-1 test value.
    QTest::newRow("empty journal")
        << QList<QByteArray>{"E"} << QByteArray() << QByteArray()
        << QByteArray("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709") << false;
    QTest::newRow("pieces, erase in lower case")
        << QList<QByteArray>{"line one", "line\ttwo", "EJT END"} << QByteArray("erase")
        << QByteArray("line one\r\nline\ttwo\r\n") << QByteArray() << true;
    QTest::newRow("erase 1") << QList<QByteArray>{"x", "E"} << QByteArray("1")
                             << QByteArray("x\r\n") << QByteArray() << true;
    QTest::newRow("erase yes") << QList<QByteArray>{"x", "E"} << QByteArray("Yes")
                               << QByteArray("x\r\n") << QByteArray() << true;
    QTest::newRow("erase 0") << QList<QByteArray>{"x", "E"} << QByteArray("0")
                             << QByteArray("x\r\n") << QByteArray() << false;
}

void TestJournal::exported()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QByteArray, erase);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, digest);
    QFETCH(bool, erased);

    const QString journal = m_dir.filePath(QStringLiteral("ejt.txt"));
    const QString digestPath = m_dir.filePath(QStringLiteral("ejt.sha"));
    QFile::remove(journal);
    QFile::remove(digestPath);

    DeviceModelChannel channel;
    QList<Reply> replies;
    for (const QByteArray& piece : pieces)
        replies.append(Reply{Result::Ok, piece, {}});
    channel.script(177, replies);
    const QByteArray data =
        journal.toLocal8Bit() + ';' + digestPath.toLocal8Bit() + ';' + erase + ';';

    QCOMPARE(exportJournal(channel, journalRecord(data), 0), 0);

    QCOMPARE(readAll(journal), file);
    if (digest.isEmpty())
        digest = QCryptographicHash::hash(file, QCryptographicHash::Sha1).toHex().toUpper();
    QCOMPARE(readAll(digestPath), digest);

    QList<QByteArray> reads;
    for (int i = 0; i < pieces.size(); ++i)
        reads.append(i == 0 ? "F" : "N");
    QCOMPARE(channel.sentData(177), reads);
    QCOMPARE(channel.sentData(178), erased ? QList<QByteArray>{digest} : QList<QByteArray>{});
    QCOMPARE(channel.trayMessages, (QStringList{QStringLiteral("Reading EJT..."),
                                                QStringLiteral("Reading EJT... done.")}));
}

void TestJournal::failures_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<Reply>>("reads");
    QTest::addColumn<int>("eraseResult");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("digestWritten");

    const QList<Reply> onePiece{Reply{Result::Ok, "x", {}}, Reply{Result::Ok, "E", {}}};
    QTest::newRow("journal folder missing")
        << QByteArray("@/missing/ejt.txt;@/ejt.sha;1;") << onePiece << 0 << 212 << QList<int>{}
        << QByteArray("<missing>") << false;
    QTest::newRow("digest folder missing")
        << QByteArray("@/ejt.txt;@/missing/ejt.sha;1;") << onePiece << 0 << 212
        << QList<int>{177, 177} << QByteArray("x\r\n") << false;
    QTest::newRow("device stops answering")
        << QByteArray("@/ejt.txt;@/ejt.sha;1;")
        << QList<Reply>{Reply{Result::Ok, "x", {}}, Reply{Result::CommError, {}, {}}} << 0 << 200
        << QList<int>{177, 177} << QByteArray("x\r\n") << false;
    QTest::newRow("erase refused")
        << QByteArray("@/ejt.txt;@/ejt.sha;YES;") << onePiece << 204 << 204
        << QList<int>{177, 177, 178} << QByteArray("x\r\n") << true;
    QTest::newRow("fields missing") << QByteArray("@/ejt.txt;@/ejt.sha") << onePiece << 0 << 209
                                    << QList<int>{} << QByteArray("<missing>") << false;
    QTest::newRow("journal path empty") << QByteArray(";@/ejt.sha;;") << onePiece << 0 << 209
                                        << QList<int>{} << QByteArray("<missing>") << false;
}

void TestJournal::failures()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<Reply>, reads);
    QFETCH(int, eraseResult);
    QFETCH(int, result);
    QFETCH(QList<int>, sent);
    QFETCH(QByteArray, file);
    QFETCH(bool, digestWritten);

    const QString journal = m_dir.filePath(QStringLiteral("ejt.txt"));
    const QString digestPath = m_dir.filePath(QStringLiteral("ejt.sha"));
    QFile::remove(journal);
    QFile::remove(digestPath);
    data.replace('@', m_dir.path().toLocal8Bit());

    DeviceModelChannel channel;
    channel.script(177, reads);
    channel.script(178, eraseResult);
    QCOMPARE(exportJournal(channel, journalRecord(data), 0), result);
    QCOMPARE(channel.sentCommands(), sent);
    QCOMPARE(readAll(journal), file);
    QCOMPARE(QFile::exists(digestPath), digestWritten);
    // Once the export has begun, its end is shown whatever the outcome.
    QCOMPARE(channel.trayMessages.size(), result == 209 ? 0 : 2);
}

void TestJournal::noRecord()
{
    DeviceModelChannel channel;
    QCOMPARE(exportJournal(channel, {}, 0), 229);
    QCOMPARE(exportJournal(channel, journalRecord("a;b;;"), 1), 229);
    QVERIFY(channel.sent.isEmpty());
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
