// test-labels: slow
// The device status dialog: its form, the bits of the six status bytes, the error code
// explained by the device or by the built-in messages, the SYN count of the question,
// and Parse Status in the main window that opens it.
#include "ui/windowfixture.h"

#include "codecs/textencoding.h"
#include "device/wserial.h"
#include "protocol/resultcode.h"
#include "support/emulatorprocess.h"
#include "support/linkhost.h"
#include "ui/devstatusdialog.h"
#include "ui/dpiscaler.h"
#include "ui/modalanswerer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QTranslator>
#include <thread>

namespace {

const QString missingPort = QStringLiteral("/dev/tillor-no-such-port");

// The device as a test wants it for one case.
enum class Device { None, Current, WithoutErrorTexts };

} // namespace

Q_DECLARE_METATYPE(Device)

namespace {

QSet<QString> checkedMarks(const DevStatusDialog& dialog)
{
    const QImage on = QPixmap(QStringLiteral(":/images/cbon.png")).toImage();
    const QImage off = QPixmap(QStringLiteral(":/images/cboff.png")).toImage();
    QSet<QString> checked;
    for (const QLabel* mark : dialog.findChildren<QLabel*>()) {
        if (!mark->objectName().startsWith(QLatin1String("check_")))
            continue;
        const QImage shown = mark->pixmap().toImage();
        if (shown == on)
            checked.insert(mark->objectName());
        else if (shown != off)
            checked.insert(mark->objectName() + QStringLiteral(" (no mark)"));
    }
    return checked;
}

QString errorBox(const DevStatusDialog& dialog)
{
    return dialog.findChild<QPlainTextEdit*>(QStringLiteral("editErrorCode"))->toPlainText();
}

QString synLine(const DevStatusDialog& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("lineSynCount"))->text();
}

int synBytesSent(const EmulatorProcess& emulator)
{
    int n = 0;
    for (const QByteArray& bytes : emulator.sent())
        n += bytes == QByteArray(1, '\x16') ? 1 : 0;
    return n;
}

} // namespace

class TestDevStatusDialog : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        reset();
        AppSettings::instance().PortName = missingPort;
    }
    void cleanup() { tearDown(); }

    void form()
    {
        DevStatusDialog dialog(QByteArray(6, char(0x80)));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Get Device Status"));
        QCOMPARE(dialog.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(dialog.font().pointSize(), 9);
        // the form's least size, or more where the texts in this font need it
        QVERIFY(dialog.minimumWidth() >= 570 && dialog.minimumHeight() >= 590);
        QVERIFY(dialog.minimumWidth() <= dialog.width() &&
                dialog.minimumHeight() <= dialog.height());
        DpiScaler scaler;
        QCOMPARE(dialog.size(), QSize(scaler.scaleX(700), scaler.scaleY(672)));

        const auto* grid = dialog.findChild<QGridLayout*>(QStringLiteral("gridStatusBytes"));
        QVERIFY(grid);
        const int places[6][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
        for (int byte = 0; byte < 6; ++byte) {
            const auto* box = dialog.findChild<QGroupBox*>(QStringLiteral("groupBox%1").arg(byte));
            QVERIFY(box);
            QCOMPARE(box->title(), QStringLiteral("Status Byte %1").arg(byte));
            QVERIFY(box->minimumWidth() >= 260 && box->minimumHeight() >= 160);
            int row = -1, column = -1, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(box), &row, &column, &rows, &columns);
            QCOMPARE(row, places[byte][0]);
            QCOMPARE(column, places[byte][1]);
        }
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelErrorCode"))->text(),
                 QStringLiteral("Error Code or Overflow"));
        const auto* edit = dialog.findChild<QPlainTextEdit*>(QStringLiteral("editErrorCode"));
        QVERIFY(edit && edit->isReadOnly());
        QCOMPARE(edit->parentWidget()->objectName(), QStringLiteral("groupBox3"));
        QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_2"))->title(),
                 QStringLiteral("Status"));
        for (const char* name : {"labelStatus", "lineSynCount"}) {
            const auto* panel = dialog.findChild<QLabel*>(QLatin1String(name));
            QVERIFY(panel);
            QCOMPARE(panel->frameShape(), QFrame::Panel);
            QCOMPARE(panel->frameShadow(), QFrame::Sunken);
            QCOMPARE(panel->text(), QString());
        }
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(),
                 QStringLiteral("Close"));

        // Seven rows per byte, bit 6 at the top; no row for bit 7.
        dialog.show();
        QApplication::processEvents();
        for (int byte : {0, 1, 2, 4, 5}) {
            QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("check_%17").arg(byte)));
            int above = -1;
            for (int bit = 6; bit >= 0; --bit) {
                const auto* mark =
                    dialog.findChild<QLabel*>(QStringLiteral("check_%1%2").arg(byte).arg(bit));
                const auto* label =
                    dialog.findChild<QLabel*>(QStringLiteral("label_%1%2").arg(byte).arg(bit));
                QVERIFY(mark && label);
                QVERIFY(mark->width() >= 13 && mark->height() >= 13);
                QVERIFY(label->y() > above);
                above = label->y();
            }
        }
        dialog.close();
    }

    void errorCodeMessage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("0") << 0 << "";
        QTest::newRow("1") << 1 << "This operation will lead to overflow";
        QTest::newRow("17 unlisted") << 17 << "Error";
        QTest::newRow("24") << 24 << "Attempt  to make deep void to non-existing transaction";
        QTest::newRow("33 unlisted") << 33 << "Error";
        QTest::newRow("63") << 63 << "SD Card - Can't open file";
        QTest::newRow("66") << 66 << "Incorrect Password";
        QTest::newRow("71") << 71 << "!!! Incorrect data in FM !!!!";
        QTest::newRow("75") << 75 << "Error";
        QTest::newRow("82")
            << 82 << "More than 24 hours from first receipt without issuing daily Z report";
        QTest::newRow("108") << 108 << "Incorrect Password";
        QTest::newRow("109") << 109
                             << "Have to issue manual transfer before executing the requested "
                                "operation.";
        QTest::newRow("119 unlisted") << 119 << "Error";
        QTest::newRow("126") << 126 << "SD Card Full";
        QTest::newRow("127") << 127 << "SD Card Empty";
    }
    void errorCodeMessage()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        QCOMPARE(DevStatusDialog::errorCodeMessage(code),
                 code == 0 ? QString() : QStringLiteral("\r\n\r\n") + message);
    }

    void errorCodesWithoutMessage()
    {
        QList<int> plainError;
        for (int code = 1; code <= 127; ++code) {
            if (DevStatusDialog::errorCodeMessage(code) == QLatin1String("\r\n\r\nError"))
                plainError << code;
        }
        QCOMPARE(plainError, (QList<int>{17, 18, 28, 32, 33, 34, 35, 36, 37, 38, 39,  40,  48, 49,
                                         56, 57, 58, 59, 67, 69, 75, 77, 87, 94, 105, 106, 119}));
    }

    // The form and the messages are translated in the dialog's own context.
    void translated()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":translation/tillor_bg.qm")));
        QCoreApplication::installTranslator(&translator);
        DevStatusDialog dialog(QByteArray::fromHex("A08080808080"));
        const QString title = dialog.windowTitle();
        const QString close = dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text();
        const QString full = DevStatusDialog::errorCodeMessage(30);
        const QString unlisted = DevStatusDialog::errorCodeMessage(33);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(title, QStringLiteral("Състояние на устройството"));
        QCOMPARE(close, QStringLiteral("Затвори"));
        QCOMPARE(full, QStringLiteral("\r\n\r\nФискалната памет е пълна"));
        QCOMPARE(unlisted, QStringLiteral("\r\n\r\nГрешка"));
    }

    void bitLabels_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("label");
        const struct
        {
            int byte;
            const char* labels[7]; // bit 6 first
        } bytes[] = {
            {0,
             {"Not Used", "Common Error 0,1,2", "Printer Error", "Without External Display",
              "Date and Time are not set", "Invalid Command", "Syntax Error"}},
            {1,
             {"Wrong Password", "Cutter Error", "Reserved", "Reserved", "Zeroed Memory",
              "Forbidden Command", "Sums Overflow"}},
            {2,
             {"Printing Enabled", "Open Non-fiscal Receipt", "Running out of Paper (JT)",
              "Open Fiscal Receipt", "Out of Paper (JT)", "Running out of Paper", "Out of Paper"}},
            {4,
             {"Not Used", "Common Error 4,5", "FM is full", "FM is almost full", "Bad record in FM",
              "Not Used", "Error writing in FM"}},
            {5,
             {"Not Used", "Serial Numbers are set", "Tax Rates are set", "Device is Fiscalized",
              "Not Used", "Not Used", "FM Overflow"}},
        };
        for (const auto& b : bytes) {
            for (int i = 0; i < 7; ++i) {
                const int bit = 6 - i;
                QTest::addRow("S%d.%d", b.byte, bit) << b.byte << bit << b.labels[i];
            }
        }
    }
    void bitLabels()
    {
        QFETCH(int, byte);
        QFETCH(int, bit);
        QFETCH(QString, label);
        QByteArray status(6, char(0x80));
        status[byte] = char(0x80 | (1 << bit));
        DevStatusDialog dialog(status);
        const QString name = QStringLiteral("%1%2").arg(byte).arg(bit);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_") + name)->text(), label);
        QCOMPARE(checkedMarks(dialog), QSet<QString>{QStringLiteral("check_") + name});
    }

    void edgeCases_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<Device>("device");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("questions");
        QTest::newRow("only the general error")
            << QByteArray::fromHex("A08080808080") << Device::Current << QStringList{"check_05"}
            << "0" << 0;
        QTest::newRow("code 33, port unavailable")
            << QByteArray::fromHex("808080A18080") << Device::None << QStringList{}
            << "33\r\n\r\nError" << 0;
        QTest::newRow("code 127, port unavailable")
            << QByteArray::fromHex("808080FF8080") << Device::None << QStringList{}
            << "127\r\n\r\nSD Card Empty" << 0;
        QTest::newRow("device without the command")
            << QByteArray::fromHex("A04080C28080") << Device::WithoutErrorTexts
            << QStringList{"check_05", "check_16"} << "66\r\n\r\nIncorrect Password" << 1;
        QTest::newRow("the device's own text")
            << QByteArray::fromHex("A04080C28080") << Device::Current
            << QStringList{"check_05", "check_16"} << "66\r\n\r\nWrong password" << 1;
        QStringList all;
        for (int byte : {0, 1, 2, 4, 5})
            for (int bit = 0; bit < 7; ++bit)
                all << QStringLiteral("check_%1%2").arg(byte).arg(bit);
        QTest::newRow("bit 7 set everywhere")
            << QByteArray::fromHex("FFFFFF80FFFF") << Device::Current << all << "0" << 0;
        QTest::newRow("bit 7 clear everywhere")
            << QByteArray::fromHex("7F7F7F007F7F") << Device::Current << all << "0" << 0;
        QTest::newRow("bit 7 clear, nothing set")
            << QByteArray::fromHex("000000000000") << Device::Current << QStringList{} << "0" << 0;
    }
    void edgeCases()
    {
        QFETCH(QByteArray, status);
        QFETCH(Device, device);
        QFETCH(QStringList, checked);
        QFETCH(QString, text);
        QFETCH(int, questions);
        EmulatorProcess emulator;
        if (device != Device::None) {
            QVERIFY(emulator.start(device == Device::WithoutErrorTexts
                                       ? QStringList{QStringLiteral("--no-error-texts")}
                                       : QStringList{}));
            AppSettings::instance().PortName = emulator.portPath();
        }
        DevStatusDialog dialog(status);
        dialog.explainErrorCode();
        QCOMPARE(checkedMarks(dialog), QSet<QString>(checked.begin(), checked.end()));
        QCOMPARE(dialog.errorCodeText(), text);
        QCOMPARE(errorBox(dialog),
                 QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        if (device != Device::None)
            QCOMPARE(emulator.received(0xAE).size(), questions);
        if (questions > 0)
            QCOMPARE(emulator.received(0xAE).first().data, QByteArray::number(status.at(3) & 0x7F));
    }

    // What the device answers to the question, and what the box then shows for code 33.
    void deviceAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("text");
        const QString fallback = QStringLiteral("33\r\n\r\nError");
        QTest::newRow("own text") << QByteArray("33,Paper jam") << "33\r\n\r\nPaper jam";
        QTest::newRow("text after a prefix")
            << QByteArray("P,33,Paper jam") << "33\r\n\r\nPaper jam";
        QTest::newRow("no comma") << QByteArray("33 Paper jam") << fallback;
        QTest::newRow("another code") << QByteArray("34,Paper jam") << fallback;
        QTest::newRow("a longer code") << QByteArray("133,Paper jam") << fallback;
        QTest::newRow("longer code, then the code")
            << QByteArray("133,x 33,Paper jam") << "33\r\n\r\nPaper jam";
        QTest::newRow("empty text") << QByteArray("33,") << fallback;
        QTest::newRow("no data") << QByteArray() << fallback;
        // "Хартия" in the device's code page, CP1251.
        QTest::newRow("device code page") << QByteArray("33,\xD5\xE0\xF0\xF2\xE8\xFF")
                                          << "33\r\n\r\n\u0425\u0430\u0440\u0442\u0438\u044F";
    }
    void deviceAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, text);
        applyEncoding(2);
        EmulatorProcess emulator;
        QVERIFY(emulator.start(
            {QStringLiteral("--fault"),
             QStringLiteral("data:%1 cmd=174").arg(QString::fromLatin1(answer.toHex()))}));
        AppSettings::instance().PortName = emulator.portPath();
        DevStatusDialog dialog(QByteArray::fromHex("A08080A18080"));
        dialog.explainErrorCode();
        QCOMPARE(dialog.errorCodeText(), text);
        QCOMPARE(emulator.received(0xAE).size(), 1);
        // The question is over: the port is free again.
        WSerial link;
        QVERIFY(openOnSettingsPort(link));
        link.close(false);
    }

    void synCountOfBusyDevice()
    {
        EmulatorProcess emulator;
        // SYN every 60 ms: some two dozen before the answer.
        QVERIFY(emulator.start({QStringLiteral("--fault"), QStringLiteral("syn:1500 cmd=174")}));
        AppSettings::instance().PortName = emulator.portPath();
        DevStatusDialog dialog(QByteArray::fromHex("A08080B08080"));
        QStringList shownWhileBusy;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &dialog, [&] { shownWhileBusy << synLine(dialog); });
        watch.start(0);
        dialog.explainErrorCode();
        watch.stop();
        const int sent = synBytesSent(emulator);
        QVERIFY2(sent >= 10, qPrintable(QString::number(sent)));
        QCOMPARE(dialog.synTotal(), sent);
        QCOMPARE(synLine(dialog), QStringLiteral("SYN Count: %1").arg(sent));
        QCOMPARE(dialog.errorCodeText(), QStringLiteral("48\r\n\r\nOut of paper"));
        // The running count was on screen while the device was busy, never more than
        // the device had sent.
        QVERIFY(shownWhileBusy.contains(QStringLiteral("SYN Count: 10")));
        for (const QString& line : std::as_const(shownWhileBusy)) {
            const int shown = line.section(u' ', -1).toInt();
            QVERIFY2(shown <= sent, qPrintable(line));
        }
    }

    void silentDevice()
    {
        EmulatorProcess emulator;
        QVERIFY(emulator.start(
            {QStringLiteral("--fault"), QStringLiteral("silent cmd=174 count=always")}));
        AppSettings::instance().PortName = emulator.portPath();
        DevStatusDialog dialog(QByteArray::fromHex("A08080A18080"));
        int eventsWhileAsking = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &dialog, [&] { ++eventsWhileAsking; });
        watch.start(100);
        dialog.explainErrorCode();
        watch.stop();
        QCOMPARE(dialog.errorCodeText(), QStringLiteral("33\r\n\r\nError"));
        QCOMPARE(emulator.received(0xAE).size(), 3);
        QVERIFY(eventsWhileAsking > 0);
        QCOMPARE(synLine(dialog), QString());
    }

    void closedWhileDeviceSilent()
    {
        EmulatorProcess emulator;
        QVERIFY(emulator.start(
            {QStringLiteral("--fault"), QStringLiteral("silent cmd=174 count=always")}));
        AppSettings::instance().PortName = emulator.portPath();
        DevStatusDialog dialog(QByteArray::fromHex("A08080A18080"));
        dialog.show();
        // The operator closes the dialog while the device says nothing.
        QTimer::singleShot(0, &dialog, [&] {
            if (dialog.isVisible())
                dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        });
        dialog.explainErrorCode();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(emulator.received(0xAE).size(), 1);
        QCOMPARE(dialog.errorCodeText(), QStringLiteral("33\r\n\r\nError"));
        // The port is free again.
        WSerial link;
        QVERIFY(openOnSettingsPort(link));
        link.close(false);
    }

    // The service's link holds the port: the dialog falls back, and a removal still ends
    // the service's exchange.
    void serviceLinkKeepsRemoval()
    {
        EmulatorProcess emulator;
        QVERIFY(emulator.start(
            {QStringLiteral("--fault"), QStringLiteral("silent cmd=44 count=always")}));
        AppSettings::instance().PortName = emulator.portPath();
        WSerial service;
        QVERIFY(openOnSettingsPort(service));
        quint16 result = 0;
        std::thread worker([&] { result = service.execute(0x2C); });
        QTRY_COMPARE_WITH_TIMEOUT(emulator.received(0x2C).size(), 1, 5000);

        DevStatusDialog dialog(QByteArray::fromHex("A08080A18080"));
        dialog.explainErrorCode();
        QCOMPARE(dialog.errorCodeText(), QStringLiteral("33\r\n\r\nError"));
        QCOMPARE(emulator.received(0xAE).size(), 0);

        WSerial::signalRemoval();
        worker.join();
        QCOMPARE(int(result), int(Result::PortRemoved));
        QCOMPARE(emulator.received(0x2C).size(), 1);
    }

    void shownDialogAsksAndCloses()
    {
        build();
        AppSettings::instance().PortName = missingPort;
        window->findChild<QLabel*>(QStringLiteral("label_RepResult"))
            ->setText(QStringLiteral(" Operation failed [80 80 80 A1 80 80]"));
        const int messagesBefore = window->lastTrayMessage().count;
        QString title, text;
        ModalAnswerer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<DevStatusDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            title = dialog->windowTitle();
            // The question starts once the dialog is on screen.
            QTimer::singleShot(0, dialog, [&, dialog] {
                text = dialog->errorCodeText();
                dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            });
        });
        w<QPushButton>("getLastError")->click();
        QVERIFY(answer.answered());
        QCOMPARE(title, QStringLiteral("Get Device Status"));
        QCOMPARE(text, QStringLiteral("33\r\n\r\nError"));
        // The link's open failure went to the window's tray.
        QCOMPARE(window->lastTrayMessage().count, messagesBefore + 1);
        QVERIFY2(window->lastTrayMessage().text.startsWith(
                     QStringLiteral("Could not open communication device: ") + missingPort),
                 qPrintable(window->lastTrayMessage().text));
    }

    void parseStatusButton_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("well-formed")
            << " Operation failed (204) [A08080808080]" << QByteArray::fromHex("A08080808080");
        QTest::newRow("lower case, blanks")
            << "Failed [a0 82 80 80 80 80]" << QByteArray::fromHex("A08280808080");
        QTest::newRow("missing bracket") << " Operation failed (204) A08080808080" << QByteArray();
        QTest::newRow("no closing bracket") << " Operation failed [A08080808080" << QByteArray();
        QTest::newRow("eleven digits") << " Operation failed [A0808080808]" << QByteArray();
        QTest::newRow("fourteen digits") << " Operation failed [A0808080808080]" << QByteArray();
        QTest::newRow("bracket elsewhere first") << "[Port] failed [A08080808080]" << QByteArray();
        QTest::newRow("OK") << "OK" << QByteArray();
    }
    void parseStatusButton()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, status);
        build();
        AppSettings::instance().PortName = missingPort;
        w<QLabel>("label_RepResult")->setText(line);
        QByteArray shown;
        ModalAnswerer answer([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<DevStatusDialog*>(modal))
                shown = dialog->statusBytes();
            modal->close();
        });
        w<QPushButton>("getLastError")->click();
        QCOMPARE(answer.answered(), !status.isEmpty());
        QCOMPARE(shown, status);
    }
};

TILLOR_WINDOW_TEST_MAIN(TestDevStatusDialog)
#include "tst_devstatusdialog.moc"
