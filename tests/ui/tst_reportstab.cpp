// The Reports tab against the emulator: the command and data of every button, the
// identity read back, the answers that cannot be parsed, refusals, a silent device, a
// receipt left open, the frame's locking and what it restores, and the password dialog.
// test-labels: slow
#include "ui/windowfixture.h"

#include "service/outputthread.h"
#include "support/emulatorprocess.h"
#include "ui/modalanswerer.h"
#include "ui/passdialog.h"
#include "ui/reportstab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

const QString statusOk = QStringLiteral("Status: OK");

QList<int> commandsOf(const QList<EmulatorProcess::Command>& received)
{
    QList<int> codes;
    for (const EmulatorProcess::Command& c : received)
        codes.append(c.cmd);
    return codes;
}

QByteArray hexData(const QByteArray& text)
{
    return "data:" + text.toHex();
}

} // namespace

class TestReportsTab : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        reset();
        // The Z report's question has a case of its own.
        QSettings().setValue("Other/ConfirmZReport", false);
    }
    void cleanup()
    {
        tearDown();
        emulator.stop();
    }

    void buttons_data();
    void buttons();
    void readInfo_data();
    void readInfo();
    void readInfoUnparsable();
    void amountAnswerWithoutComma();
    void refusedOperation();
    void deviceSilent_data();
    void deviceSilent();
    void identificationFails();
    void receiptLeftOpen_data();
    void receiptLeftOpen();
    void receiptLeftOpenIsShown_data();
    void receiptLeftOpenIsShown();
    void duringTheOperation();
    void languageSwitchedDuringTheOperation();
    void passwordDialog_data();
    void passwordDialog();
    void stateRestored_data();
    void stateRestored();
    void portCannotBeOpened();
    void startDuringAnOperation();
    void zReportAsksFirst_data();
    void zReportAsksFirst();
    void paperOutDuringAReport();
    void longFileInTheService();
    void windowClosedDuringTheOperation();
    void identityFromAServiceRun();
    void inputs();
    void refusedInputs_data();
    void refusedInputs();
    void passDialogForm();

private:
    // Starts the emulator with `args` and builds the window on its port.
    void startOn(const QStringList& args = {})
    {
        QVERIFY2(emulator.start(args), emulator.errorOutput().constData());
        QSettings().setValue("Device/PortName", emulator.portPath());
        build();
        window->show();
    }
    QString result() { return w<QLabel>("label_RepResult")->text(); }

    EmulatorProcess emulator;
};

void TestReportsTab::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("printed");
    QTest::newRow("Z") << "btnRepZ"
                       << "" << 69 << QByteArray("0") << QByteArray("DAILY Z REPORT");
    QTest::newRow("X") << "btnRepX"
                       << "" << 69 << QByteArray("2") << QByteArray("DAILY X REPORT");
    QTest::newRow("periodical") << "btnRepP"
                                << "" << 69 << QByteArray("8") << QByteArray("PERIODICAL REPORT");
    QTest::newRow("PLU") << "btnRepA"
                         << "" << 111 << QByteArray("Z") << QByteArray("PLU REPORT");
    QTest::newRow("FM by date, short, March 2024")
        << "btnFrDate"
        << "march-short" << 79 << QByteArray("010324,310324")
        << QByteArray("FM REPORT BY DATE SHORT 01.03.2024 - 31.03.2024");
    QTest::newRow("FM by date, full")
        << "btnFrDate"
        << "march" << 94 << QByteArray("010324,310324") << QByteArray("FM REPORT BY DATE FULL");
    QTest::newRow("FM by number, defaults")
        << "btnFrNum"
        << "" << 73 << QByteArray("1,1") << QByteArray("FM REPORT BY NUMBER FULL 1 - 1");
    QTest::newRow("FM by number, short") << "btnFrNum"
                                         << "numbers-short" << 95 << QByteArray("3,12")
                                         << QByteArray("FM REPORT BY NUMBER SHORT 3 - 12");
    QTest::newRow("entered 25.00")
        << "btnEnteredOrDerived"
        << "entered" << 70 << QByteArray("25.00") << QByteArray("CASH IN 25.00");
    QTest::newRow("derived 12.50")
        << "btnEnteredOrDerived"
        << "derived" << 70 << QByteArray("-12.50") << QByteArray("CASH OUT 12.50");
    QTest::newRow("set date and time") << "btnSetDateTime"
                                       << "" << 61 << QByteArray() << QByteArray("CLOCK SET");
}

void TestReportsTab::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, setup);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, printed);
    startOn();
    if (setup.startsWith(QLatin1String("march"))) {
        w<QDateEdit>("dateFrBeg")->setDate(QDate(2024, 3, 1));
        w<QDateEdit>("dateFrEnd")->setDate(QDate(2024, 3, 31));
        w<QCheckBox>("checkFdRepShort")->setChecked(setup.endsWith(QLatin1String("short")));
    } else if (setup == QLatin1String("numbers-short")) {
        w<QLineEdit>("editFrBeg")->setText("3");
        w<QLineEdit>("editFrEnd")->setText("12");
        w<QCheckBox>("checkFnRepShort")->setChecked(true);
    } else if (setup == QLatin1String("entered")) {
        w<QLineEdit>("editAmount")->setText("25.00");
        w<QRadioButton>("radioAmountEntered")->setChecked(true);
    } else if (setup == QLatin1String("derived")) {
        w<QLineEdit>("editAmount")->setText("12.50");
        w<QRadioButton>("radioAmountDerived")->setChecked(true);
    }

    const QDateTime before = QDateTime::currentDateTime();
    w<QPushButton>(button.toLatin1().constData())->click();

    // identified, no receipt open, then the one command
    QCOMPARE(commandsOf(emulator.received()), QList<int>({90, 99, command}));
    const QByteArray sent = emulator.received(command).at(0).data;
    if (command == 61) {
        // local time, 24-hour clock, to the second
        const QDateTime clock =
            QDateTime::fromString(QString::fromLatin1(sent), "dd-MM-yy HH:mm:ss").addYears(100);
        QVERIFY2(clock.isValid() && sent.size() == 17, sent.constData());
        QVERIFY(clock >= before.addSecs(-1) && clock <= QDateTime::currentDateTime());
    } else {
        QCOMPARE(sent, data);
    }
    QCOMPARE(result(), statusOk);
    QVERIFY2(emulator.tape().contains(printed), emulator.tape().constData());
    if (command == 70) {
        QCOMPARE(w<QLineEdit>("editAmountResult1")->text(),
                 QString::fromLatin1(emulator.state("cash")));
        QVERIFY(!w<QLineEdit>("editAmountResult2")->text().isEmpty());
        QVERIFY(!w<QLineEdit>("editAmountResult3")->text().isEmpty());
    }
    QVERIFY(!window->deviceLink().isOpen());
}

void TestReportsTab::readInfo_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("fm");
    QTest::addColumn<QString>("vat");
    QTest::newRow("five commas") << QStringList({"--serial", "AB123456", "--vat", "BG204"})
                                 << "AB123456"
                                 << "50000001"
                                 << "BG204";
    QTest::newRow("four commas")
        << QStringList({"--fault",
                        hexData("EMU,1.0,24Dec26,0000,ZX000009") + " cmd=90 count=always",
                        "--fault", hexData("BG77\tREST") + " cmd=99 count=always"})
        << "ZX000009"
        << ""
        << "BG77";
}

void TestReportsTab::readInfo()
{
    QFETCH(QStringList, args);
    QFETCH(QString, serial);
    QFETCH(QString, fm);
    QFETCH(QString, vat);
    startOn(args);
    w<QLineEdit>("editFisNum")->setText("stale");
    w<QPushButton>("btnReadInfo")->click();
    QCOMPARE(commandsOf(emulator.received()), QList<int>({90, 99, 90, 99}));
    QCOMPARE(w<QLineEdit>("editSerNum")->text(), serial);
    QCOMPARE(w<QLineEdit>("editFisNum")->text(), fm);
    QCOMPARE(w<QLineEdit>("editVatNum")->text(), vat);
    QCOMPARE(result(), statusOk);
    for (const char* name : {"editSerNum", "editFisNum", "editVatNum"})
        QVERIFY(w<QLineEdit>(name)->isReadOnly());
}

void TestReportsTab::readInfoUnparsable()
{
    // Identification reads the identity well; the answer to Read Info's own 90 has too
    // few fields.
    startOn({"--fault", hexData("EMU,1.0,24Dec26") + " cmd=90 skip=1"});
    w<QPushButton>("btnReadInfo")->click();
    QCOMPARE(commandsOf(emulator.received()), QList<int>({90, 99, 90}));
    QCOMPARE(w<QLineEdit>("editSerNum")->text(), QStringLiteral("- - -"));
    QCOMPARE(w<QLineEdit>("editFisNum")->text(), QStringLiteral("- - -"));
    // the VAT number is the one identification read just before
    QCOMPARE(w<QLineEdit>("editVatNum")->text(), QStringLiteral("123456789"));
    QVERIFY2(result().startsWith(window->deviceLink().resultText(205, false).trimmed()),
             qPrintable(result()));
}

void TestReportsTab::amountAnswerWithoutComma()
{
    startOn({"--fault", hexData("P") + " cmd=70"});
    w<QLineEdit>("editAmount")->setText("5");
    w<QPushButton>("btnEnteredOrDerived")->click();
    QCOMPARE(emulator.received(70).size(), 1);
    for (const char* name : {"editAmountResult1", "editAmountResult2", "editAmountResult3"})
        QCOMPARE(w<QLineEdit>(name)->text(), QStringLiteral("- - -"));
    QVERIFY2(result().startsWith(window->deviceLink().resultText(205, false).trimmed()),
             qPrintable(result()));
}

void TestReportsTab::refusedOperation()
{
    // The device refuses the report (a syntax error); the result text carries the status
    // bytes for Parse Status.
    startOn({"--fault", "status:A18080818080 cmd=73"});
    w<QPushButton>("btnFrNum")->click();
    QCOMPARE(emulator.received(73).size(), 1);
    QByteArray status;
    QVERIFY2(MainWindow::parseStatusBytes(result(), &status), qPrintable(result()));
    QCOMPARE(status.toHex(), QByteArray("a18080818080"));
    QVERIFY(result().startsWith(window->deviceLink().resultText(204, false).trimmed()));
}

void TestReportsTab::deviceSilent_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("box");
    QTest::newRow("Z report: box and label") << "btnRepZ" << 69 << true;
    QTest::newRow("amount: label only") << "btnEnteredOrDerived" << 70 << false;
}

void TestReportsTab::deviceSilent()
{
    QFETCH(QString, button);
    QFETCH(int, command);
    QFETCH(bool, box);
    startOn({"--fault", QStringLiteral("silent cmd=%1 count=always").arg(command)});
    const auto answerer = ModalAnswerer::button(QMessageBox::Ok);
    w<QPushButton>(button.toLatin1().constData())->click();
    QVERIFY(!emulator.received(command).isEmpty());
    QCOMPARE(answerer->answered(), box);
    if (box) {
        QCOMPARE(answerer->title(), QStringLiteral("Error"));
        QCOMPARE(answerer->text(), QStringLiteral("Device does not respond."));
    }
    QCOMPARE(result(), QStringLiteral("The device does not answer: check its cable and that it "
                                      "is switched on. (Device does not respond.)"));
    QVERIFY(!window->operationBusy());
}

void TestReportsTab::identificationFails()
{
    startOn({"--fault", hexData("EMU,1.0,24Dec26") + " cmd=90 count=always"});
    w<QPushButton>("btnRepX")->click();
    QCOMPARE(commandsOf(emulator.received()), QList<int>({90}));
    QCOMPARE(result(), QStringLiteral("The device is not one Tillor knows: check the device "
                                      "type in the settings. (Unknown fiscal device.)"));
}

void TestReportsTab::receiptLeftOpen_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<QString>("label");
    // cancelled: nothing sent, and the label says so instead of keeping the progress text
    QTest::newRow("cancelled") << "btnCancel" << QList<int>({90, 99})
                               << QStringLiteral("A receipt is still open on the device: nothing "
                                                 "was printed. Void or close it, then try again.");
    QTest::newRow("voided: then the report")
        << "btnFiscVoid" << QList<int>({90, 99, 130, 69}) << statusOk;
}

void TestReportsTab::receiptLeftOpen()
{
    QFETCH(QString, choice);
    QFETCH(QList<int>, commands);
    QFETCH(QString, label);
    startOn();
    bool ok = false;
    emulator.control("receipt fiscal", &ok);
    QVERIFY(ok);
    ModalAnswerer answerer(
        [choice](QWidget* dialog) { dialog->findChild<QPushButton*>(choice)->click(); });
    w<QPushButton>("btnRepZ")->click();
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.className(), QStringLiteral("OpenFiscDialog"));
    QCOMPARE(commandsOf(emulator.received()), commands);
    QCOMPARE(result(), label);
    QVERIFY(!window->operationBusy());
}

void TestReportsTab::receiptLeftOpenIsShown_data()
{
    QTest::addColumn<bool>("byTheService");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("icon"); // a paused service keeps its own image
    QTest::newRow("a report of the window")
        << false << "Tillor is PAUSED while making changes to settings" << int(TrayState::Paused);
    QTest::newRow("a file of the service")
        << true << "Tillor is running" << int(TrayState::Trouble);
}

void TestReportsTab::receiptLeftOpenIsShown()
{
    // A receipt kept open at the open-receipt question blocks every sale: the strip, the
    // tooltip and the icon say so, with the way out, until an answer shows it closed.
    QFETCH(bool, byTheService);
    QFETCH(QString, state);
    QFETCH(int, icon);
    startOn();
    bool ok = false;
    emulator.control("receipt fiscal", &ok);
    QVERIFY(ok);
    const QString sentence = QStringLiteral(
        "A fiscal receipt is open on the device: no sale can be registered until it is voided. "
        "Void it with \"Void receipt\" when a report of this window asks, or with \"tillorctl "
        "receipt void\".");
    QFile command(dataFolder() + "/DEFEXEC.TXT");
    auto drop = [&command](const QByteArray& lines) {
        QVERIFY(command.open(QIODevice::WriteOnly));
        command.write(lines);
        command.close();
    };
    QLabel* strip = w<QLabel>("label_MainStatus");
    {
        ModalAnswerer cancel(
            [](QWidget* dialog) { dialog->findChild<QPushButton*>("btnCancel")->click(); });
        if (byTheService) {
            drop("S,1,______,_,__;Milk;1.20;1;;;1;;;\nT,2,______,_,__;0;1.20;;\n");
            w<QPushButton>("btnOK")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!command.exists(), 20000);
        } else {
            w<QPushButton>("btnRepX")->click();
        }
        QVERIFY(cancel.answered());
        QCOMPARE(cancel.className(), QStringLiteral("OpenFiscDialog"));
    }
    QTRY_COMPARE(strip->text(), state + u'\n' + sentence);
    QVERIFY(window->trayIcon()->toolTip().contains(sentence));
    QCOMPARE(window->trayState(), icon);

    // Voided at the keyboard: the next exchange shows it closed.
    emulator.control("receipt void", &ok);
    QVERIFY(ok);
    if (byTheService) {
        drop("163,1,______,_,__;\n");
        QTRY_VERIFY_WITH_TIMEOUT(!command.exists(), 20000);
    } else {
        w<QPushButton>("btnSetDateTime")->click();
    }
    QTRY_COMPARE(strip->text(), state);
    QVERIFY(!window->trayIcon()->toolTip().contains(sentence));
    QVERIFY(window->trayState() != int(TrayState::Trouble));
}

void TestReportsTab::duringTheOperation()
{
    // While the device works on the Z report, the operation is under way: the tab is
    // locked, a second click does nothing, the Settings tab stays usable.
    startOn({"--fault", "syn:1500 cmd=69"});
    QStringList unlocked;
    bool secondClickIgnored = false;
    bool settingsUsable = false;
    bool looked = false;
    QTimer::singleShot(500, window.get(), [&]() {
        looked = true;
        for (const char* name :
             {"btnReadInfo", "btnSetDateTime", "btnRepZ", "btnRepX", "btnRepA", "btnRepO",
              "btnRepP", "dateFrBeg", "dateFrEnd", "checkFdRepShort", "btnFrDate",
              "checkFnRepShort", "btnFrNum", "radioAmountEntered", "radioAmountDerived",
              "btnEnteredOrDerived", "checkBoxFolderName", "checkBoxFileName"}) {
            if (w<QWidget>(name)->isEnabled())
                unlocked << QString::fromLatin1(name);
        }
        for (const char* name :
             {"editOperName", "editOperPass", "editFrBeg", "editFrEnd", "editAmount"}) {
            if (!w<QLineEdit>(name)->isReadOnly())
                unlocked << QString::fromLatin1(name);
        }
        const int before = emulator.received().size();
        window->reportsTab()->on_btnRepZ_clicked();
        window->reportsTab()->on_btnReadInfo_clicked();
        window->reportsTab()->on_btnRepO_clicked();
        secondClickIgnored =
            emulator.received().size() == before && QApplication::activeModalWidget() == nullptr;
        w<QTabWidget>("tabMain")->setCurrentIndex(0);
        settingsUsable =
            w<QWidget>("comboBaudRate")->isEnabled() && w<QWidget>("spinScanTime")->isEnabled();
    });
    w<QPushButton>("btnRepZ")->click();
    QVERIFY(looked);
    QCOMPARE(unlocked, QStringList());
    QVERIFY(secondClickIgnored);
    QVERIFY(settingsUsable);
    QCOMPARE(commandsOf(emulator.received()), QList<int>({90, 99, 69}));
    QCOMPARE(result(), statusOk);
    // released again
    QVERIFY(w<QPushButton>("btnRepZ")->isEnabled());
    QVERIFY(!w<QLineEdit>("editOperName")->isReadOnly());
}

void TestReportsTab::languageSwitchedDuringTheOperation()
{
    // The operator picks Bulgarian while the Z report runs: the report is printed, its
    // result shown in the new language, and nothing the operator entered is lost.
    startOn();
    w<QLineEdit>("editOperName")->setText("5");
    w<QComboBox>("comboAnswerType")->setCurrentIndex(2);
    w<QLineEdit>("editAmount")->setText("7.50");
    bool switchedWhileBusy = false;
    QTimer::singleShot(0, window.get(), [&]() {
        switchedWhileBusy = window->operationBusy();
        auto* language = w<QComboBox>("comboBox_Language");
        language->setCurrentIndex(1);
        emit language->activated(1);
    });
    w<QPushButton>("btnRepZ")->click();
    QVERIFY(switchedWhileBusy);
    QCOMPARE(AppSettings::instance().LangIndex, 1);
    QCOMPARE(w<QTabWidget>("tabMain")->tabText(0), QStringLiteral("Настройки"));
    QCOMPARE(commandsOf(emulator.received()), QList<int>({90, 99, 69}));
    QCOMPARE(result(),
             QCoreApplication::translate("ReportsTab", "Status") + QStringLiteral(": OK"));
    QCOMPARE(w<QLineEdit>("editOperName")->text(), QStringLiteral("5"));
    QCOMPARE(AppSettings::instance().OperName, QStringLiteral("5"));
    QCOMPARE(w<QComboBox>("comboAnswerType")->currentIndex(), 2);
    QCOMPARE(w<QLineEdit>("editAmount")->text(), QStringLiteral("7.50"));
    QVERIFY(!window->operationBusy());
    QVERIFY(w<QPushButton>("btnRepZ")->isEnabled());
    QVERIFY(!w<QLineEdit>("editOperName")->isReadOnly());
}

void TestReportsTab::passwordDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<int>>("commands");
    QTest::newRow("OK: the password exactly as typed") << "ok" << QList<int>({90, 99, 104});
    QTest::newRow("Cancel: nothing sent") << "cancel" << QList<int>();
    QTest::newRow("Escape: nothing sent") << "escape" << QList<int>();
    QTest::newRow("title-bar button: nothing sent") << "close" << QList<int>();
}

void TestReportsTab::passwordDialog()
{
    QFETCH(QString, how);
    QFETCH(QList<int>, commands);
    startOn({"--password", " se cret "});
    QString prompt;
    ModalAnswerer answerer([&](QWidget* dialog) {
        prompt = dialog->findChild<QLabel*>("label_2")->text();
        auto* edit = dialog->findChild<QLineEdit*>("editPass");
        edit->setText(" se cret ");
        if (how == QLatin1String("ok"))
            dialog->findChild<QPushButton*>("btnOK")->click();
        else if (how == QLatin1String("cancel"))
            dialog->findChild<QPushButton*>("btnCancel")->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(edit, Qt::Key_Escape);
        else
            dialog->close();
    });
    w<QPushButton>("btnRepO")->click();
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.className(), QStringLiteral("PassDialog"));
    QVERIFY2(prompt.contains(QStringLiteral("operators report")), qPrintable(prompt));
    QTest::qWait(200);
    QCOMPARE(commandsOf(emulator.received()), commands);
    if (commands.isEmpty()) {
        QCOMPARE(result(), QStringLiteral("Operators report cancelled: nothing was sent."));
    } else {
        QCOMPARE(emulator.received(104).at(0).data, QByteArray("0, se cret "));
        QCOMPARE(result(), statusOk);
    }
    QVERIFY(!window->operationBusy());
}

void TestReportsTab::stateRestored_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("paused before") << true;
    QTest::newRow("running before") << false;
}

void TestReportsTab::stateRestored()
{
    QFETCH(bool, paused);
    startOn();
    window->outputThread()->setPaused(paused);
    w<QPushButton>("btnRepX")->click();
    QCOMPARE(result(), statusOk);
    QCOMPARE(window->outputThread()->isPaused(), paused);
    QCOMPARE(window->trayState(), paused ? 0 : 1);
    QVERIFY(!window->operationBusy());
}

void TestReportsTab::portCannotBeOpened()
{
    QSettings().setValue("Device/PortName", "/nonexistent/ttyTillorR");
    build();
    window->show();
    const auto answerer = ModalAnswerer::button(QMessageBox::Ok);
    w<QPushButton>("btnRepZ")->click();
    QVERIFY(answerer->answered());
    QCOMPARE(answerer->title(), QStringLiteral("Failed to open device /nonexistent/ttyTillorR."));
    QVERIFY(answerer->text().contains(QStringLiteral("No such file or directory")));
    QCOMPARE(result(), QString());
    QVERIFY(!window->operationBusy());
    QVERIFY(w<QPushButton>("btnRepZ")->isEnabled());
}

void TestReportsTab::zReportAsksFirst_data()
{
    QTest::addColumn<bool>("ask");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("reports");
    QTest::newRow("asked, OK: printed") << true << int(QMessageBox::Ok) << 1;
    QTest::newRow("asked, Cancel: nothing sent") << true << int(QMessageBox::Cancel) << 0;
    QTest::newRow("not asked when turned off") << false << 0 << 1;
}

void TestReportsTab::zReportAsksFirst()
{
    // The Z report closes the day for good: the window asks first, Cancel preselected,
    // unless the setting on the Settings tab is turned off.
    QFETCH(bool, ask);
    QFETCH(int, answer);
    QFETCH(int, reports);
    startOn();
    auto* confirm = w<QCheckBox>("checkConfirmZReport");
    QVERIFY(!confirm->isChecked()); // as stored for these cases
    confirm->setChecked(ask);
    w<QTabWidget>("tabMain")->setCurrentIndex(1); // the settings are collected
    QCOMPARE(AppSettings::instance().ConfirmZReport, ask);
    std::unique_ptr<ModalAnswerer> box;
    if (ask)
        box = ModalAnswerer::button(QMessageBox::StandardButton(answer));
    w<QPushButton>("btnRepZ")->click();
    if (ask) {
        QVERIFY(box->answered());
        QCOMPARE(box->defaultButton(), int(QMessageBox::Cancel));
        QVERIFY2(box->text().contains(QStringLiteral("cannot be taken back")),
                 qPrintable(box->text()));
    }
    QTest::qWait(100);
    QCOMPARE(emulator.received(69).size(), reports);
    if (reports)
        QCOMPARE(emulator.received(69).at(0).data, QByteArray("0"));
    else
        QCOMPARE(emulator.received().size(), 0);
}

void TestReportsTab::startDuringAnOperation()
{
    // Start pressed while the device works on a report: the service runs once the report
    // has ended, and a command file dropped then is taken.
    startOn({"--fault", "syn:1500 cmd=69"});
    QTimer::singleShot(300, window.get(), [this]() { w<QPushButton>("btnOK")->click(); });
    w<QPushButton>("btnRepX")->click();
    QCOMPARE(emulator.received(69).size(), 1);
    QVERIFY(window->isHidden());
    QVERIFY(!window->operationBusy());
    QVERIFY(!window->outputThread()->isPaused());
    QVERIFY(window->trayState() != 0);
    QFile command(dataFolder() + "/DEFEXEC.TXT");
    QVERIFY(command.open(QIODevice::WriteOnly));
    command.write("163,1,______,_,__;\n");
    command.close();
    QTRY_VERIFY_WITH_TIMEOUT(!command.exists(), 10000);
}

void TestReportsTab::paperOutDuringAReport()
{
    // Paper runs out as the X report starts and is loaded a second later: the window
    // says what is missing while the device waits, and then shows the report's outcome.
    startOn();
    bool ok = false;
    emulator.control("paper out", &ok);
    QVERIFY(ok);
    const QString paperText = QStringLiteral("Out of paper: load paper to continue");
    QString strip;
    QString label;
    int trayDuring = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&]() {
        if (!label.isEmpty() || result() != paperText)
            return;
        label = result();
        strip = w<QLabel>("label_MainStatus")->text();
        trayDuring = window->trayState();
        QTimer::singleShot(1000, this, [this]() { emulator.control("paper in"); });
    });
    watch.start(20);
    w<QPushButton>("btnRepX")->click();
    watch.stop();
    QCOMPARE(label, paperText);
    QCOMPARE(strip, paperText);
    QCOMPARE(trayDuring, 3);
    QVERIFY2(window->lastTrayMessage().text.startsWith(QStringLiteral("Out of paper: load paper")),
             qPrintable(window->lastTrayMessage().text));
    QCOMPARE(window->lastTrayMessage().icon, TrayIcon::Warning);
    QCOMPARE(emulator.received(69).size(), 1);
    QCOMPARE(emulator.tape().count("DAILY X REPORT"), 1);
    QCOMPARE(result(), statusOk);
    QVERIFY(!w<QLabel>("label_MainStatus")->text().contains(QStringLiteral("paper")));
    QVERIFY(!window->trayIcon()->toolTip().contains(QStringLiteral("Last error")));
}

void TestReportsTab::longFileInTheService()
{
    // The operator opens the window while the service prints a long file: the strip and
    // the tray say that the file is being finished, and a report waits for it, saying so.
    startOn({"--fault", "syn:300 cmd=all count=always"});
    QFile command(dataFolder() + "/DEFEXEC.TXT");
    QVERIFY(command.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 8; ++i)
        command.write(QByteArray("S,%1,______,_,__;Milk;1.00;1;;;1;;;\n")
                          .replace("%1", QByteArray::number(i)));
    command.write("T,9,______,_,__;0;8.00;;\n");
    command.close();
    QLabel* strip = w<QLabel>("label_MainStatus");
    w<QPushButton>("btnOK")->click();
    QTRY_COMPARE_WITH_TIMEOUT(strip->text(), QStringLiteral("Tillor is printing DEFEXEC.TXT"),
                              10000);
    window->iconActivated(QSystemTrayIcon::Trigger);
    QCOMPARE(strip->text(), QStringLiteral("Tillor finishes DEFEXEC.TXT, then it pauses"));
    QVERIFY(window->trayState() != 0);
    QVERIFY(window->trayIcon()->toolTip().contains(QStringLiteral("finishes DEFEXEC.TXT")));
    QString waiting;
    QTimer::singleShot(200, this, [&]() { waiting = result(); });
    w<QPushButton>("btnRepX")->click();
    QCOMPARE(waiting, QStringLiteral("Waiting until Tillor has finished DEFEXEC.TXT..."));
    QVERIFY(!command.exists());
    QCOMPARE(result(), statusOk);
    QCOMPARE(strip->text(), QStringLiteral("Tillor is PAUSED while making changes to settings"));
    QCOMPARE(window->trayState(), 0);
    QVERIFY(window->outputThread()->isPaused());
}

void TestReportsTab::identityFromAServiceRun()
{
    startOn({"--serial", "RUN00042", "--fm", "77000001", "--vat", "BG999"});
    QFile command(dataFolder() + "/DEFEXEC.TXT");
    QVERIFY(command.open(QIODevice::WriteOnly));
    command.write("163,1,______,_,__;\n");
    command.close();
    window->showSynCount(340); // a text of the settings session, stale once started
    w<QPushButton>("btnOK")->click();
    QTRY_COMPARE_WITH_TIMEOUT(w<QLineEdit>("editSerNum")->text(), QStringLiteral("RUN00042"),
                              10000);
    // the status strip tells what the last file did
    QTRY_COMPARE(result(), QStringLiteral("Last file DEFEXEC.TXT: 1 lines, OK"));
    QCOMPARE(w<QLineEdit>("editFisNum")->text(), QStringLiteral("77000001"));
    QCOMPARE(w<QLineEdit>("editVatNum")->text(), QStringLiteral("BG999"));
}

void TestReportsTab::windowClosedDuringTheOperation()
{
    // The device takes its time (SYN) over the report; the operator closes the window
    // meanwhile. The operation ends as usual, and the balloon tells the paused state that
    // the window had, not the operation's.
    startOn({"--fault", "syn:1500 cmd=69"});
    QTimer::singleShot(200, window.get(), [this]() { window->close(); });
    w<QPushButton>("btnRepZ")->click();
    QVERIFY(window->isHidden());
    QCOMPARE(emulator.received(69).size(), 1);
    QCOMPARE(result(), statusOk);
    QVERIFY(!window->operationBusy());
    QVERIFY(window->outputThread()->isPaused());
    QVERIFY(window->lastTrayMessage().text.startsWith(QStringLiteral("Tillor is paused")));
}

void TestReportsTab::inputs()
{
    build();
    QLineEdit* first = w<QLineEdit>("editFrBeg");
    first->clear();
    QTest::keyClicks(first, "1a2b345");
    QCOMPARE(first->text(), QStringLiteral("1234"));
    QLineEdit* amount = w<QLineEdit>("editAmount");
    amount->clear();
    QTest::keyClicks(amount, "12x.5,07");
    QCOMPARE(amount->text(), QStringLiteral("12.50"));
    QVERIFY(w<QLineEdit>("editRegNum")->isHidden());
    QVERIFY(w<QLabel>("label_RegNum")->isHidden());
    // a range that ends before it starts is flagged before anything is sent
    QDateEdit* from = w<QDateEdit>("dateFrBeg");
    QDateEdit* to = w<QDateEdit>("dateFrEnd");
    from->setDate(QDate(2024, 3, 31));
    to->setDate(QDate(2024, 3, 1));
    QVERIFY(!to->toolTip().isEmpty());
    to->setDate(QDate(2024, 4, 1));
    QVERIFY(to->toolTip().isEmpty());
}

void TestReportsTab::refusedInputs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value"); // for the dates: the start, after the end
    QTest::addColumn<QString>("sentence");
    QTest::newRow("reversed dates") << "btnFrDate"
                                    << "dateFrEnd"
                                    << ""
                                    << "The end date is before the start date: correct the range.";
    QTest::newRow("empty first number") << "btnFrNum"
                                        << "editFrBeg"
                                        << ""
                                        << "Enter the first and the last number of the range.";
    QTest::newRow("empty last number") << "btnFrNum"
                                       << "editFrEnd"
                                       << ""
                                       << "Enter the first and the last number of the range.";
    QTest::newRow("reversed numbers") << "btnFrNum"
                                      << "editFrEnd"
                                      << "reversed"
                                      << "The last number is below the first: correct the range.";
    QTest::newRow("empty amount") << "btnEnteredOrDerived"
                                  << "editAmount"
                                  << ""
                                  << "Enter an amount, such as 12.50.";
    QTest::newRow("a point alone") << "btnEnteredOrDerived"
                                   << "editAmount"
                                   << "."
                                   << "Enter an amount, such as 12.50.";
}

void TestReportsTab::refusedInputs()
{
    // What the device would refuse is refused in the window: the field marked, the
    // sentence in the strip, nothing sent, not even the identification.
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, sentence);
    startOn();
    if (button == QLatin1String("btnFrDate")) {
        w<QDateEdit>("dateFrBeg")->setDate(QDate(2024, 3, 31));
        w<QDateEdit>("dateFrEnd")->setDate(QDate(2024, 3, 1));
    } else if (value == QLatin1String("reversed")) {
        w<QLineEdit>("editFrBeg")->setText("12");
        w<QLineEdit>("editFrEnd")->setText("3");
    } else {
        w<QLineEdit>(field.toLatin1().constData())->setText(value);
    }
    QWidget* marked = w<QWidget>(field.toLatin1().constData());
    w<QPushButton>(button.toLatin1().constData())->click();
    QCOMPARE(result(), sentence);
    QVERIFY(marked->property("inputRefused").toBool());
    QTest::qWait(300);
    QCOMPARE(emulator.received().size(), 0);
    QVERIFY(!window->operationBusy());
    // mended, the same button sends
    if (auto* edit = qobject_cast<QLineEdit*>(marked)) {
        edit->selectAll();
        QTest::keyClicks(edit, "12");
        QVERIFY(!marked->property("inputRefused").toBool());
        w<QLineEdit>("editFrBeg")->setText("1");
    } else {
        w<QDateEdit>("dateFrEnd")->setDate(QDate(2024, 4, 30));
    }
    w<QPushButton>(button.toLatin1().constData())->click();
    QCOMPARE(result(), statusOk);
}

void TestReportsTab::passDialogForm()
{
    build();
    PassDialog dialog(window.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Enter Password"));
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    // fixed height, never below the design and never cutting the contents
    QCOMPARE(dialog.minimumHeight(), dialog.maximumHeight());
    QVERIFY(dialog.minimumHeight() >= window->scaleY(130));
    QCOMPARE(dialog.width(), window->scaleX(300));
    QCOMPARE(dialog.findChild<QLineEdit*>("editPass")->echoMode(), QLineEdit::Password);
    for (const char* name : {"verticalLayout", "frame", "gridLayout", "label", "frame_2",
                             "horizontalLayout", "btnOK", "btnCancel"})
        QVERIFY2(dialog.findChild<QObject*>(name), name);
    QCOMPARE(dialog.password(), QString());
    dialog.setPrompt(QStringLiteral("Enter the operator's password for the operators report."));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // the padlock whole: its label inside the dialog and as large as the picture
    auto* padlock = dialog.findChild<QLabel*>("label");
    const QRect shown(padlock->mapTo(&dialog, QPoint(0, 0)), padlock->size());
    QVERIFY2(dialog.rect().contains(shown), "the padlock's label is cut");
    QVERIFY(padlock->height() >= padlock->pixmap().height());
    QVERIFY(padlock->width() >= padlock->pixmap().width());
    // the prompt is the field's name for a screen reader
    QCOMPARE(dialog.findChild<QLabel*>("label_2")->buddy(), dialog.findChild<QWidget*>("editPass"));
}

TILLOR_WINDOW_TEST_MAIN(TestReportsTab)
#include "tst_reportstab.moc"
