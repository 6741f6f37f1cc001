// The Settings tab: showing and collecting the record, empty-field defaults, bad
// stored values, the change handlers, the language switch, autostart and the pickers.
#include "ui/windowfixture.h"

#include "service/outputthread.h"
#include "ui/modalanswerer.h"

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
#include <QTranslator>
#include <QUrl>
#include <memory>
#include <thread>

// Marks every text asked for in the window's context, so that a test sees which texts
// went through the translation.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "MainWindow") == 0 ? QStringLiteral("~") + QString::fromUtf8(source)
                                                   : QString();
    }
    bool isEmpty() const override { return false; }
};

class TestSettingsTab : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { reset(); }
    void cleanup() { tearDown(); }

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

    // The fields the tab does not show come back from a save as they were stored.
    void fieldsNotShownSurviveSave_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("journal days") << "Other/JournalDays" << QVariant(90);
        QTest::newRow("HTTP address") << "Http/Listen" << QVariant("127.0.0.1:8099");
        QTest::newRow("HTTP origins") << "Http/AllowedOrigins" << QVariant("http://pos.local");
    }
    void fieldsNotShownSurviveSave()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QSettings().setValue(key, value);
        build();
        w<QComboBox>("comboBaudRate")->setCurrentIndex(3);
        w<QTabWidget>("tabMain")->setCurrentIndex(1);
        window->saveSettings();
        QCOMPARE(QSettings().value(key).toString(), value.toString());
        QCOMPARE(QSettings().value("Device/BaudIndex").toInt(), 3);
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

    // The interface's address, or why it is off, stands on the Settings tab.
    void httpInterfaceLine()
    {
        build();
        window->showHttpInterface(QStringLiteral("127.0.0.1:4567"));
        auto* label = w<QLabel>("labelHttp");
        QVERIFY(label);
        QVERIFY(w<QWidget>("tabSettings")->isAncestorOf(label));
        QVERIFY2(label->text().contains(QStringLiteral("http://127.0.0.1:4567/v1")),
                 qPrintable(label->text()));
        window->showHttpInterface(QString(), QStringLiteral("no token"));
        QCOMPARE(window->findChildren<QLabel*>(QStringLiteral("labelHttp")).size(), 1);
        QVERIFY(label->text().contains(QStringLiteral("no token")));
        // Not configured: said in words, not by a settings key.
        window->showHttpInterface(QString());
        QCOMPARE(label->text(),
                 QStringLiteral("HTTP interface: off (no address to listen on is set)"));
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

    void languageSwitch()
    {
        build();
        QComboBox* language = w<QComboBox>("comboBox_Language");
        QTabWidget* tabs = w<QTabWidget>("tabMain");
        w<QComboBox>("comboAnswerType")->setCurrentIndex(1);
        w<QLineEdit>("editAnswFileName")->setText("/srv/answers");
        window->showHttpInterface(QStringLiteral("127.0.0.1:4567"));
        // Bulgarian
        language->setCurrentIndex(1);
        emit language->activated(1);
        QCOMPARE(AppSettings::instance().LangIndex, 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Настройки"));
        QCOMPARE(w<QLabel>("labelHttp")->text(),
                 QStringLiteral("HTTP интерфейс: включен на http://127.0.0.1:4567/v1"));
        QCOMPARE(w<QPushButton>("btnOK")->text(), QStringLiteral("&Стартиране на услугата"));
        QCOMPARE(w<QComboBox>("comboExecFileOpts")->itemText(0),
                 QStringLiteral("Изтриване на файла"));
        QCOMPARE(QApplication::font().pointSize(), 8);
        QCOMPARE(w<QComboBox>("comboAnswerType")->currentIndex(), 1);
        QCOMPARE(w<QLineEdit>("editAnswFileName")->text(), QStringLiteral("/srv/answers"));
        // Armenian: smaller font
        language->setCurrentIndex(3);
        emit language->activated(3);
        QCOMPARE(QApplication::font().pointSize(), 7);
        // Georgian has its own translation (English where a text is not translated yet)
        language->setCurrentIndex(5);
        emit language->activated(5);
        const QTranslator* installed = window->findChild<QTranslator*>();
        QVERIFY(installed);
        QCOMPARE(installed->language(), QStringLiteral("ka_GE"));
        const QString georgian = installed->translate("MainWindow", "Settings");
        QCOMPARE(tabs->tabText(0), georgian.isEmpty() ? QStringLiteral("Settings") : georgian);
        QCOMPARE(QApplication::font().pointSize(), 8);
        // back to English from Bulgarian removes the translation at once
        language->setCurrentIndex(1);
        emit language->activated(1);
        language->setCurrentIndex(0);
        emit language->activated(0);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Settings"));
        QCOMPARE(w<QLabel>("labelHttp")->text(),
                 QStringLiteral("HTTP interface: on at http://127.0.0.1:4567/v1"));
        QCOMPARE(w<QComboBox>("comboAnswerType")->currentIndex(), 1);
        // the same language again does nothing, not even a collect
        w<QLineEdit>("editOperName")->setText("77");
        emit language->activated(0);
        QVERIFY(AppSettings::instance().OperName != QStringLiteral("77"));
    }

    void translationFileMissing()
    {
        // Take the compiled-in translations away: Bulgarian stays English, and the log
        // says why.
        Q_CLEANUP_RESOURCE(tillor_translations);
        build();
        QComboBox* language = w<QComboBox>("comboBox_Language");
        language->setCurrentIndex(1);
        emit language->activated(1);
        Q_INIT_RESOURCE(tillor_translations);
        QCOMPARE(w<QTabWidget>("tabMain")->tabText(0), QStringLiteral("Settings"));
        QCOMPARE(AppSettings::instance().LangIndex, 1);
        // one line says why
        QCOMPARE(logLines().filter(QStringLiteral(":translation/tillor_bg.qm")).size(), 1);
    }

    // Texts that the code gives to the operator outside the form: the balloon of a
    // settings-file note, the buttons of the message boxes.
    void textsOutsideTheFormTranslated()
    {
        const QString path = QSettings().fileName();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Device\nPortName=COM4\n");
        }
        MarkingTranslator marker;
        QCoreApplication::installTranslator(&marker);
        build();
        QTRY_VERIFY(window->lastTrayMessage().count > 0);
        QFile::remove(path);
        QVERIFY2(window->lastTrayMessage().text.startsWith(QStringLiteral("~The settings file")),
                 qPrintable(window->lastTrayMessage().text));
        // the log keeps the English text
        QCOMPARE(
            logLines().filter(QStringLiteral(" The settings file")).filter("cannot be read").size(),
            1);

        QStringList buttons;
        const auto exitBox = std::make_unique<ModalAnswerer>([&buttons](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            box->button(QMessageBox::Cancel)->click();
        });
        w<QPushButton>("btnCancel")->click();
        QVERIFY(exitBox->answered());
        buttons.sort();
        QCOMPARE(buttons, QStringList({"~Cancel", "~OK"}));

        QString aboutButton;
        const auto aboutBox = std::make_unique<ModalAnswerer>([&aboutButton](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            QVERIFY(box);
            aboutButton = box->button(QMessageBox::Ok)->text();
            box->button(QMessageBox::Ok)->click();
        });
        w<QPushButton>("btnHelp")->click();
        QVERIFY(aboutBox->answered());
        QCOMPARE(aboutButton, QStringLiteral("~OK"));
        QCoreApplication::removeTranslator(&marker);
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
            if (folderMode)
                dialog->setDirectory(target); // with nothing typed, the folder shown is chosen
            else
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
};

TILLOR_WINDOW_TEST_MAIN(TestSettingsTab)
#include "tst_settingstab.moc"
