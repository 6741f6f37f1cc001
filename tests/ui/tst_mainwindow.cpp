#include "ui/mainwindow.h"

#include "device/wserial.h"
#include "service/outputthread.h"
#include "settings/appsettings.h"
#include "settings/logfile.h"
#include "support/emulatorprocess.h"
#include "ui/tst_mainwindow/modalanswerer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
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

QString dataFolder()
{
    return AppSettings::instance().DataFolder;
}

QStringList logLines()
{
    QFile file(dataFolder() + QStringLiteral("/") + DailyLog::fileName(QDate::currentDate()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

int countLog(const QString& text)
{
    int n = 0;
    for (const QString& line : logLines())
        n += line.endsWith(QStringLiteral(" ") + text) ? 1 : 0;
    return n;
}

const QString startBanner = QStringLiteral("Starting ") + QString(62, u'=');
const QString closingBanner = QStringLiteral("Closing ") + QString(63, u'=');

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<MainWindow> window;
    bool callTaken = false;

    template <typename T> T* w(const char* name)
    {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    void build()
    {
        window = std::make_unique<MainWindow>();
        // A quit would end every later event loop of this test program; the tests look
        // at the action instead.
        QObject::disconnect(window->quitAction(), nullptr, qApp, nullptr);
        window->setCallTaker([this]() {
            callTaken = true;
            return false;
        });
    }

private Q_SLOTS:
    void init()
    {
        QSettings().clear();
        QSettings().sync();
        AppSettings::instance() = AppSettings();
        callTaken = false;
    }

    void cleanup()
    {
        window.reset();
        QApplication::setFont(QFont());
    }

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
        QCOMPARE(w<QComboBox>("comboEncoding")->currentIndex(), 2);
        QVERIFY(w<QRadioButton>("radioOrvikCmdFile")->isChecked());
        QVERIFY(w<QComboBox>("comboCountry")->isHidden());
        QVERIFY(w<QRadioButton>("radioAltCmdFile")->isHidden());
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
        QCOMPARE(window->trayIcon()->toolTip(), QStringLiteral("Tillor.exe - v 1.1.27.0"));
        QVERIFY(window->trayIcon()->isVisible());
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Tillor.exe - Bulgaria 1.1.27.0 ; COM1, 9600"));
        QVERIFY(window->width() >= window->scaleX(870));
        QVERIFY(window->minimumHeight() == window->scaleY(540));
        // the tray menu: Minimize, Restore, separator, Exit
        const QList<QAction*> menu = window->trayIcon()->contextMenu()->actions();
        QCOMPARE(menu.size(), 4);
        QCOMPARE(menu[0]->text(), QStringLiteral("Mi&nimize"));
        QCOMPARE(menu[1]->text(), QStringLiteral("&Restore"));
        QVERIFY(menu[2]->isSeparator());
        QCOMPARE(menu[3], window->quitAction());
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

    void settingsRoundTrip_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<bool>("singleFile");
        QTest::addColumn<int>("execOpts");
        QTest::addColumn<int>("answOpts");
        QTest::addColumn<int>("answType");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("delay");
        QTest::newRow("first") << "COM3" << 0 << 1 << true << 0 << 0 << 0 << true << 10 << 0;
        QTest::newRow("second") << "/dev/ttyUSB0" << 9 << 2 << false << 1 << 1 << 1 << false << 5000
                                << 5000;
        QTest::newRow("third") << "Bluetooth port (rfcomm0)" << 6 << 0 << true << 1 << 2 << 2
                               << true << 250 << 30;
    }
    void settingsRoundTrip()
    {
        QFETCH(QString, port);
        QFETCH(int, baud);
        QFETCH(int, modifier);
        QFETCH(bool, singleFile);
        QFETCH(int, execOpts);
        QFETCH(int, answOpts);
        QFETCH(int, answType);
        QFETCH(bool, flag);
        QFETCH(int, scan);
        QFETCH(int, delay);
        build();
        AppSettings& s = AppSettings::instance();
        s.PortName = port;
        s.BaudIndex = baud;
        s.DeviceModifier = modifier;
        s.ExecFileName = "/srv/in/" + port.left(3);
        s.ExecFileNameParam = singleFile;
        s.AnswFileName = "/srv/out";
        s.ExecMoveDir = "/srv/done";
        s.ExecFileOpts = execOpts;
        s.AnswFileOpts = answOpts;
        s.AnswFileType = answType;
        s.AnswTempFile = flag;
        s.OperName = "7";
        s.OperPass = "secret 7";
        s.WaitAppCall = flag;
        s.AutoStart = !flag;
        s.ProcPaperErr = flag;
        s.ScanTime = scan;
        s.ExecDelay = delay;
        s.OpenDrawer = !flag;
        s.AmountEntered = flag;
        const AppSettings expected = s;
        window->switchLanguage(); // refills the option combos from the record
        window->showSettings();
        QCOMPARE(w<QLineEdit>("editExecMoveDir")->isEnabled(), execOpts != 0);
        AppSettings::instance() = AppSettings();
        AppSettings::instance().DataFolder = expected.DataFolder;
        window->collectSettings();
        const AppSettings& got = AppSettings::instance();
        QCOMPARE(got.PortName, expected.PortName);
        QCOMPARE(got.BaudIndex, expected.BaudIndex);
        QCOMPARE(got.DeviceModifier, expected.DeviceModifier);
        QCOMPARE(got.CountryIndex, 6);
        QCOMPARE(got.ExecFileName, expected.ExecFileName);
        QCOMPARE(got.ExecFileNameParam, expected.ExecFileNameParam);
        QCOMPARE(got.AnswFileName, expected.AnswFileName);
        QCOMPARE(got.ExecMoveDir, expected.ExecMoveDir);
        QCOMPARE(got.ExecFileOpts, expected.ExecFileOpts);
        QCOMPARE(got.AnswFileOpts, expected.AnswFileOpts);
        QCOMPARE(got.AnswFileType, expected.AnswFileType);
        QCOMPARE(got.AnswTempFile, expected.AnswTempFile);
        QCOMPARE(got.OperName, expected.OperName);
        QCOMPARE(got.OperPass, expected.OperPass);
        QCOMPARE(got.WaitAppCall, expected.WaitAppCall);
        QCOMPARE(got.AutoStart, expected.AutoStart);
        QCOMPARE(got.ProcPaperErr, expected.ProcPaperErr);
        QCOMPARE(got.ScanTime, expected.ScanTime);
        QCOMPARE(got.ExecDelay, expected.ExecDelay);
        QCOMPARE(got.OpenDrawer, expected.OpenDrawer);
        QCOMPARE(got.AmountEntered, expected.AmountEntered);
        QCOMPARE(got.EncoIndex, 2);
        QCOMPARE(got.LangIndex, 0);
        QCOMPARE(got.AlternativeCmsParams, false);
    }

    void emptyFieldDefaults_data()
    {
        QTest::addColumn<int>("answOpts");
        QTest::addColumn<QString>("answerLeaf");
        QTest::newRow("fixed name") << 0 << "/DEFANSW.TXT";
        QTest::newRow("date and time") << 1 << "";
        QTest::newRow("extended") << 2 << "";
    }
    void emptyFieldDefaults()
    {
        QFETCH(int, answOpts);
        QFETCH(QString, answerLeaf);
        build();
        w<QComboBox>("comboAnswFileOpts")->setCurrentIndex(answOpts);
        w<QLineEdit>("editExecFileName")->clear();
        w<QLineEdit>("editAnswFileName")->clear();
        w<QLineEdit>("editExecMoveDir")->clear();
        window->collectSettings();
        const AppSettings& s = AppSettings::instance();
        QCOMPARE(s.ExecFileName, dataFolder() + "/DEFEXEC.TXT");
        QCOMPARE(s.AnswFileName, dataFolder() + answerLeaf);
        QCOMPARE(s.ExecMoveDir, QString());
    }

    void spinBoxesClamp()
    {
        QSettings().setValue("Other/ScanTime", 5);
        QSettings().setValue("Other/ExecDelay", 9000);
        build();
        QCOMPARE(w<QSpinBox>("spinScanTime")->value(), 10);
        window->saveSettings();
        QCOMPARE(QSettings().value("Other/ScanTime").toInt(), 10);
        QCOMPARE(QSettings().value("Other/ExecDelay").toInt(), 5000);
    }

    void badStoredValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("rate");
        QTest::newRow("baud outside the table") << "Device/BaudIndex" << QVariant(42) << "9600";
        QTest::newRow("negative baud") << "Device/BaudIndex" << QVariant(-3) << "9600";
        // text that is no number converts to 0, a real row
        QTest::newRow("baud as text") << "Device/BaudIndex" << QVariant("fast") << "300";
        QTest::newRow("language outside") << "Other/LangIndex" << QVariant(99) << "9600";
        QTest::newRow("language as text") << "Other/LangIndex" << QVariant("bg") << "9600";
        QTest::newRow("answer naming outside") << "Files/AnswFileOpts" << QVariant(7) << "9600";
        QTest::newRow("answer type outside") << "Files/AnswFileType" << QVariant(-1) << "9600";
        QTest::newRow("command option outside") << "Files/ExecFileOpts" << QVariant(5) << "9600";
        QTest::newRow("device button outside") << "Device/DeviceModifier" << QVariant(9) << "9600";
    }
    void badStoredValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, rate);
        QSettings().setValue(key, value);
        build();
        // every combo shows a real item and the title a real rate
        for (const char* combo : {"comboBaudRate", "comboBox_Language", "comboAnswFileOpts",
                                  "comboAnswerType", "comboExecFileOpts"}) {
            QComboBox* box = w<QComboBox>(combo);
            QVERIFY2(box->currentIndex() >= 0 && box->currentIndex() < box->count(), combo);
        }
        QVERIFY2(window->windowTitle().endsWith(", " + rate), qPrintable(window->windowTitle()));
        QCOMPARE(w<QTabWidget>("tabMain")->tabText(0), QStringLiteral("Settings"));
        window->collectSettings();
        const AppSettings& s = AppSettings::instance();
        QVERIFY(s.BaudIndex >= 0 && s.BaudIndex < 10);
        QVERIFY(s.LangIndex >= 0 && s.LangIndex < 8);
        QVERIFY(s.DeviceModifier >= 0 && s.DeviceModifier < 3);
        QVERIFY(w<QRadioButton>("checkBoxDeviceOther")->isChecked() ||
                key != QLatin1String("Device/DeviceModifier"));
    }

    void dataFolderCannotBeMade()
    {
        // The user's data folder is a file: nothing can be created below it.
        QTemporaryDir dir;
        QFile blocker(dir.filePath("data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", blocker.fileName().toLocal8Bit());
        build();
        qputenv("XDG_DATA_HOME", saved);
        QVERIFY(!dataFolder().endsWith(QStringLiteral("Tillor Bulgaria")));
        QVERIFY(window->outputThread()->isRunning());
        w<QLineEdit>("editExecFileName")->clear();
        window->collectSettings();
        QCOMPARE(AppSettings::instance().ExecFileName, dataFolder() + "/DEFEXEC.TXT");
        window->writeToLogFile(QStringLiteral("nothing breaks"));
    }

    void changeHandlers()
    {
        build();
        AppSettings& s = AppSettings::instance();
        // move folder follows the command-file option
        w<QComboBox>("comboExecFileOpts")->setCurrentIndex(1);
        QVERIFY(w<QLineEdit>("editExecMoveDir")->isEnabled());
        QVERIFY(w<QWidget>("btnExecMoveDir")->isEnabled());
        w<QComboBox>("comboExecFileOpts")->setCurrentIndex(0);
        QVERIFY(!w<QLineEdit>("editExecMoveDir")->isEnabled());
        // the answer naming empties the answer field and names what it holds
        w<QLineEdit>("editAnswFileName")->setText("/srv/answer.txt");
        w<QComboBox>("comboAnswFileOpts")->setCurrentIndex(0);
        QCOMPARE(w<QLineEdit>("editAnswFileName")->text(), QString());
        QCOMPARE(w<QLabel>("label_AnswerFileName")->text(), QStringLiteral("Answer File name"));
        w<QComboBox>("comboAnswFileOpts")->setCurrentIndex(1);
        QCOMPARE(w<QLabel>("label_AnswerFileName")->text(),
                 QStringLiteral("Answer File directory"));
        // baud and port changes are taken at once and shown in the title
        w<QComboBox>("comboBaudRate")->setCurrentIndex(9);
        QCOMPARE(s.BaudIndex, 9);
        QVERIFY(window->windowTitle().endsWith(QStringLiteral("; COM1, 115200")));
        w<QComboBox>("comboPort")->addItem(QStringLiteral("USB Serial (ttyUSB3)"));
        w<QComboBox>("comboPort")->setCurrentIndex(w<QComboBox>("comboPort")->count() - 1);
        QCOMPARE(s.PortName, QStringLiteral("USB Serial (ttyUSB3)"));
        QVERIFY(window->windowTitle().endsWith(QStringLiteral("; USB Serial (ttyUSB3), 115200")));
        // folder / file choice
        QTest::mouseClick(w<QRadioButton>("checkBoxFolderName"), Qt::LeftButton);
        QCOMPARE(s.ExecFileNameParam, false);
        QTest::mouseClick(w<QRadioButton>("checkBoxFileName"), Qt::LeftButton);
        QCOMPARE(s.ExecFileNameParam, true);
        // switching tabs collects
        w<QLineEdit>("editOperName")->setText("42");
        w<QTabWidget>("tabMain")->setCurrentIndex(1);
        QCOMPARE(s.OperName, QStringLiteral("42"));
        // nothing is stored by the handlers
        QVERIFY(!QSettings().contains("Device/OperName"));
    }

    void alwaysOpenPortThatCannotOpen()
    {
        QSettings().setValue("Device/PortName", "/nonexistent/ttyTillor0");
        build();
        window->show();
        ModalAnswerer* box = ModalAnswerer::button(QMessageBox::Ok);
        w<QCheckBox>("checkAlwaysOpenPort")->setChecked(true);
        QVERIFY(!w<QCheckBox>("checkAlwaysOpenPort")->isChecked());
        QVERIFY(!AppSettings::instance().AlwaysOpenPort);
        QVERIFY(!window->deviceLink().isOpen());
        // the window is in use: an information box, titled with the port
        QVERIFY(box->answered());
        QCOMPARE(box->title(), QStringLiteral("Failed to open device /nonexistent/ttyTillor0."));
        QVERIFY(!box->text().isEmpty());
        delete box;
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
        QSignalSpy closed(window.get(), &MainWindow::devconnect);
        always->setChecked(false);
        QVERIFY(!window->deviceLink().isOpen());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QCOMPARE(window->trayState(), 1);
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
                                  QStringLiteral("Failed to open device /nonexistent/ttyTillor2."),
                                  10000);
        QCOMPARE(window->lastTrayMessage().icon, TrayIcon::Critical);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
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
        QVERIFY(message.count > before);
        QCOMPARE(message.text, QStringLiteral("Failed to open device /nonexistent/ttyTillor1."));
        QCOMPARE(message.icon, TrayIcon::Critical);
        QCOMPARE(message.seconds, 10);
    }

    void closeEventKeepsRunning()
    {
        build();
        window->show();
        QVERIFY(!window->close());
        QVERIFY(window->isHidden());
        const MainWindow::TrayMessage message = window->lastTrayMessage();
        QVERIFY(message.text.startsWith(
            QStringLiteral("The program will keep running in the system tray.\n")));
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
        std::unique_ptr<ModalAnswerer> box(
            ModalAnswerer::button(confirm ? QMessageBox::Ok : QMessageBox::Cancel));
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
        std::unique_ptr<ModalAnswerer> box(ModalAnswerer::button(QMessageBox::Ok));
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
        w<QPushButton>("getLastError")->click();
        QCOMPARE(window->parsedStatus(), QByteArray::fromHex("80808880869A"));
    }

    void languageSwitch()
    {
        build();
        QComboBox* language = w<QComboBox>("comboBox_Language");
        QTabWidget* tabs = w<QTabWidget>("tabMain");
        w<QComboBox>("comboAnswerType")->setCurrentIndex(1);
        w<QLineEdit>("editAnswFileName")->setText("/srv/answers");
        // Bulgarian
        language->setCurrentIndex(1);
        emit language->activated(1);
        QCOMPARE(AppSettings::instance().LangIndex, 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Настройки"));
        QCOMPARE(w<QPushButton>("btnOK")->text(), QStringLiteral("&Старт"));
        QCOMPARE(w<QComboBox>("comboExecFileOpts")->itemText(0),
                 QStringLiteral("Изтриване на файла"));
        QCOMPARE(QApplication::font().pointSize(), 8);
        QCOMPARE(w<QComboBox>("comboAnswerType")->currentIndex(), 1);
        QCOMPARE(w<QLineEdit>("editAnswFileName")->text(), QStringLiteral("/srv/answers"));
        // Armenian: smaller font
        language->setCurrentIndex(3);
        emit language->activated(3);
        QCOMPARE(QApplication::font().pointSize(), 7);
        // Georgian has no translation: English texts
        language->setCurrentIndex(5);
        emit language->activated(5);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Settings"));
        QCOMPARE(QApplication::font().pointSize(), 8);
        // back to English from Bulgarian removes the translation at once
        language->setCurrentIndex(1);
        emit language->activated(1);
        language->setCurrentIndex(0);
        emit language->activated(0);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Settings"));
        QCOMPARE(w<QComboBox>("comboAnswerType")->currentIndex(), 1);
        // the same language again does nothing, not even a collect
        w<QLineEdit>("editOperName")->setText("77");
        emit language->activated(0);
        QVERIFY(AppSettings::instance().OperName != QStringLiteral("77"));
    }

    void languageOutsideTable()
    {
        QSettings().setValue("Other/LangIndex", 12);
        build();
        QCOMPARE(w<QTabWidget>("tabMain")->tabText(0), QStringLiteral("Settings"));
        QVERIFY(AppSettings::instance().LangIndex >= 0 && AppSettings::instance().LangIndex < 8);
    }

    void autostartFollowsSave_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::newRow("no instance") << QString();
        QTest::newRow("instance 2") << QStringLiteral("2");
    }
    void autostartFollowsSave()
    {
        QFETCH(QString, instance);
        AppSettings::instance().InstanceArg = instance;
        build();
        const QString entry =
            qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/Tillor" + instance + ".desktop";
        QFile::remove(entry);
        w<QCheckBox>("checkAutoStart")->setChecked(true);
        window->saveSettings();
        QVERIFY(QFile::exists(entry));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains(
            (instance.isEmpty() ? QString(" autorun\n") : " " + instance + " autorun\n").toUtf8()));
        QCOMPARE(QSettings().value(window->keyPrefix() + "Other/AutoStart").toInt(), 1);
        w<QCheckBox>("checkAutoStart")->setChecked(false);
        window->saveSettings();
        QVERIFY(!QFile::exists(entry));
    }

    void filePicker_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("folderMode");
        QTest::addColumn<bool>("accept");
        QTest::newRow("command file") << "btnExecFileName"
                                      << "editExecFileName" << false << true;
        QTest::newRow("cancelled") << "btnExecFileName"
                                   << "editExecFileName" << false << false;
        QTest::newRow("answer folder") << "btnAnswFileName"
                                       << "editAnswFileName" << true << true;
        QTest::newRow("move folder") << "btnExecMoveDir"
                                     << "editExecMoveDir" << true << true;
    }
    void filePicker()
    {
        QFETCH(QString, button);
        QFETCH(QString, edit);
        QFETCH(bool, folderMode);
        QFETCH(bool, accept);
        QTemporaryDir dir;
        for (const char* sub : {"picked", "in", "out", "done"})
            QVERIFY(QDir(dir.path()).mkdir(sub));
        build();
        AppSettings::instance().ExecFileName = dir.path() + "/in/cmd.txt";
        AppSettings::instance().AnswFileName = dir.path() + "/out/answer.txt";
        AppSettings::instance().ExecMoveDir = dir.path() + "/done";
        w<QComboBox>("comboExecFileOpts")->setCurrentIndex(1);
        QLineEdit* field = window->findChild<QLineEdit*>(edit);
        const QString before = field->text();
        const QString target = dir.path() + (folderMode ? "/picked" : "/cmd.txt");
        QString title;
        QStringList filters;
        QString acceptLabel;
        QList<QUrl> places;
        ModalAnswerer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            acceptLabel = dialog->labelText(QFileDialog::Accept);
            places = dialog->sidebarUrls();
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->selectFile(target);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        window->findChild<QAbstractButton*>(button)->click();
        QVERIFY(answer.answered());
        QCOMPARE(title,
                 folderMode ? QStringLiteral("Select Folder") : QStringLiteral("Select File"));
        if (!folderMode)
            QCOMPARE(filters, QStringList({"Text files (*.txt)", "All files (*.*)"}));
        QCOMPARE(acceptLabel, QStringLiteral("Open"));
        // the last places: home, temporary folder, command, answer and move folders
        QVERIFY(places.size() >= 5);
        QCOMPARE(places.mid(places.size() - 5),
                 QList<QUrl>({QUrl::fromLocalFile(QDir::homePath()),
                              QUrl::fromLocalFile(QDir::tempPath()),
                              QUrl::fromLocalFile(dir.path() + "/in"),
                              QUrl::fromLocalFile(dir.path() + "/out"),
                              QUrl::fromLocalFile(dir.path() + "/done")}));
        QCOMPARE(field->text(), accept ? target : before);
        QVERIFY(window->pathPicker().dialog() == nullptr);
    }

    void openReceiptQuestion()
    {
        build();
        QSignalSpy resume(window.get(), &MainWindow::othr_resume);
        ModalAnswerer answer([](QWidget* modal) {
            modal->findChild<QPushButton*>(QStringLiteral("btnFiscVoid"))->click();
        });
        window->othr_stopped(1);
        QVERIFY(answer.answered());
        QCOMPARE(answer.className(), QStringLiteral("OpenFiscDialog"));
        QCOMPARE(resume.count(), 1);
        QCOMPARE(resume.at(0).at(0).toInt(), 1);
        // other stop codes ask nothing
        window->othr_stopped(2);
        QCOMPARE(resume.count(), 1);
    }

    void synCount()
    {
        build();
        window->syn_received(17);
        QCOMPARE(w<QLabel>("label_RepResult")->text(), QStringLiteral("SYN Count: 17"));
    }
};

int main(int argc, char* argv[])
{
    // Never the user's own settings, log or autostart folder.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvik Technology"));
    QCoreApplication::setApplicationName(QStringLiteral("Tillor.exe"));
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
