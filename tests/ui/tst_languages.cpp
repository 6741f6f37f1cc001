#include "ui/languages.h"

#include <QFile>
#include <QTest>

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
        QTest::newRow("0") << 0 << "English"
                           << "" << 8;
        QTest::newRow("1") << 1 << "Bulgarian"
                           << ":translation/tillor_bg.qm" << 8;
        QTest::newRow("2") << 2 << "Albanian"
                           << ":translation/tillor_al.qm" << 8;
        QTest::newRow("3") << 3 << "Armenian"
                           << ":translation/tillor_ar.qm" << 7;
        QTest::newRow("4") << 4 << "Bosnian"
                           << ":translation/tillor_bh.qm" << 8;
        QTest::newRow("5") << 5 << "Georgian"
                           << "" << 8;
        QTest::newRow("6") << 6 << "Macedonian"
                           << ":translation/tillor_mc.qm" << 8;
        QTest::newRow("7") << 7 << "Romanian"
                           << ":translation/tillor_ro.qm" << 8;
        QTest::newRow("8") << 8 << "English"
                           << "" << 8;
        QTest::newRow("-1") << -1 << "English"
                            << "" << 8;
    }
    void table()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(int, points);
        QCOMPARE(Languages::languageName(index), name);
        QCOMPARE(Languages::translationFile(index), file);
        QCOMPARE(Languages::fontPointSize(index), points);
        // every named file is compiled in
        QVERIFY(file.isEmpty() || QFile::exists(file));
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
