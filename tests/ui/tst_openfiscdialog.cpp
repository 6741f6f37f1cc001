#include "ui/openfiscdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestOpenFiscDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layout()
    {
        OpenFiscDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Error"));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(dialog.isModal());
        auto* voidButton = dialog.findChild<QPushButton*>(QStringLiteral("btnFiscVoid"));
        auto* cancelButton = dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"));
        QVERIFY(voidButton && cancelButton);
        QCOMPARE(voidButton->text(), QStringLiteral("Void receipt"));
        QCOMPARE(cancelButton->text(), QStringLiteral("Cancel"));
        bool picture = false;
        bool message = false;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            picture = picture || !label->pixmap().isNull();
            if (label->text().contains(
                    QStringLiteral("The previous fiscal receipt is not closed."))) {
                message = true;
                QVERIFY(label->text().contains(QStringLiteral("ERROR")));
                QVERIFY(label->text().contains(QStringLiteral("Verdana")));
            }
        }
        QVERIFY(picture);
        QVERIFY(message);
        // 470 design pixels at the screen's resolution, height within 100..200
        QCOMPARE(dialog.minimumWidth(), dialog.maximumWidth());
        QVERIFY(dialog.minimumHeight() <= dialog.height() &&
                dialog.height() <= dialog.maximumHeight());
    }

    void choices_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("choice");
        QTest::newRow("Void receipt") << "btnFiscVoid" << 1;
        QTest::newRow("Cancel") << "btnCancel" << 3;
        QTest::newRow("closed") << "close" << 3;
        QTest::newRow("Escape") << "escape" << 3;
    }
    void choices()
    {
        QFETCH(QString, how);
        QFETCH(int, choice);
        OpenFiscDialog dialog;
        QTimer::singleShot(0, &dialog, [&dialog, how]() {
            if (how == QLatin1String("close"))
                dialog.close();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.findChild<QPushButton*>(how)->click();
        });
        dialog.exec();
        QCOMPARE(dialog.choice(), choice);
    }
};

QTEST_MAIN(TestOpenFiscDialog)
#include "tst_openfiscdialog.moc"
