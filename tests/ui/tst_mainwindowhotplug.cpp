// test-labels: udev
#include "modalanswerer.h"
#include "support/emulatorprocess.h"
#include "testbed/usbtestbed.h"
#include "windowfixture.h"

#include "device/wserial.h"
#include "service/outputthread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

const QString arrivalLine = QStringLiteral("winEvent DEVICEARRIVAL: VID_0483...");
const QString removalLine = QStringLiteral("winEvent DEVICEREMOVECOMPLETE: VID_0483...");

QStringList items(const QComboBox& combo)
{
    QStringList list;
    for (int i = 0; i < combo.count(); ++i)
        list << combo.itemText(i);
    return list;
}

} // namespace

// The window and the devices of a simulated udev.
class TestMainWindowHotplug : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { reset(); }
    void cleanup() { tearDown(); }

    void portListFollowsDevicesWhileShown()
    {
        UsbTestbed testbed;
        QVERIFY2(testbed.isMocked(), "run with the umockdev preload library");
        QSettings().setValue("Device/PortName", "typed by hand");
        build();
        const int arrivals = countLog(arrivalLine);
        const int removals = countLog(removalLine);
        window->show();
        QComboBox* ports = w<QComboBox>("comboPort");
        const QString name = QStringLiteral("STM32 Virtual ComPort (ttyACM5)");
        QVERIFY(!items(*ports).contains(name));

        const QString tty = testbed.plug({QStringLiteral("ttyACM5"),
                                          "0483",
                                          "5740",
                                          QStringLiteral("/dev/ttyACM5"),
                                          {},
                                          QStringLiteral("F5"),
                                          QStringLiteral("STM32 Virtual ComPort")});
        QTRY_VERIFY2(items(*ports).contains(name), qPrintable(items(*ports).join(", ")));
        QCOMPARE(countLog(arrivalLine), arrivals + 1);
        // What was in the box stays there.
        QCOMPARE(ports->currentText(), QStringLiteral("typed by hand"));
        testbed.unplug(tty);
        QTRY_VERIFY(!items(*ports).contains(name));
        QCOMPARE(countLog(removalLine), removals + 1);

        // A device of another identity: no refresh, no log line.
        const int lines = logLines().size();
        const QString other = testbed.plug({QStringLiteral("ttyUSB3"),
                                            "1a86",
                                            "7523",
                                            QStringLiteral("/dev/ttyUSB3"),
                                            {},
                                            {},
                                            QStringLiteral("USB Serial")});
        const QString marker = testbed.plug({QStringLiteral("ttyACM6"),
                                             "058f",
                                             "9720",
                                             QStringLiteral("/dev/ttyACM6"),
                                             {},
                                             {},
                                             {}});
        QTRY_COMPARE(countLog(arrivalLine), arrivals + 2);
        QCOMPARE(logLines().size(), lines + 1);
        testbed.unplug(other);
        testbed.unplug(marker);
    }

    // The service runs with the port kept open; the device is unplugged and comes back
    // under another node. The stored port is its stable name, which now leads there.
    void portReopensWhileRunning()
    {
        UsbTestbed testbed;
        QVERIFY2(testbed.isMocked(), "run with the umockdev preload library");
        EmulatorProcess emulator;
        QVERIFY2(emulator.start(), emulator.errorOutput().constData());
        // udev separates a device's links by blanks and names none with one: a folder
        // apart from the checkout, whose path may hold blanks.
        QTemporaryDir dir(QStringLiteral("/tmp/tst_mainwindowhotplug-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString stable = dir.filePath(QStringLiteral("usb-Orvik_FP_F7-if00"));
        QVERIFY(QFile::link(emulator.portPath(), stable));
        QSettings().setValue("Device/PortName", stable);
        const QString first = testbed.plug({QStringLiteral("ttyACM7"),
                                            "0483",
                                            "5740",
                                            QStringLiteral("/dev/ttyACM7"),
                                            {stable},
                                            QStringLiteral("F7"),
                                            {}});
        build();
        window->show();
        w<QCheckBox>("checkAlwaysOpenPort")->setChecked(true);
        QVERIFY(window->deviceLink().isOpen());
        window->on_btnOK_clicked();
        QVERIFY(!window->outputThread()->isPaused());
        // The day's log is shared by every case of this program.
        const int removals = countLog(removalLine);
        const int arrivals = countLog(arrivalLine);

        testbed.unplug(first);
        QTRY_COMPARE(countLog(removalLine), removals + 1);
        QVERIFY(!window->deviceLink().isOpen());

        testbed.plug({QStringLiteral("ttyACM8"),
                      "0483",
                      "5740",
                      QStringLiteral("/dev/ttyACM8"),
                      {stable},
                      QStringLiteral("F7"),
                      {}});
        QTRY_COMPARE(countLog(arrivalLine), arrivals + 1);
        QTRY_COMPARE_WITH_TIMEOUT(window->trayState(), 2, 10000);
        QVERIFY(window->deviceLink().isOpen());
    }

    // "Detect" tries each port at each rate; the port the service keeps open is
    // given up for it and opened again afterwards.
    void detectFillsPortAndRate()
    {
        EmulatorProcess emulator;
        QVERIFY2(emulator.start({"--line-rate", "115200", "--serial", "DT000001"}),
                 emulator.errorOutput().constData());
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("ttyNone0"));
        QSettings().setValue("Device/PortName", emulator.portPath());
        QSettings().setValue("Device/BaudIndex", 5);
        build();
        QList<PortRecord> ports(2);
        ports[0].devicePath = missing;
        ports[1].devicePath = emulator.portPath();
        ports[1].friendlyName = QStringLiteral("Emulated Device (") + emulator.portPath() + u')';
        window->setDetectPorts([&ports]() { return ports; });
        window->show();
        w<QCheckBox>("checkAlwaysOpenPort")->setChecked(true);
        QVERIFY(window->deviceLink().isOpen());

        auto box = ModalAnswerer::button(QMessageBox::Ok);
        w<QPushButton>("btnDetect")->click();
        QVERIFY(box->answered());
        QVERIFY2(box->text().startsWith(QStringLiteral("Found Emulated Device (")),
                 qPrintable(box->text()));
        QVERIFY2(box->text().contains(QLatin1String(" at 115200 baud: ")), qPrintable(box->text()));
        QVERIFY2(box->text().contains(QLatin1String(",DT000001,")), qPrintable(box->text()));
        QCOMPARE(w<QComboBox>("comboPort")->currentText(), ports[1].friendlyName);
        QCOMPARE(w<QComboBox>("comboBaudRate")->currentIndex(), 9);
        QCOMPARE(AppSettings::instance().BaudIndex, 9);
        QVERIFY(window->outputThread()->isPaused());
        // The kept-open port is open again, by the name and rate found.
        QVERIFY(window->deviceLink().isOpen());
        QVERIFY(w<QPushButton>("btnDetect")->isEnabled());

        // Nothing answers: the box names the ports tried.
        ports.removeLast();
        w<QCheckBox>("checkAlwaysOpenPort")->setChecked(false);
        w<QComboBox>("comboPort")->setEditText(missing);
        box = ModalAnswerer::button(QMessageBox::Ok);
        w<QPushButton>("btnDetect")->click();
        QVERIFY(box->answered());
        QVERIFY2(box->text().startsWith(QStringLiteral("No device answered on the ports tried: ")),
                 qPrintable(box->text()));
        QCOMPARE(box->text(),
                 QStringLiteral("No device answered on the ports tried: %1.").arg(missing));
        QCOMPARE(w<QLabel>("label_RepResult")->text(), box->text());
    }

    // The port the settings name answers though no enumeration lists it (a
    // pseudo-terminal, a stable name): "Detect" tries it first.
    void detectTriesTheConfiguredPort()
    {
        EmulatorProcess emulator;
        QVERIFY2(emulator.start({"--line-rate", "19200", "--serial", "DT000002"}),
                 emulator.errorOutput().constData());
        QSettings().setValue("Device/PortName", emulator.portPath());
        build();
        window->setDetectPorts([]() { return QList<PortRecord>(); });
        window->show();
        auto box = ModalAnswerer::button(QMessageBox::Ok);
        w<QPushButton>("btnDetect")->click();
        QVERIFY(box->answered());
        QVERIFY2(box->text().startsWith(QStringLiteral("Found ") + emulator.portPath() +
                                        QStringLiteral(" at 19200 baud: ")),
                 qPrintable(box->text()));
        QCOMPARE(w<QComboBox>("comboPort")->currentText(), emulator.portPath());
        QCOMPARE(w<QComboBox>("comboBaudRate")->currentText(), QStringLiteral("19200"));
    }
};

TILLOR_WINDOW_TEST_MAIN(TestMainWindowHotplug)
#include "tst_mainwindowhotplug.moc"
