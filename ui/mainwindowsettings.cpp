// The Settings tab of the main window: filling the widgets from AppSettings, taking
// them back, saving, the change handlers, the pickers and the language switch.
#include "ui/mainwindow.h"

#include "codecs/textencoding.h"
#include "device/portdiscovery.h"
#include "device/serial.h"
#include "device/wserial.h"
#include "settings/appsettings.h"
#include "settings/countries.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "ui/autostart.h"
#include "ui/languages.h"
#include "ui_mainwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr int baudCount = static_cast<int>(std::size(Serial::baudTable));
static_assert(baudCount == SettingsDefaults::BaudCount);
static_assert(Languages::languageCount == SettingsDefaults::LangCount);

int baudRate(int index)
{
    return Serial::baudTable[std::clamp(index, 0, baudCount - 1)];
}

// An index outside its list selects `fallback` (and says so in the log). The loader
// already keeps stored values inside their tables; this guards the record as it is now.
int checkedIndex(MainWindow& window, const char* key, int value, int count, int fallback)
{
    if (value >= 0 && value < count)
        return value;
    window.writeToLogFile(QStringLiteral("Setting %1 = %2 is outside 0..%3; using %4.")
                              .arg(QLatin1String(key))
                              .arg(value)
                              .arg(count - 1)
                              .arg(fallback));
    return fallback;
}

const char* const deviceOnlineTooltip =
    QT_TRANSLATE_NOOP("MainWindow", "Device According to Ordinance H-18\n"
                                    "Orvik Brio Online, Orvik Brio Plus Online\n"
                                    "Orvik Nova, Orvik Nova Max\n"
                                    "Orvik Tally 10, Orvik Tally 20\n"
                                    "and newer...");

// Puts a line break at the blank nearest the middle of a one-line button text.
void breakIntoTwoLines(QAbstractButton* button)
{
    QString text = button->text();
    if (text.contains(u'\n'))
        return;
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u' ' && i > 0 && i + 1 < text.size() &&
            (best < 0 || qAbs(i - middle) < qAbs(best - middle)))
            best = i;
    }
    if (best < 0)
        return;
    text[best] = u'\n';
    button->setText(text);
}

// A spin box takes the range that the settings store accepts for its key.
void setStoredRange(QSpinBox* box, const char* key)
{
    if (const std::optional<SettingsKeyInfo> info = settingsKeyInfo(QLatin1String(key)))
        box->setRange(info->min, info->max);
}

} // namespace

// Items of comboCountry carry their row, so the row is found again whatever language
// the names were shown in.
int MainWindow::countryIndexOfComboText(const QComboBox& combo, int comboIndex)
{
    const QVariant row = combo.itemData(comboIndex);
    if (!row.isValid())
        return 0;
    const int index = row.toInt();
    return Countries::untranslatedName(index).isEmpty() ? 0 : index;
}

int MainWindow::comboIndexOfCountry(const QComboBox& combo, int countryIndex)
{
    const int item = combo.findData(countryIndex);
    return item < 0 ? 0 : item;
}

void MainWindow::showSettings()
{
    AppSettings& s = AppSettings::instance();
    settingsShown = false;

    ui->radioOrvikCmdFile->hide();
    ui->radioAltCmdFile->hide();
    ui->label_RegNum->hide();
    ui->editRegNum->hide();
    switch (s.DeviceModifier) {
    case 1:
        ui->checkBoxDevice->setChecked(true);
        break;
    case 2:
        ui->radioButtonDeviceOnline->setChecked(true);
        break;
    default:
        ui->checkBoxDeviceOther->setChecked(true);
    }
    ui->radioButtonDeviceOnline->setToolTip(tr(deviceOnlineTooltip));
    ui->comboDevice->hide();

    struct CountryItem
    {
        QString name;
        int row;
    };
    std::vector<CountryItem> countries;
    for (int row = 0; row < Countries::count; ++row) {
        if (Countries::untranslatedName(row).isEmpty())
            continue;
        countries.push_back({countryName(row), row});
    }
    std::sort(countries.begin(), countries.end(), [](const CountryItem& a, const CountryItem& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    ui->comboCountry->clear();
    for (const CountryItem& country : countries)
        ui->comboCountry->addItem(country.name, country.row);
    ui->comboCountry->setCurrentIndex(comboIndexOfCountry(*ui->comboCountry, s.CountryIndex));
    ui->label_Country->hide();
    ui->comboCountry->hide();

    ui->comboPort->clear();
    if (m_link)
        ui->comboPort->addItems(listPorts(false));
    // The whole friendly name in the list and the tooltip ("STM32 Virtual (ttyACM0)").
    for (int i = 0; i < ui->comboPort->count(); ++i)
        ui->comboPort->setItemData(i, ui->comboPort->itemText(i), Qt::ToolTipRole);
    ui->comboPort->view()->setMinimumWidth(ui->comboPort->view()->sizeHintForColumn(0) +
                                           ui->comboPort->view()->frameWidth() * 2);
    ui->comboPort->setEditText(s.PortName);
    ui->comboPort->setToolTip(s.PortName);
    ui->comboBaudRate->clear();
    for (int i = 0; i < baudCount; ++i)
        ui->comboBaudRate->addItem(QString::number(Serial::baudTable[i]));
    s.BaudIndex = checkedIndex(*this, SettingsKeys::BaudIndex, s.BaudIndex, baudCount,
                               SettingsDefaults::BaudIndex);
    ui->comboBaudRate->setCurrentIndex(s.BaudIndex);

    ui->editExecFileName->setText(s.ExecFileName);
    ui->checkBoxFileName->setChecked(s.ExecFileNameParam);
    ui->checkBoxFolderName->setChecked(!s.ExecFileNameParam);
    ui->editAnswFileName->setText(s.AnswFileName);
    ui->editExecMoveDir->setText(s.ExecMoveDir);
    ui->cbAnswerFileTmp->setChecked(s.AnswTempFile);
    ui->editOperName->setText(s.OperName);
    ui->editOperPass->setText(s.OperPass);
    ui->checkWaitAppCall->setChecked(s.WaitAppCall != 0);
    ui->checkAutoStart->setChecked(s.AutoStart != 0);
    ui->checkProcPaperErr->setChecked(s.ProcPaperErr != 0);
    ui->checkOpenDrawer->setChecked(s.OpenDrawer);
    ui->checkAlwaysOpenPort->setChecked(s.AlwaysOpenPort);
    enableExecOptsDir();

    setStoredRange(ui->spinScanTime, SettingsKeys::ScanTime);
    setStoredRange(ui->spinExecDelay, SettingsKeys::ExecDelay);
    setStoredRange(ui->spinPaperWaitTime, SettingsKeys::PaperWaitTime);
    ui->spinPaperWaitTime->setValue(s.PaperWaitTime);
    ui->checkConfirmZReport->setChecked(s.ConfirmZReport);
    ui->spinScanTime->setValue(s.ScanTime);
    ui->spinExecDelay->setValue(s.ExecDelay);
    ui->spinScanTime->setToolTip(tr("Scan Interval for Cmd File [ms]"));
    ui->spinExecDelay->setToolTip(tr("Delay before processing Cmd File [ms]"));

    ui->editFrBeg->setMaxLength(4);
    ui->editFrEnd->setMaxLength(4);
    ui->editFrBeg->setText(QStringLiteral("1"));
    ui->editFrEnd->setText(QStringLiteral("1"));
    ui->dateFrBeg->setDate(QDate::currentDate());
    ui->dateFrEnd->setDate(QDate::currentDate());
    ui->checkFdRepShort->setChecked(false);
    ui->checkFnRepShort->setChecked(false);
    ui->radioAmountEntered->setChecked(s.AmountEntered);
    ui->radioAmountDerived->setChecked(!s.AmountEntered);

    ui->comboEncoding->clear();
    for (int i = 0; i < TextEncoding::encodingCount; ++i)
        ui->comboEncoding->addItem(TextEncoding::encodingName(i));
    ui->comboEncoding->setCurrentIndex(checkedIndex(*this, SettingsKeys::EncoIndex, s.EncoIndex,
                                                    TextEncoding::encodingCount,
                                                    SettingsDefaults::EncoIndex));
    ui->comboEncoding->setToolTip(tr("Text Encoding"));
    ui->comboEncoding->hide();
    ui->label_Encoding->hide();

    ui->comboBox_Language->clear();
    for (int i = 0; i < Languages::languageCount; ++i)
        ui->comboBox_Language->addItem(Languages::languageName(i));
    ui->comboBox_Language->setCurrentIndex(s.LangIndex);
    applyPlatformTexts();

    ui->radioAltCmdFile->setChecked(s.AlternativeCmsParams);
    ui->radioOrvikCmdFile->setChecked(!s.AlternativeCmsParams);
    ui->comboCountry->setEnabled(false);

    settingsShown = true;
    setWindowTitleFromSettings();
    fitToTexts();
}

void MainWindow::collectSettings()
{
    AppSettings& s = AppSettings::instance();
    if (ui->checkBoxDevice->isChecked())
        s.DeviceModifier = 1;
    else if (ui->radioButtonDeviceOnline->isChecked())
        s.DeviceModifier = 2;
    else
        s.DeviceModifier = 0;
    s.CountryIndex = countryIndexOfComboText(*ui->comboCountry, ui->comboCountry->currentIndex());
    s.PortName = ui->comboPort->currentText();
    s.BaudIndex = std::max(0, ui->comboBaudRate->currentIndex());
    s.WaitAppCall = ui->checkWaitAppCall->isChecked() ? 1 : 0;
    s.AutoStart = ui->checkAutoStart->isChecked() ? 1 : 0;
    s.ProcPaperErr = ui->checkProcPaperErr->isChecked() ? 1 : 0;
    s.ScanTime = ui->spinScanTime->value();
    s.PaperWaitTime = ui->spinPaperWaitTime->value();
    s.ConfirmZReport = ui->checkConfirmZReport->isChecked();
    s.ExecDelay = ui->spinExecDelay->value();
    s.OpenDrawer = ui->checkOpenDrawer->isChecked();
    s.AlwaysOpenPort = ui->checkAlwaysOpenPort->isChecked();
    s.AnswTempFile = ui->cbAnswerFileTmp->isChecked();

    s.ExecFileName = ui->editExecFileName->text();
    if (s.ExecFileName.isEmpty())
        s.ExecFileName =
            s.DataFolder + QLatin1Char('/') + QLatin1String(SettingsDefaults::ExecFileLeaf);
    s.ExecFileNameParam = ui->checkBoxFileName->isChecked();
    s.AnswFileName = ui->editAnswFileName->text();
    if (s.AnswFileName.isEmpty()) {
        s.AnswFileName =
            ui->comboAnswFileOpts->currentIndex() == 0
                ? s.DataFolder + QLatin1Char('/') + QLatin1String(SettingsDefaults::AnswFileLeaf)
                : s.DataFolder;
    }
    s.ExecMoveDir = ui->editExecMoveDir->text();
    s.ExecFileOpts = std::max(0, ui->comboExecFileOpts->currentIndex());
    s.AnswFileOpts = std::max(0, ui->comboAnswFileOpts->currentIndex());
    s.AnswFileType = std::max(0, ui->comboAnswerType->currentIndex());
    s.OperName = ui->editOperName->text();
    s.OperPass = ui->editOperPass->text();
    s.EncoIndex = std::max(0, ui->comboEncoding->currentIndex());
    s.LangIndex = std::max(0, ui->comboBox_Language->currentIndex());
    s.AmountEntered = ui->radioAmountEntered->isChecked();
    s.AlternativeCmsParams = ui->radioAltCmdFile->isChecked();
}

void MainWindow::saveSettings()
{
    collectSettings();
    SettingsSaveHooks hooks;
    hooks.applyAutostart = [](bool autoStart) {
        const QString& instance = AppSettings::instance().InstanceArg;
        if (autoStart)
            Autostart::createStartupShortcut(instance);
        else
            Autostart::removeStartupShortcut(instance);
    };
    // A launch that came while the operator edited the settings must not start a run.
    hooks.discardCall = [this]() { takeCall(); };
    if (!writeSettings(m_keyPrefix, hooks))
        writeToLogFile(
            QStringLiteral("The settings could not be written to %1.").arg(settingsFilePath()));
}

void MainWindow::setWindowTitleFromSettings()
{
    const AppSettings& s = AppSettings::instance();
    setWindowTitle(tr("Tillor.exe") + QStringLiteral(" - ") + countryName(s.CountryIndex) +
                   QStringLiteral(" %1 ").arg(QLatin1String(versionText())) +
                   QStringLiteral("; %1, %2").arg(s.PortName).arg(baudRate(s.BaudIndex)));
}

void MainWindow::applyPlatformTexts()
{
#ifndef Q_OS_WIN
    ui->checkAutoStart->setText(tr("Start at log-on"));
#endif
    ui->comboBox_Language->setToolTip(tr("Language (applied at once)"));
}

void MainWindow::refreshSettingsTitle()
{
    if (!settingsShown)
        return;
    collectSettings();
    setWindowTitleFromSettings();
}

// ---- Change handlers ----

void MainWindow::on_tabMain_currentChanged(int)
{
    if (settingsShown)
        collectSettings();
}

void MainWindow::on_comboDevice_currentIndexChanged(int)
{
    refreshSettingsTitle();
}

void MainWindow::on_comboCountry_currentIndexChanged(int)
{
    refreshSettingsTitle();
}

void MainWindow::on_comboPort_currentIndexChanged(int)
{
    refreshSettingsTitle();
}

void MainWindow::on_comboBaudRate_currentIndexChanged(int)
{
    refreshSettingsTitle();
}

void MainWindow::on_checkBoxFolderName_clicked()
{
    if (settingsShown)
        collectSettings();
}

void MainWindow::on_checkBoxFileName_clicked()
{
    if (settingsShown)
        collectSettings();
}

void MainWindow::on_comboEncoding_currentIndexChanged(int index)
{
    if (settingsShown && index >= 0)
        TextEncoding::applyEncoding(index);
}

void MainWindow::on_checkAlwaysOpenPort_stateChanged(int state)
{
    if (!settingsShown)
        return;
    collectSettings();
    // The link is the worker's until it has finished the file it may still be running.
    waitUntilWorkerIdle();
    if (state == Qt::Unchecked) {
        closeDeviceLink();
        return;
    }
    if (!openDeviceLink())
        ui->checkAlwaysOpenPort->setChecked(false);
}

void MainWindow::on_cbAnswerFileTmp_stateChanged(int) {}

void MainWindow::enableExecOptsDir()
{
    const bool move = ui->comboExecFileOpts->currentIndex() != 0;
    ui->editExecMoveDir->setEnabled(move);
    ui->btnExecMoveDir->setEnabled(move);
}

void MainWindow::setLabelText_36()
{
    ui->label_AnswerFileName->setText(ui->comboAnswFileOpts->currentIndex() == 0
                                          ? tr("Answer File name")
                                          : tr("Answer File directory"));
}

// ---- Pickers ----

QString MainWindow::pickPath(const QString& startDir, bool folderMode)
{
    return m_picker.pickPath(startDir, folderMode);
}

void MainWindow::on_btnExecFileName_clicked()
{
    const AppSettings& s = AppSettings::instance();
    const QString path = pickPath(PathPicker::folderOf(s.ExecFileName), !s.ExecFileNameParam);
    if (!path.isEmpty())
        ui->editExecFileName->setText(path);
}

void MainWindow::on_btnAnswFileName_clicked()
{
    const AppSettings& s = AppSettings::instance();
    const QString path =
        pickPath(PathPicker::folderOf(s.AnswFileName), ui->comboAnswFileOpts->currentIndex() != 0);
    if (!path.isEmpty())
        ui->editAnswFileName->setText(path);
}

void MainWindow::on_btnExecMoveDir_clicked()
{
    const QString path = pickPath(PathPicker::folderOf(AppSettings::instance().ExecMoveDir), true);
    if (!path.isEmpty())
        ui->editExecMoveDir->setText(path);
}

// ---- Languages ----

void MainWindow::on_CloseupLanguage(int index)
{
    if (index == AppSettings::instance().LangIndex)
        return;
    collectSettings();
    switchLanguage();
}

void MainWindow::switchLanguage()
{
    AppSettings& s = AppSettings::instance();
    s.LangIndex = checkedIndex(*this, SettingsKeys::LangIndex, s.LangIndex,
                               Languages::languageCount, SettingsDefaults::LangIndex);
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    const QString file = Languages::translationFile(s.LangIndex);
    if (!file.isEmpty() && m_translator) {
        if (m_translator->load(file))
            QCoreApplication::installTranslator(m_translator);
        else
            writeToLogFile(QStringLiteral("Translation %1 cannot be loaded; the texts stay in "
                                          "English.")
                               .arg(file));
    }

    QFont font = QApplication::font();
    font.setPointSize(Languages::fontPointSize(s.LangIndex));
    QApplication::setFont(font);

    ui->retranslateUi(this);
    applyPlatformTexts();
    fillOptionCombos();
    // The label follows the naming mode, also in the new language.
    setLabelText_36();
    refreshHttpLine();
    if (m_thread)
        refreshServiceState();
    fitToTexts();
    // Again once the new font has reached every widget.
    // The boxes are measured once they are polished in the new font.
    QTimer::singleShot(0, this, [this]() {
        fitCombosToTexts();
        fitToTexts();
    });
}

void MainWindow::fitCombosToTexts()
{
    // A choice is read whole in every language: a box is never narrower than its longest
    // item and the box's own frame and arrow.
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        if (combo->isEditable())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = QRect(0, 0, 1000, combo->sizeHint().height());
        const int chrome = 1000 - combo->style()
                                      ->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo)
                                      .width();
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        combo->setMinimumWidth(widest + chrome + 2);
    }
    // The number boxes need no more than their digits: their room goes to the labels.
    for (QSpinBox* box : findChildren<QSpinBox*>())
        box->setMaximumWidth(box->sizeHint().width());
}

void MainWindow::fitToTexts()
{
    QLayout* top = layout();
    // What the layouts need once every widget has taken its new text: a widget's layout
    // tells its parent's on the next layout request.
    const auto needed = [top]() {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        top->invalidate();
        top->activate();
        return top->totalMinimumSize();
    };
    // Check boxes and radio buttons cannot wrap: the widest take two lines, as long as the
    // design width is too small for the texts.
    if (needed().width() > m_designMinimum.width()) {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : ui->tabMain->findChildren<QAbstractButton*>()) {
            if ((qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) &&
                !button->isHidden())
                buttons << button;
        }
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
            return a->sizeHint().width() > b->sizeHint().width();
        });
        for (QAbstractButton* button : buttons) {
            if (needed().width() <= m_designMinimum.width())
                break;
            breakIntoTwoLines(button);
        }
    }
    const QSize least = needed().expandedTo(m_designMinimum);
    // Wrapped labels need their height at the width the window has, not at their least.
    const int height =
        top->hasHeightForWidth()
            ? std::max(m_designMinimum.height(), top->totalMinimumHeightForWidth(least.width()))
            : least.height();
    setMinimumSize(least.width(), height);
}

void MainWindow::fillOptionCombos()
{
    const AppSettings& s = AppSettings::instance();
    // Refilling must not look like the operator's choice: the answer-file edit would
    // be emptied by the change handler.
    const QSignalBlocker blockExec(ui->comboExecFileOpts);
    const QSignalBlocker blockAnsw(ui->comboAnswFileOpts);
    const QSignalBlocker blockType(ui->comboAnswerType);

    ui->comboExecFileOpts->clear();
    ui->comboExecFileOpts->addItems({tr("Delete File"), tr("Move to directory")});
    ui->comboExecFileOpts->setCurrentIndex(
        checkedIndex(*this, SettingsKeys::ExecFileOpts, s.ExecFileOpts,
                     SettingsDefaults::ExecFileOptsCount, SettingsDefaults::ExecFileOpts));
    ui->comboAnswFileOpts->clear();
    ui->comboAnswFileOpts->addItems(
        {tr("Fixed File Name"), tr("Use Date & Time as File Name"), tr("Extended File Name")});
    ui->comboAnswFileOpts->setCurrentIndex(
        checkedIndex(*this, SettingsKeys::AnswFileOpts, s.AnswFileOpts,
                     SettingsDefaults::AnswFileOptsCount, SettingsDefaults::AnswFileOpts));
    ui->comboAnswerType->clear();
    ui->comboAnswerType->addItems({tr("Classical"), tr("Error Code"), tr("Status Bytes")});
    ui->comboAnswerType->setCurrentIndex(
        checkedIndex(*this, SettingsKeys::AnswFileType, s.AnswFileType,
                     SettingsDefaults::AnswFileTypeCount, SettingsDefaults::AnswFileType));
    enableExecOptsDir();
}
