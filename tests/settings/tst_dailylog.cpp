#include "settings/appsettings.h"
#include "settings/logfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/time.h>
#include <unistd.h>

class TestDailyLog : public QObject
{
    Q_OBJECT
private:
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray pid() { return QByteArray::number(QCoreApplication::applicationPid()); }

    static void makeLogs(const QString& folder, int count, const QDateTime& newest)
    {
        for (int i = 0; i < count; ++i) {
            QFile file(folder + QStringLiteral("/%1.log").arg(2000 + i));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setFileTime(newest.addDays(-i), QFileDevice::FileModificationTime));
        }
    }

private slots:
    void lineLayout_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("banner") << QStringLiteral("Starting ") + QString(62, u'=')
                                << "Starting " + QByteArray(62, '=');
        QTest::newRow("crlf becomes a blank") << QStringLiteral("A\r\nB") << QByteArray("A B");
        QTest::newRow("trimmed") << QStringLiteral("  port opened \r\n")
                                 << QByteArray("port opened");
        QTest::newRow("lone newline stays") << QStringLiteral("A\nB") << QByteArray("A\nB");
        QTest::newRow("utf-8") << QStringLiteral("\u0421\u0442\u0430\u0440\u0442")
                               << QByteArray("\xD0\xA1\xD1\x82\xD0\xB0\xD1\x80\xD1\x82");
    }

    void lineLayout()
    {
        QFETCH(QString, message);
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        DailyLog log(dir.path());
        const QDateTime at(QDate(2026, 3, 9), QTime(14, 3, 27));
        log.write(message, at);
        QCOMPARE(read(dir.filePath(QStringLiteral("2026-03-09.log"))), "\xEF\xBB\xBF"
                                                                       "14:03:27: " +
                                                                           pid() + ' ' + text +
                                                                           "\r\n");
    }

    void byteOrderMarkOnlyAtTheStartOfADay()
    {
        QTemporaryDir dir;
        DailyLog log(dir.path());
        const QDate day(2026, 12, 31);
        log.write(QStringLiteral("one"), QDateTime(day, QTime(23, 59, 58)));
        log.write(QStringLiteral("two"), QDateTime(day, QTime(23, 59, 59)));
        log.write(QStringLiteral("three"), QDateTime(day.addDays(1), QTime(0, 0, 1)));
        const QByteArray p = pid();
        QCOMPARE(read(dir.filePath(QStringLiteral("2026-12-31.log"))),
                 "\xEF\xBB\xBF"
                 "23:59:58: " +
                     p + " one\r\n23:59:59: " + p + " two\r\n");
        QCOMPARE(read(dir.filePath(QStringLiteral("2027-01-01.log"))), "\xEF\xBB\xBF"
                                                                       "00:00:01: " +
                                                                           p + " three\r\n");
    }

    void nothingWrittenWithoutFolderOrMessage()
    {
        QTemporaryDir dir;
        DailyLog log(dir.path());
        log.write(QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

        AppSettings::instance().DataFolder.clear();
        writeToLogFile(QStringLiteral("lost"));
        DailyLog(QString()).write(QStringLiteral("lost"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

        AppSettings::instance().DataFolder = dir.path();
        writeToLogFile(QStringLiteral("kept"));
        const QString today = DailyLog::fileName(QDate::currentDate());
        QVERIFY(read(dir.filePath(today)).endsWith(' ' + QByteArray("kept\r\n")));
        AppSettings::instance().DataFolder.clear();
    }

    void cleanupKeepsThirtyNewest_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("deleted");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("thirty") << 30 << 0;
        QTest::newRow("thirty-one") << 31 << 1;
        QTest::newRow("forty") << 40 << 10;
    }

    void cleanupKeepsThirtyNewest()
    {
        QFETCH(int, files);
        QFETCH(int, deleted);
        QTemporaryDir dir;
        const QDateTime newest = QDateTime::currentDateTime().addDays(-1);
        makeLogs(dir.path(), files, newest);
        QFile other(dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        QVERIFY(other.setFileTime(newest.addYears(-5), QFileDevice::FileModificationTime));
        other.close();

        DailyLog log(dir.path());
        QCOMPARE(log.deleteOldFiles(), deleted);
        QStringList expected;
        for (int i = 0; i < files - deleted; ++i)
            expected << QStringLiteral("%1.log").arg(2000 + i);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name),
                 expected);
        QVERIFY(other.exists());
    }

    void cleanupTouchesOnlyLogFiles()
    {
        QTemporaryDir dir;
        const QDateTime newest = QDateTime::currentDateTime().addDays(-1);
        makeLogs(dir.path(), 31, newest);
        // A folder named like a log is no log: neither deleted nor counted.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("archive.log")));
        const qint64 old = newest.addYears(-1).toSecsSinceEpoch();
        const struct timeval stamp[2] = {{old, 0}, {old, 0}};
        QCOMPARE(::utimes(QFile::encodeName(dir.filePath(QStringLiteral("archive.log"))), stamp),
                 0);

        QFile::Permissions writable = QFile(dir.path()).permissions();
        if (::geteuid() != 0) {
            // Nothing can be deleted from a read-only folder; the log goes on without error.
            QVERIFY(QFile::setPermissions(dir.path(),
                                          writable & ~(QFile::WriteOwner | QFile::WriteUser)));
            QCOMPARE(DailyLog(dir.path()).deleteOldFiles(), 0);
            QVERIFY(QFile::setPermissions(dir.path(), writable));
        }
        QCOMPARE(DailyLog(dir.path()).deleteOldFiles(), 1);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("2030.log"))));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("archive.log"))).isDir());
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.log")}, QDir::Files).size(), 30);
    }

    void concurrentWritersKeepLinesWhole()
    {
        QTemporaryDir dir;
        DailyLog log(dir.path());
        const QDateTime at(QDate(2026, 5, 1), QTime(8, 0, 0));
        constexpr int perThread = 300;
        auto writer = [&log, at](char tag) {
            return QThread::create([&log, at, tag]() {
                for (int i = 0; i < perThread; ++i)
                    log.write(QString(40, QLatin1Char(tag)) + QString::number(i), at);
            });
        };
        std::unique_ptr<QThread> a(writer('a')), b(writer('b'));
        a->start();
        b->start();
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));

        QByteArray content = read(dir.filePath(QStringLiteral("2026-05-01.log")));
        QVERIFY(content.startsWith("\xEF\xBB\xBF"));
        content.remove(0, 3);
        QVERIFY(!content.contains("\xEF\xBB\xBF"));
        const QList<QByteArray> lines = content.split('\n');
        QCOMPARE(lines.size(), 2 * perThread + 1);
        const QByteArray head = "08:00:00: " + pid() + ' ';
        for (int i = 0; i < 2 * perThread; ++i) {
            const QByteArray& line = lines.at(i);
            QVERIFY2(line.startsWith(head) && line.endsWith('\r'), line.constData());
            const QByteArray text = line.mid(head.size());
            QVERIFY2(text.startsWith(QByteArray(40, 'a')) || text.startsWith(QByteArray(40, 'b')),
                     line.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestDailyLog)
#include "tst_dailylog.moc"
