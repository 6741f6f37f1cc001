#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QTranslator>

// The compiled-in images and translations the window and the dialogs load by name.
class TestResources : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void images_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        const QSize icon(32, 32);
        for (const char* name :
             {"register-32.png", "register-32_alt.png", "register-bw-32.png", "register-on-32.png",
              "minimize-32.png", "restore-32.png", "quit-32.png"})
            QTest::newRow(name) << QString::fromLatin1(name) << icon;
        for (const char* name : {"error.png", "pass.png", "stop.png"})
            QTest::newRow(name) << QString::fromLatin1(name) << QSize(48, 48);
        QTest::newRow("cbon.png") << QStringLiteral("cbon.png") << QSize(13, 13);
        QTest::newRow("cboff.png") << QStringLiteral("cboff.png") << QSize(13, 13);
        QTest::newRow("splash.png") << QStringLiteral("splash.png") << QSize(200, 64);
    }
    void images()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QImage image(QStringLiteral(":/images/") + name);
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), size);
        QVERIFY(image.hasAlphaChannel());
        // something is drawn, and not everywhere
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        QVERIFY(opaque > 0);
        QVERIFY(name == QLatin1String("splash.png") || name.startsWith(QLatin1String("cb")) ||
                opaque < image.width() * image.height());
    }

    void trayStatesDiffer()
    {
        // the blinking and the paused/open states must be told apart at a glance
        const QStringList names{"register-32.png", "register-32_alt.png", "register-bw-32.png",
                                "register-on-32.png"};
        for (int i = 0; i < names.size(); ++i)
            for (int j = i + 1; j < names.size(); ++j)
                QVERIFY2(QImage(":/images/" + names[i]) != QImage(":/images/" + names[j]),
                         qPrintable(names[i] + " = " + names[j]));
        const QImage grey(QStringLiteral(":/images/register-bw-32.png"));
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x) {
                const QRgb p = grey.pixel(x, y);
                QVERIFY(qAbs(qRed(p) - qGreen(p)) <= 1 && qAbs(qGreen(p) - qBlue(p)) <= 1);
            }
    }

    void translations_data()
    {
        QTest::addColumn<QString>("suffix");
        for (const char* suffix : {"_bg", "_al", "_bh", "_ar", "_ka", "_mc", "_ro"})
            QTest::newRow(suffix) << QString::fromLatin1(suffix);
    }
    void translations()
    {
        QFETCH(QString, suffix);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":translation/tillor") + suffix + ".qm"));
        QVERIFY(!translator.isEmpty() || suffix != QLatin1String("_bg"));
    }

    void bulgarianTranslates()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":translation/tillor_bg.qm")));
        QCOMPARE(translator.translate("MainWindow", "Settings"), QStringLiteral("Настройки"));
        QCOMPARE(translator.translate("OpenFiscDialog", "Void receipt"),
                 QStringLiteral("Анулирай бона"));
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
