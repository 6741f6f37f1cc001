#include "app/singleinstance.h"
#include "settings/appidentity.h"
#include "support/reachabletempdir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char childFlag[] = "--guard-child";

// A second program run: claims or signals the key of its instance argument, says which on
// standard output, and, when it holds the key, answers "take" with the call flag until
// its input ends.
int guardChild(const QString& instanceArg)
{
    SingleInstance guard(instanceArg);
    if (guard.isAlreadyRunning()) {
        std::printf("running\n");
        return 1;
    }
    std::printf("claimed\n");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "take")
            std::printf(guard.takeCall() ? "call\n" : "nocall\n");
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    // The folders of the checks that run as nobody.
    ReachableTempDir m_others;

    struct Child
    {
        std::unique_ptr<QProcess> process = std::make_unique<QProcess>();

        explicit Child(const QString& instanceArg)
        {
            process->start(QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(childFlag), instanceArg});
        }
        // The same as the user nobody, with its own temporary folder.
        Child(const QString& instanceArg, const QString& tempFolder)
        {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TMPDIR"), tempFolder);
            process->setProcessEnvironment(env);
            process->start(QStringLiteral("setpriv"),
                           {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                            QStringLiteral("--clear-groups"),
                            QCoreApplication::applicationFilePath(), QString::fromLatin1(childFlag),
                            instanceArg});
        }
        ~Child()
        {
            // An orderly end, so that the child frees its block.
            process->closeWriteChannel();
            if (!process->waitForFinished(10000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        QByteArray line()
        {
            while (!process->canReadLine()) {
                if (!process->waitForReadyRead(10000))
                    return QByteArray();
            }
            return process->readLine().trimmed();
        }
        QByteArray ask(const char* request)
        {
            process->write(request);
            process->write("\n");
            return line();
        }
    };

    // A further launch in its own process: its exit code says what it found.
    static int launch(const QString& instanceArg)
    {
        return QProcess::execute(QCoreApplication::applicationFilePath(),
                                 {QString::fromLatin1(childFlag), instanceArg});
    }

private slots:
    void initTestCase()
    {
        // Keys live beside the temporary folder: keep them away from a real instance.
        QVERIFY(m_tmp.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        QCOMPARE(QDir::tempPath(), m_tmp.path());
    }

    void key_data()
    {
        QTest::addColumn<QString>("instanceArg");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("none") << QString() << "FF";
        QTest::newRow("digit") << "3"
                               << "03";
        QTest::newRow("nine") << "9"
                              << "09";
        QTest::newRow("first digit only") << "12"
                                          << "01";
        QTest::newRow("non-digit") << "A1"
                                   << "00";
        QTest::newRow("zero") << "0"
                              << "00";
        QTest::newRow("non-latin digit") << QStringLiteral("\u0663") << "00";
    }

    void key()
    {
        QFETCH(QString, instanceArg);
        QFETCH(QString, suffix);
        QCOMPARE(SingleInstance::keyFor(instanceArg),
                 "{BEEFDEAD-0497-11d3-A180-00105A27FF" + suffix + "}");
    }

    void firstClaimsFurtherSignals()
    {
        SingleInstance first(QStringLiteral("5"));
        QVERIFY(first.isMapped());
        QVERIFY(!first.isAlreadyRunning());
        QVERIFY(!first.takeCall());

        SingleInstance second(QStringLiteral("5"));
        QVERIFY(second.isAlreadyRunning());
        QVERIFY(first.takeCall());
        QVERIFY(!first.takeCall());
        // Another argument beginning with the same digit shares the key.
        SingleInstance third(QStringLiteral("57"));
        QVERIFY(third.isAlreadyRunning());
        SingleInstance fourth(QStringLiteral("5"));
        QVERIFY(fourth.isAlreadyRunning());
        QVERIFY(first.takeCall());
        QVERIFY(!first.takeCall());
    }

    void otherKeysRunSideBySide()
    {
        Child holder(QStringLiteral("1"));
        QCOMPARE(holder.line(), QByteArray("claimed"));
        SingleInstance other(QStringLiteral("2"));
        QVERIFY(!other.isAlreadyRunning());
        SingleInstance plain{QString()};
        QVERIFY(!plain.isAlreadyRunning());
        QCOMPARE(holder.ask("take"), QByteArray("nocall"));
    }

    void secondProcessCallsTheFirst()
    {
        Child holder(QStringLiteral("3"));
        QCOMPARE(holder.line(), QByteArray("claimed"));
        QCOMPARE(holder.ask("take"), QByteArray("nocall"));
        QCOMPARE(launch(QStringLiteral("3")), 1);
        QCOMPARE(holder.ask("take"), QByteArray("call"));
        QCOMPARE(holder.ask("take"), QByteArray("nocall"));
        QCOMPARE(launch(QStringLiteral("3")), 1);
        QCOMPARE(launch(QStringLiteral("3")), 1);
        QCOMPARE(holder.ask("take"), QByteArray("call"));

        // An orderly end frees the key.
        holder.process->closeWriteChannel();
        QVERIFY(holder.process->waitForFinished(10000));
        QCOMPARE(holder.process->exitCode(), 0);
        SingleInstance next(QStringLiteral("3"));
        QVERIFY(!next.isAlreadyRunning());
    }

    void killedFirstDoesNotBlockTheNext()
    {
        Child holder{QString()};
        QCOMPARE(holder.line(), QByteArray("claimed"));
        // A call that the killed instance never took must not fire in its successor.
        QCOMPARE(launch(QString()), 1);
        ::kill(pid_t(holder.process->processId()), SIGKILL);
        QVERIFY(holder.process->waitForFinished(10000));
        QCOMPARE(holder.process->exitStatus(), QProcess::CrashExit);

        Child successor{QString()};
        QCOMPARE(successor.line(), QByteArray("claimed"));
        QCOMPARE(successor.ask("take"), QByteArray("nocall"));
        QCOMPARE(launch(QString()), 1);
        QCOMPARE(successor.ask("take"), QByteArray("call"));

        // In-process as well: the successor killed in turn.
        ::kill(pid_t(successor.process->processId()), SIGKILL);
        QVERIFY(successor.process->waitForFinished(10000));
        SingleInstance third{QString()};
        QVERIFY(!third.isAlreadyRunning());
        QVERIFY(!third.takeCall());
        QCOMPARE(launch(QString()), 1);
        QVERIFY(third.takeCall());
    }

    // A lock file that names no owner (left by a start killed while writing it, or
    // damaged) would otherwise block every later start as "already running".
    void ownerlessLockIsStale_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");
        QTest::newRow("empty") << QByteArray() << 0644;
        QTest::newRow("no owner in it") << QByteArray("not a lock\n") << 0644;
        QTest::newRow("unreadable, naming a live process")
            << QByteArray::number(QCoreApplication::applicationPid()) + "\nlocalhost\ntillor\n"
            << 0;
    }

    void ownerlessLockIsStale()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        // As nobody, so that an unreadable file really is unreadable to the next start.
        QVERIFY2(m_others.isValid(), qPrintable(m_others.errorString()));
        const QString folder = m_others.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        qputenv("TMPDIR", QFile::encodeName(folder));
        const QString lockPath =
            SingleInstance::ownerLockPath(SingleInstance::keyFor(QStringLiteral("4")));
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        QVERIFY(lockPath.startsWith(folder));
        {
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(content);
        }
        const QByteArray encoded = QFile::encodeName(lockPath);
        QVERIFY(::chown(encoded.constData(), 65534, 65534) == 0);
        QVERIFY(::chmod(encoded.constData(), mode_t(mode)) == 0);

        Child first(QStringLiteral("4"), folder);
        QCOMPARE(first.line(), QByteArray("claimed"));
        // The lock it took in its place keeps guarding.
        Child second(QStringLiteral("4"), folder);
        QCOMPARE(second.line(), QByteArray("running"));
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], childFlag) == 0) {
        QCoreApplication app(argc, argv);
        // Named as the service names itself: the lock file records the owner's name.
        AppIdentity::nameApplication();
        return guardChild(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
