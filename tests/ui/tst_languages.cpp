#include "ui/languages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

class TestLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("locale");
        QTest::newRow("0") << 0 << "English"
                           << "" << 8 << "";
        QTest::newRow("1") << 1 << "Bulgarian"
                           << ":translation/tillor_bg.qm" << 8 << "bg_BG";
        QTest::newRow("2") << 2 << "Albanian"
                           << ":translation/tillor_al.qm" << 8 << "sq_AL";
        QTest::newRow("3") << 3 << "Armenian"
                           << ":translation/tillor_ar.qm" << 7 << "hy_AM";
        QTest::newRow("4") << 4 << "Bosnian"
                           << ":translation/tillor_bh.qm" << 8 << "bs_BA";
        QTest::newRow("5") << 5 << "Georgian"
                           << ":translation/tillor_ka.qm" << 8 << "ka_GE";
        QTest::newRow("6") << 6 << "Macedonian"
                           << ":translation/tillor_mc.qm" << 8 << "mk_MK";
        QTest::newRow("7") << 7 << "Romanian"
                           << ":translation/tillor_ro.qm" << 8 << "ro_RO";
        QTest::newRow("8") << 8 << "English"
                           << "" << 8 << "";
        QTest::newRow("-1") << -1 << "English"
                            << "" << 8 << "";
    }
    void table()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(int, points);
        QFETCH(QString, locale);
        QCOMPARE(Languages::languageName(index), name);
        QCOMPARE(Languages::translationFile(index), file);
        QCOMPARE(Languages::fontPointSize(index), points);
        // every named file is compiled in, and is the row's language
        if (file.isEmpty())
            return;
        QTranslator translator;
        QVERIFY2(translator.load(file), qPrintable(file));
        QCOMPARE(translator.language(), locale);
    }

    // A damaged file is refused as a whole, so the window stays in English rather than
    // showing part of a translation.
    void damagedFileRefused_data()
    {
        QFile compiled(QStringLiteral(":translation/tillor_bg.qm"));
        QVERIFY(compiled.open(QIODevice::ReadOnly));
        const QByteArray good = compiled.readAll();
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a translation") << QByteArray("<TS version=\"2.1\"></TS>\n");
        QTest::newRow("cut in half") << good.left(good.size() / 2);
    }
    void damagedFileRefused()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("tillor_bg.qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QTranslator translator;
        QVERIFY(!translator.load(file.fileName()));
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
