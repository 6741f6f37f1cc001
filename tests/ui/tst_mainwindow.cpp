// The main window's lifecycle: construction, tray states, Start and restore, the
// device link for window and worker, closing and quitting, About, Parse Status and the
// open-receipt question.
#include "ui/windowfixture.h"

#include "device/wserial.h"
#include "service/outputthread.h"
#include "support/emulatorprocess.h"
#include "ui/modalanswerer.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <thread>

namespace {

const QString startBanner = QStringLiteral("Starting ") + QString(62, u'=');
const QString closingBanner = QStringLiteral("Closing ") + QString(63, u'=');

} // namespace

class TestMainWindow : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { reset(); }
    void cleanup() { tearDown(); }

    void construction()
    {
        const int bannersBefore = countLog(startBanner);
        build();
        // settings loaded and shown
        QCOMPARE(w<QComboBox>("comboPort")->currentText(), QStringLiteral("COM1"));
        QCOMPARE(w<QComboBox>("comboBaudRate")->currentText(), QStringLiteral("9600"));
        QCOMPARE(w<QLineEdit>("editExecFileName")->text(), dataFolder() + "/DEFEXEC.TXT");
        QVERIFY(w<QRadioButton>("checkBoxFileName")->isChecked());
        QCOMPARE(w<QComboBox>("comboAnswFileOpts")->currentText(),
                 QStringLiteral("Extended File Name"));
        QCOMPARE(w<QComboBox>("comboAnswerType")->currentText(), QStringLiteral("Status Bytes"));
        QCOMPARE(w<QSpinBox>("spinScanTime")->value(), 100);
        QCOMPARE(w<QComboBox>("comboBox_Language")->currentText(), QStringLiteral("English"));
        // the encoding, the country and the dialect are not shown: no widget holds them
        for (const char* name : {"comboEncoding", "comboCountry", "radioOrvikCmdFile",
                                 "radioAltCmdFile", "comboDevice"})
            QVERIFY2(!window->findChild<QWidget*>(QLatin1String(name)), name);
        QVERIFY(w<QLineEdit>("editRegNum")->isHidden());
        QCOMPARE(w<QLineEdit>("editOperPass")->echoMode(), QLineEdit::Password);
        QCOMPARE(w<QTabWidget>("tabMain")->currentWidget()->objectName(),
                 QStringLiteral("tabSettings"));
        QCOMPARE(w<QLabel>("label_MainStatus")->text(),
                 QStringLiteral("Tillor is PAUSED while making changes to settings"));
        // banner, paused thread, black-and-white tray
        QCOMPARE(countLog(startBanner), bannersBefore + 1);
        QVERIFY(window->outputThread()->isRunning());
        QVERIFY(window->outputThread()->isPaused());
        QCOMPARE(window->trayState(), 0);
        QCOMPARE(window->trayImage(), QStringLiteral(":/images/register-bw-32.png"));
        QCOMPARE(window->trayIcon()->toolTip(),
                 QStringLiteral("Tillor.exe - v 1.1.27.0\nTillor is PAUSED while making changes "
                                "to settings"));
        QVERIFY(window->trayIcon()->isVisible());
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Tillor.exe - Bulgaria 1.1.27.0 ; COM1, 9600"));
        QVERIFY(window->width() >= window->scaleX(870));
        // once the boxes are measured in their font, the design minimum holds
        QTRY_COMPARE(window->minimumHeight(), window->scaleY(540));
        // the tray menu: Minimize, Restore, separator, Exit
        const QList<QAction*> menu = window->trayIcon()->contextMenu()->actions();
        QCOMPARE(menu.size(), 4);
        QCOMPARE(menu[0]->text(), QStringLiteral("Mi&nimize"));
        QCOMPARE(menu[1]->text(), QStringLiteral("&Restore"));
        QVERIFY(menu[2]->isSeparator());
        QCOMPARE(menu[3], window->quitAction());
    }

    // A settings file that cannot be read is logged and said once, as a balloon.
    void unreadableSettingsFileIsSaid()
    {
        const QString path = QSettings().fileName();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Device\nPortName=COM4\n");
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        }
        build();
        QTRY_VERIFY(window->lastTrayMessage().text.contains(QStringLiteral("cannot be read")));
        const MainWindow::TrayMessage message = window->lastTrayMessage();
        QFile::remove(path);
        QVERIFY2(message.text.contains(path), qPrintable(message.text));
        QCOMPARE(message.icon, TrayIcon::Warning);
        QCOMPARE(message.count, 1);
        QCOMPARE(logLines().filter(QStringLiteral("cannot be read")).size(), 1);
    }

    void startAndRestore()
    {
        build();
        window->show();
        w<QPushButton>("btnOK")->click();
        QVERIFY(window->isHidden());
        QVERIFY(!window->outputThread()->isPaused());
        QCOMPARE(window->trayState(), 1);
        QVERIFY(callTaken); // Start saved and discarded a pending call
        QCOMPARE(QSettings().value("Device/PortName").toString(), QStringLiteral("COM1"));

        window->iconActivated(QSystemTrayIcon::DoubleClick);
        window->iconActivated(QSystemTrayIcon::Context);
        QVERIFY(window->isHidden());
        QVERIFY(!window->outputThread()->isPaused());

        window->iconActivated(QSystemTrayIcon::Trigger);
        QVERIFY(window->isVisible());
        QVERIFY(window->outputThread()->isPaused());
        QCOMPARE(window->trayState(), 0);

        w<QPushButton>("btnOK")->click();
        window->trayIcon()->contextMenu()->actions().at(1)->trigger(); // "&Restore"
        QVERIFY(window->isVisible());
        QVERIFY(window->outputThread()->isPaused());
        window->trayIcon()->contextMenu()->actions().at(0)->trigger(); // "Mi&nimize"
        QVERIFY(window->isHidden());
        QVERIFY(window->outputThread()->isPaused());
    }

    void trayStates()
    {
        build();
        window->setTrayIcon(1);
        const QString first = window->trayImage();
        window->setTrayIcon(1);
        const QString second = window->trayImage();
        window->setTrayIcon(1);
        QCOMPARE(window->trayImage(), first);
        QCOMPARE(QSet<QString>({first, second}),
                 QSet<QString>({":/images/register-32.png", ":/images/register-32_alt.png"}));
        window->setTrayIcon(2);
        QCOMPARE(window->trayImage(), QStringLiteral(":/images/register-on-32.png"));
        QCOMPARE(
            window->trayIcon()->icon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
            QImage(":/images/register-on-32.png").convertToFormat(QImage::Format_ARGB32));
        window->setTrayIcon(7); // no such state: nothing changes
        QCOMPARE(window->trayState(), 2);
        // a request from the worker thread is carried out on the GUI thread
        QSignalSpy spy(window.get(), &MainWindow::changeTrayIcon);
        std::thread([this]() { emit window->changeTrayIcon(0); }).join();
        QCOMPARE(window->trayState(), 2);
        QTRY_COMPARE(window->trayState(), 0);
    }

    void alwaysOpenPortThatCannotOpen()
    {
        QSettings().setValue("Device/PortName", "/nonexistent/ttyTillor0");
        build();
        window->show();
        const int balloons = window->lastTrayMessage().count;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const auto box = std::make_unique<ModalAnswerer>([&icon](QWidget* modal) {
            if (auto* message = qobject_cast<QMessageBox*>(modal))
                icon = message->icon();
            modal->close();
        });
        w<QCheckBox>("checkAlwaysOpenPort")->setChecked(true);
        QVERIFY(!w<QCheckBox>("checkAlwaysOpenPort")->isChecked());
        QVERIFY(!AppSettings::instance().AlwaysOpenPort);
        QVERIFY(!window->deviceLink().isOpen());
        // the window is in use: one warning box, titled with the port, with the cause;
        // no balloon beside it
        QVERIFY(box->answered());
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(box->title(), QStringLiteral("Failed to open device /nonexistent/ttyTillor0."));
        QCOMPARE(box->text(), QStringLiteral("Could not open communication device: "
                                             "/nonexistent/ttyTillor0 - Error No such file or "
                                             "directory (2)."));
        QCOMPARE(window->lastTrayMessage().count, balloons);
    }

    void alwaysOpenPortOpensAndCloses()
    {
        EmulatorProcess emulator;
        QVERIFY2(emulator.start(), emulator.errorOutput().constData());
        QSettings().setValue("Device/PortName", emulator.portPath());
        build();
        window->show();
        QCheckBox* always = w<QCheckBox>("checkAlwaysOpenPort");
        always->setChecked(true);
        QVERIFY(AppSettings::instance().AlwaysOpenPort);
        QVERIFY(window->deviceLink().isOpen());
        QCOMPARE(window->trayState(), 2);
        QVERIFY(window->openDeviceLink()); // already open: kept
        QSignalSpy closed(window.get(), &MainWindow::deviceConnectionChanged);
        always->setChecked(false);
        QVERIFY(!window->deviceLink().isOpen());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QCOMPARE(window->trayState(), 1);
        // an open port is closed when the window goes, after the thread has ended
        always->setChecked(true);
        QVERIFY(window->deviceLink().isOpen());
        QPointer<OutputThread> thread = window->outputThread();
        bool threadEndedFirst = false;
        connect(window.get(), &MainWindow::deviceConnectionChanged, this,
                [&]() { threadEndedFirst = thread && thread->isFinished(); });
        window.reset();
        QCOMPARE(closed.count(), 2);
        QVERIFY(threadEndedFirst);
    }

    void startWithUnreachablePort()
    {
        // The worker finds a command file, cannot open the port and says so in a
        // balloon, which the window shows on the GUI thread.
        QTemporaryDir dir;
        QFile command(dir.filePath("cmd.txt"));
        QVERIFY(command.open(QIODevice::WriteOnly));
        command.write("163,1,______,_,__;\n");
        command.close();
        QSettings().setValue("Device/PortName", "/nonexistent/ttyTillor2");
        QSettings().setValue("Files/ExecFileName", command.fileName());
        QSettings().setValue("Files/AnswFileName", dir.filePath("answer.txt"));
        build();
        window->show();
        w<QPushButton>("btnOK")->click();
        QTRY_COMPARE_WITH_TIMEOUT(window->lastTrayMessage().text,
                                  QStringLiteral("Failed to open device /nonexistent/ttyTillor2.\n"
                                                 "The device's port cannot be opened: check the "
                                                 "cable, the power and the port in the settings.\n"
                                                 "Could not open communication device: "
                                                 "/nonexistent/ttyTillor2 - Error No such file or "
                                                 "directory (2)."),
                                  10000);
        QCOMPARE(window->lastTrayMessage().icon, TrayIcon::Critical);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QTRY_COMPARE(w<QLabel>("label_RepResult")->text(),
                     QStringLiteral("Last file cmd.txt: 0 lines, failed: The device's port cannot "
                                    "be opened: check the cable, the power and the port in the "
                                    "settings. (Operation failed)"));
    }

    void troubleShownUntilTheDeviceIsBack()
    {
        // The device is missing while the service runs: the icon says so and the tooltip
        // names the error with its time; once a file goes through, both are over.
        QTemporaryDir dir;
        const QString port = dir.filePath("ttyLater");
        QFile command(dir.filePath("cmd.txt"));
        auto writeCommand = [&]() {
            QVERIFY(command.open(QIODevice::WriteOnly));
            command.write("163,1,______,_,__;\n");
            command.close();
        };
        writeCommand();
        QSettings().setValue("Device/PortName", port);
        QSettings().setValue("Files/ExecFileName", command.fileName());
        QSettings().setValue("Files/AnswFileName", dir.filePath("answer.txt"));
        build();
        window->show();
        w<QPushButton>("btnOK")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!command.exists(), 10000);
        QTRY_COMPARE(window->trayState(), 3);
        QCOMPARE(window->trayImage(), QStringLiteral(":/images/error.png"));
        const QRegularExpression stamped(
            QStringLiteral("\nLast error at \\d\\d:\\d\\d:\\d\\d: Failed to open device "));
        QVERIFY2(stamped.match(window->trayIcon()->toolTip()).hasMatch(),
                 qPrintable(window->trayIcon()->toolTip()));
        // a heartbeat of the worker does not make it look well again
        QTest::qWait(2500);
        QCOMPARE(window->trayState(), 3);

        EmulatorProcess emulator;
        QVERIFY2(emulator.start({QStringLiteral("--link"), port}),
                 emulator.errorOutput().constData());
        writeCommand();
        QTRY_VERIFY_WITH_TIMEOUT(!command.exists(), 10000);
        QTRY_COMPARE(w<QLabel>("label_RepResult")->text(),
                     QStringLiteral("Last file cmd.txt: 1 lines, OK"));
        QVERIFY(window->trayState() != 3);
        QVERIFY2(!window->trayIcon()->toolTip().contains(QStringLiteral("Last error")),
                 qPrintable(window->trayIcon()->toolTip()));
    }

    void openFailureWhileRunningIsABalloon()
    {
        QSettings().setValue("Device/PortName", "/nonexistent/ttyTillor1");
        build();
        window->outputThread()->setPaused(false);
        const int before = window->lastTrayMessage().count;
        QVERIFY(!window->openDeviceLink());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        const MainWindow::TrayMessage message = window->lastTrayMessage();
        // one balloon with the port and the operating system's cause
        QCOMPARE(message.count, before + 1);
        QCOMPARE(message.text, QStringLiteral("Failed to open device /nonexistent/ttyTillor1.\n"
                                              "The device's port cannot be opened: check the "
                                              "cable, the power and the port in the settings.\n"
                                              "Could not open communication device: "
                                              "/nonexistent/ttyTillor1 - Error No such file or "
                                              "directory (2)."));
        QVERIFY(window->trayIcon()->toolTip().contains(QStringLiteral("\nLast error at ")));
        QVERIFY(window->trayIcon()->toolTip().endsWith(QStringLiteral(": ") + message.text));
        QCOMPARE(message.icon, TrayIcon::Critical);
        QCOMPARE(message.seconds, 10);
    }

    void closeEventBalloonTellsTheState()
    {
        build();
        window->show();
        QVERIFY(!window->close());
        QVERIFY(window->isHidden());
        const MainWindow::TrayMessage message = window->lastTrayMessage();
        // paused, the service does nothing while hidden: the balloon says so
        QVERIFY(message.text.startsWith(QStringLiteral("Tillor is paused: command files wait")));
        QVERIFY(message.text.contains(QStringLiteral("Start")));
        QCOMPARE(message.icon, TrayIcon::Information);
        QCOMPARE(message.seconds, 5);
        QVERIFY(window->outputThread()->isPaused());
        QVERIFY(!QSettings().contains("Device/PortName"));
        // Escape does the same, and Enter in a field presses nothing
        window->show();
        const int balloons = window->lastTrayMessage().count;
        QTest::keyClick(w<QLineEdit>("editOperName"), Qt::Key_Return);
        QVERIFY(window->isVisible());
        QTest::keyClick(w<QLineEdit>("editOperName"), Qt::Key_Escape);
        QVERIFY(window->isHidden());
        QCOMPARE(window->lastTrayMessage().count, balloons + 1);
        QVERIFY(window->outputThread()->isPaused());
        // released, the service goes on in the tray
        window->outputThread()->setPaused(false);
        window->show();
        QVERIFY(!window->close());
        QVERIFY(window->lastTrayMessage().text.startsWith(
            QStringLiteral("The program will keep running in the system tray.\n")));
    }

    void exitButton_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void exitButton()
    {
        QFETCH(bool, confirm);
        build();
        window->show();
        w<QLineEdit>("editOperName")->setText("9");
        QSignalSpy quit(window->quitAction(), &QAction::triggered);
        const int closings = countLog(closingBanner);
        const auto box = ModalAnswerer::button(confirm ? QMessageBox::Ok : QMessageBox::Cancel);
        w<QPushButton>("btnCancel")->click();
        QVERIFY(box->answered());
        QCOMPARE(box->title(), QStringLiteral("Tillor.exe"));
        QCOMPARE(box->text(), QStringLiteral("Quit application?"));
        QCOMPARE(box->defaultButton(), int(QMessageBox::Ok));
        QCOMPARE(quit.count(), confirm ? 1 : 0);
        QCOMPARE(countLog(closingBanner), closings + (confirm ? 1 : 0));
        QCOMPARE(QSettings().value("Device/OperName").toString(),
                 confirm ? QStringLiteral("9") : QString());
    }

    void trayExitQuitsWithoutSaving()
    {
        build();
        const int closings = countLog(closingBanner);
        w<QLineEdit>("editOperName")->setText("9");
        QSignalSpy quit(window->quitAction(), &QAction::triggered);
        window->trayIcon()->contextMenu()->actions().at(3)->trigger();
        QCOMPARE(quit.count(), 1);
        QCOMPARE(countLog(closingBanner), closings);
        QVERIFY(!QSettings().contains("Device/OperName"));
    }

    void destructionStopsTheThread()
    {
        build();
        QPointer<OutputThread> thread = window->outputThread();
        QSignalSpy finished(thread.data(), &QThread::finished);
        window.reset();
        QVERIFY(thread.isNull());
        QCOMPARE(finished.count(), 1);
    }

    void aboutBox()
    {
        build();
        const auto box = ModalAnswerer::button(QMessageBox::Ok);
        w<QPushButton>("btnHelp")->click();
        QVERIFY(box->answered());
        QCOMPARE(box->title(), QStringLiteral("About Tillor.exe"));
        QRegularExpression stamp(
            QStringLiteral("^Version : 1\\.1\\.27\\.0<br>Build at : [A-Z][a-z]{2} [ 0-9]\\d \\d{4} "
                           "\\d\\d:\\d\\d:\\d\\d$"));
        QVERIFY2(stamp.match(box->text()).hasMatch(), qPrintable(box->text()));
    }

    void parseStatus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("result text with group")
            << " Operation failed [80 80 88 80 86 9A]" << QByteArray::fromHex("80808880869A");
        QTest::newRow("packed") << "x [A08488808000] y" << QByteArray::fromHex("A08488808000");
        QTest::newRow("blanks anywhere")
            << "[ 8 0 8 0  88 8080 8A ]" << QByteArray::fromHex("80808880808A");
        QTest::newRow("OK") << "OK" << QByteArray();
        QTest::newRow("no bracket") << "Status: OK" << QByteArray();
        QTest::newRow("eleven digits") << "[8080888080 8]" << QByteArray();
        QTest::newRow("thirteen digits") << "[80808880808A1]" << QByteArray();
        QTest::newRow("close before open") << "] 808088808080 [" << QByteArray();
        QTest::newRow("not hex") << "[80808880808G]" << QByteArray();
        QTest::newRow("first group counts") << "[12] [808088808080]" << QByteArray();
    }
    void parseStatus()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QByteArray got;
        QCOMPARE(MainWindow::parseStatusBytes(text, &got), !bytes.isEmpty());
        QCOMPARE(got, bytes);
    }

    void parseStatusButton()
    {
        build();
        w<QLabel>("label_RepResult")->setText(" Operation failed [80 80 88 80 86 9A]");
        // The status dialog opens on the bytes; closing it ends the click.
        ModalAnswerer close([](QWidget* modal) { modal->close(); });
        w<QPushButton>("getLastError")->click();
        QVERIFY(close.answered());
        QCOMPARE(window->parsedStatus(), QByteArray::fromHex("80808880869A"));
    }

    void openReceiptQuestion()
    {
        build();
        QSignalSpy resume(window.get(), &MainWindow::receiptQuestionAnswered);
        ModalAnswerer answer([](QWidget* modal) {
            modal->findChild<QPushButton*>(QStringLiteral("btnFiscVoid"))->click();
        });
        window->answerWorkerQuestion(1);
        QVERIFY(answer.answered());
        QCOMPARE(answer.className(), QStringLiteral("OpenFiscDialog"));
        QCOMPARE(resume.count(), 1);
        QCOMPARE(resume.at(0).at(0).toInt(), 1);
        // other stop codes ask nothing
        window->answerWorkerQuestion(2);
        QCOMPARE(resume.count(), 1);
    }

    void openReceiptQuestionFromTheWorker()
    {
        // A fiscal receipt left open on the device: the running service asks through
        // the window, on the GUI thread, and goes on with the operator's choice.
        EmulatorProcess emulator;
        QVERIFY2(emulator.start(), emulator.errorOutput().constData());
        bool ok = false;
        emulator.control("receipt fiscal", &ok);
        QVERIFY(ok);
        QTemporaryDir dir;
        QFile command(dir.filePath("sales.txt"));
        QVERIFY(command.open(QIODevice::WriteOnly));
        command.write("S,1,______,_,__;Milk;1.20;2;;;1;;;\n"
                      "T,2,______,_,__;0;2.40;;\n");
        command.close();
        QSettings().setValue("Device/PortName", emulator.portPath());
        QSettings().setValue("Device/BaudIndex", 6);
        QSettings().setValue("Files/ExecFileName", command.fileName());
        QSettings().setValue("Files/AnswFileName", dir.filePath("answer.txt"));
        QSettings().setValue("Files/AnswFileOpts", 0);
        QSettings().setValue("Files/AnswFileType", 0);
        build();
        window->show();
        bool onTop = false;
        bool ownedByWindow = false;
        ModalAnswerer answer([&](QWidget* modal) {
            onTop = modal->windowFlags() & Qt::WindowStaysOnTopHint;
            ownedByWindow = modal->parentWidget() == window.get();
            modal->findChild<QPushButton*>(QStringLiteral("btnFiscVoid"))->click();
        });
        w<QPushButton>("btnOK")->click();
        QTRY_VERIFY_WITH_TIMEOUT(answer.answered(), 20000);
        QCOMPARE(answer.className(), QStringLiteral("OpenFiscDialog"));
        QVERIFY(onTop);
        QVERIFY(ownedByWindow);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(command.fileName()), 20000);
        QCOMPARE(emulator.received(0x82).size(), 1); // voided once
        QFile result(dir.filePath("answer.txt"));
        QVERIFY(result.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = result.readAll().split('\n');
        QVERIFY2(lines.size() >= 2 && lines.at(0).contains(",Ok;"), lines.value(0).constData());
    }

    void heartbeatKeepsTheState()
    {
        // Sampled across heartbeats of the worker: three states, three kinds of image.
        EmulatorProcess emulator;
        QVERIFY2(emulator.start(), emulator.errorOutput().constData());
        QSettings().setValue("Device/PortName", emulator.portPath());
        build();
        window->show();
        QSignalSpy beats(window->outputThread(), &OutputThread::changeTrayIcon);
        auto sample = [&](int count) {
            QSet<QString> images;
            for (int i = 0; i < count; ++i) {
                const int seen = beats.count();
                if (!QTest::qWaitFor([&]() { return beats.count() > seen; }, 10000))
                    break;
                QCoreApplication::processEvents(); // the queued request reaches the tray
                // the icon itself shows the image
                if (window->trayIcon()->icon().pixmap(32).toImage().convertToFormat(
                        QImage::Format_ARGB32) !=
                    QImage(window->trayImage()).convertToFormat(QImage::Format_ARGB32))
                    images.insert(QStringLiteral("icon differs from ") + window->trayImage());
                images.insert(window->trayImage());
            }
            return images;
        };
        QCOMPARE(sample(3), QSet<QString>({":/images/register-bw-32.png"}));
        QVERIFY(window->trayIcon()->toolTip().endsWith(
            QStringLiteral("\nTillor is PAUSED while making changes to settings")));

        w<QCheckBox>("checkAlwaysOpenPort")->setChecked(true);
        QVERIFY(window->deviceLink().isOpen());
        QCOMPARE(sample(3), QSet<QString>({":/images/register-on-32.png"}));
        QVERIFY(window->trayIcon()->toolTip().endsWith(QStringLiteral("\nDevice port open")));

        w<QCheckBox>("checkAlwaysOpenPort")->setChecked(false);
        w<QPushButton>("btnOK")->click();
        QCOMPARE(sample(3),
                 QSet<QString>({":/images/register-32.png", ":/images/register-32_alt.png"}));
        QVERIFY(window->trayIcon()->toolTip().endsWith(QStringLiteral("\nTillor is running")));
    }

    void titleFollowsThePortFields()
    {
        build();
        window->show();
        QComboBox* port = w<QComboBox>("comboPort");
        port->lineEdit()->selectAll();
        QTest::keyClicks(port->lineEdit(), "/dev/ttyUSB7");
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Tillor.exe - Bulgaria 1.1.27.0 ; /dev/ttyUSB7, 9600"));
        QCOMPARE(port->toolTip(), QStringLiteral("/dev/ttyUSB7"));
        w<QComboBox>("comboBaudRate")->setCurrentText("19200");
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Tillor.exe - Bulgaria 1.1.27.0 ; /dev/ttyUSB7, 19200"));
        // Start shows what it saved
        port->setEditText("/dev/ttyS3");
        w<QPushButton>("btnOK")->click();
        QCOMPARE(QSettings().value("Device/PortName").toString(), QStringLiteral("/dev/ttyS3"));
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Tillor.exe - Bulgaria 1.1.27.0 ; /dev/ttyS3, 19200"));
        // the port box takes spare width
        QCOMPARE(port->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }

    void fieldsNamedByTheirLabels()
    {
        // A screen reader names each field by its label, not by the group around it.
        build();
        window->show();
        QStringList unnamed;
        for (QWidget* field : window->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QComboBox*>(field) ||
                               qobject_cast<QAbstractSpinBox*>(field) ||
                               (qobject_cast<QLineEdit*>(field) &&
                                !qobject_cast<QComboBox*>(field->parentWidget()) &&
                                !qobject_cast<QAbstractSpinBox*>(field->parentWidget()));
            if (!input || field->isHidden())
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
            const QString name = face ? face->text(QAccessible::Name) : QString();
            auto* group = qobject_cast<QGroupBox*>(field->parentWidget());
            if (name.isEmpty() || (group && name == group->title()))
                unnamed << field->objectName() + QStringLiteral(": ") + name;
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        QCOMPARE(QAccessible::queryAccessibleInterface(w<QLineEdit>("editFrBeg"))
                     ->text(QAccessible::Name),
                 QStringLiteral("From number"));
    }

    void platformWording()
    {
        build();
#ifndef Q_OS_WIN
        QCOMPARE(w<QCheckBox>("checkAutoStart")->text(), QStringLiteral("Start at log-on"));
#endif
        QVERIFY(!w<QComboBox>("comboBox_Language")->toolTip().contains(QStringLiteral("restart")));
    }

    void statusTexts()
    {
        build();
        window->showSynCount(17);
        QCOMPARE(w<QLabel>("label_RepResult")->text(), QStringLiteral("SYN Count: 17"));
        // the worker's message about an answer file, queued from its thread
        std::thread([this]() {
            emit window->outputThread()->answerFileMessage(QStringLiteral("answer folder missing"));
        }).join();
        QTRY_COMPARE(w<QLabel>("label_RepResult")->text(), QStringLiteral("answer folder missing"));
    }
};

TILLOR_WINDOW_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
