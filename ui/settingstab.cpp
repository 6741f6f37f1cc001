#include "ui/settingstab.h"

#include "device/portdiscovery.h"
#include "device/serial.h"
#include "settings/logfile.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "ui/languages.h"
#include "ui_settingstab.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <iterator>

namespace {

constexpr int baudCount = static_cast<int>(std::size(Serial::baudTable));
static_assert(baudCount == SettingsDefaults::BaudCount);
static_assert(Languages::languageCount == SettingsDefaults::LangCount);

// An index outside its list selects `fallback` (and says so in the log). The loader
// already keeps stored values inside their tables; this guards the copy as it is now.
int checkedIndex(const char* key, int value, int count, int fallback)
{
    if (value >= 0 && value < count)
        return value;
    writeToLogFile(QStringLiteral("Setting %1 = %2 is outside 0..%3; using %4.")
                       .arg(QLatin1String(key))
                       .arg(value)
                       .arg(count - 1)
                       .arg(fallback));
    return fallback;
}

const char* const deviceOnlineTooltip =
    QT_TRANSLATE_NOOP("SettingsTab", "Device According to Ordinance H-18\n"
                                     "Orvik Brio Online, Orvik Brio Plus Online\n"
                                     "Orvik Nova, Orvik Nova Max\n"
                                     "Orvik Tally 10, Orvik Tally 20\n"
                                     "and newer...");

// A spin box takes the range that the settings store accepts for its key.
void setStoredRange(QSpinBox* box, const char* key)
{
    if (const std::optional<SettingsKeyInfo> info = settingsKeyInfo(QLatin1String(key)))
        box->setRange(info->min, info->max);
}

} // namespace

SettingsTab::SettingsTab(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::SettingsTab>()), m_picker(this)
{
    ui->setupUi(this);
    // The port box takes the spare width, so that a friendly name is not cut.
    ui->comboPort->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui->gridDeviceSettings->setColumnStretch(1, 1);
    connect(ui->comboPort, &QComboBox::editTextChanged, this, [this](const QString& text) {
        ui->comboPort->setToolTip(text);
        takeEdit();
    });
    connect(ui->comboExecFileOpts, &QComboBox::currentIndexChanged, this,
            &SettingsTab::enableMoveFolder);
    connect(ui->comboAnswFileOpts, &QComboBox::currentIndexChanged, ui->editAnswFileName,
            &QLineEdit::clear);
    connect(ui->comboAnswFileOpts, &QComboBox::currentIndexChanged, this,
            &SettingsTab::nameAnswerFileField);
    connect(ui->comboBox_Language, &QComboBox::activated, this, &SettingsTab::languageChosen);
}

SettingsTab::~SettingsTab() = default;

void SettingsTab::showSettings(AppSettings& s)
{
    m_shown = false;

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

    ui->comboPort->clear();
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
    s.BaudIndex =
        checkedIndex(SettingsKeys::BaudIndex, s.BaudIndex, baudCount, SettingsDefaults::BaudIndex);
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
    enableMoveFolder();

    setStoredRange(ui->spinScanTime, SettingsKeys::ScanTime);
    setStoredRange(ui->spinExecDelay, SettingsKeys::ExecDelay);
    setStoredRange(ui->spinPaperWaitTime, SettingsKeys::PaperWaitTime);
    ui->spinPaperWaitTime->setValue(s.PaperWaitTime);
    ui->checkConfirmZReport->setChecked(s.ConfirmZReport);
    ui->spinScanTime->setValue(s.ScanTime);
    ui->spinExecDelay->setValue(s.ExecDelay);
    ui->spinScanTime->setToolTip(tr("Scan Interval for Cmd File [ms]"));
    ui->spinExecDelay->setToolTip(tr("Delay before processing Cmd File [ms]"));

    ui->comboBox_Language->clear();
    for (int i = 0; i < Languages::languageCount; ++i)
        ui->comboBox_Language->addItem(Languages::languageName(i));
    ui->comboBox_Language->setCurrentIndex(s.LangIndex);
    applyPlatformTexts();

    m_shown = true;
}

void SettingsTab::collectSettings(AppSettings& s) const
{
    if (ui->checkBoxDevice->isChecked())
        s.DeviceModifier = 1;
    else if (ui->radioButtonDeviceOnline->isChecked())
        s.DeviceModifier = 2;
    else
        s.DeviceModifier = 0;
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
    s.LangIndex = std::max(0, ui->comboBox_Language->currentIndex());
}

void SettingsTab::retranslate(const AppSettings& settings)
{
    ui->retranslateUi(this);
    applyPlatformTexts();
    fillOptionCombos(settings);
    // The label follows the naming mode, also in the new language.
    nameAnswerFileField();
    refreshHttpLine();
}

void SettingsTab::applyPlatformTexts()
{
#ifndef Q_OS_WIN
    ui->checkAutoStart->setText(tr("Start at log-on"));
#endif
    ui->comboBox_Language->setToolTip(tr("Language (applied at once)"));
}

void SettingsTab::fillOptionCombos(const AppSettings& s)
{
    // Refilling must not look like the operator's choice: the answer-file edit would
    // be emptied by the change handler.
    const QSignalBlocker blockExec(ui->comboExecFileOpts);
    const QSignalBlocker blockAnsw(ui->comboAnswFileOpts);
    const QSignalBlocker blockType(ui->comboAnswerType);

    ui->comboExecFileOpts->clear();
    ui->comboExecFileOpts->addItems({tr("Delete File"), tr("Move to directory")});
    ui->comboExecFileOpts->setCurrentIndex(checkedIndex(SettingsKeys::ExecFileOpts, s.ExecFileOpts,
                                                        SettingsDefaults::ExecFileOptsCount,
                                                        SettingsDefaults::ExecFileOpts));
    ui->comboAnswFileOpts->clear();
    ui->comboAnswFileOpts->addItems(
        {tr("Fixed File Name"), tr("Use Date & Time as File Name"), tr("Extended File Name")});
    ui->comboAnswFileOpts->setCurrentIndex(checkedIndex(SettingsKeys::AnswFileOpts, s.AnswFileOpts,
                                                        SettingsDefaults::AnswFileOptsCount,
                                                        SettingsDefaults::AnswFileOpts));
    ui->comboAnswerType->clear();
    ui->comboAnswerType->addItems({tr("Classical"), tr("Error Code"), tr("Status Bytes")});
    ui->comboAnswerType->setCurrentIndex(checkedIndex(SettingsKeys::AnswFileType, s.AnswFileType,
                                                      SettingsDefaults::AnswFileTypeCount,
                                                      SettingsDefaults::AnswFileType));
    enableMoveFolder();
}

void SettingsTab::lockForOperation(bool locked)
{
    ui->editOperName->setReadOnly(locked);
    ui->editOperPass->setReadOnly(locked);
    ui->checkBoxFolderName->setEnabled(!locked);
    ui->checkBoxFileName->setEnabled(!locked);
}

// ---- The port ----

QString SettingsTab::portText() const
{
    return ui->comboPort->currentText();
}

void SettingsTab::refreshPortList()
{
    const QString text = ui->comboPort->currentText();
    ui->comboPort->clear();
    ui->comboPort->addItems(listPorts(false));
    ui->comboPort->setEditText(text);
}

void SettingsTab::showFoundDevice(const QString& port, int baudIndex)
{
    ui->comboPort->setEditText(port);
    ui->comboBaudRate->setCurrentIndex(baudIndex);
}

void SettingsTab::setDetectEnabled(bool enabled)
{
    ui->btnDetect->setEnabled(enabled);
}

void SettingsTab::clearAlwaysOpenPort()
{
    ui->checkAlwaysOpenPort->setChecked(false);
}

// ---- Change handlers ----

void SettingsTab::takeEdit()
{
    if (m_shown)
        emit settingsEdited();
}

void SettingsTab::on_comboPort_currentIndexChanged(int)
{
    takeEdit();
}

void SettingsTab::on_comboBaudRate_currentIndexChanged(int)
{
    takeEdit();
}

void SettingsTab::on_checkBoxFolderName_clicked()
{
    takeEdit();
}

void SettingsTab::on_checkBoxFileName_clicked()
{
    takeEdit();
}

void SettingsTab::on_checkAlwaysOpenPort_stateChanged(int state)
{
    if (m_shown)
        emit alwaysOpenPortChanged(state != Qt::Unchecked);
}

void SettingsTab::on_btnDetect_clicked()
{
    emit detectRequested();
}

void SettingsTab::enableMoveFolder()
{
    const bool move = ui->comboExecFileOpts->currentIndex() != 0;
    ui->editExecMoveDir->setEnabled(move);
    ui->btnExecMoveDir->setEnabled(move);
}

void SettingsTab::nameAnswerFileField()
{
    ui->label_AnswerFileName->setText(ui->comboAnswFileOpts->currentIndex() == 0
                                          ? tr("Answer File name")
                                          : tr("Answer File directory"));
}

// ---- Pickers ----
// They start where the settings in use point.

void SettingsTab::on_btnExecFileName_clicked()
{
    const AppSettings& s = AppSettings::instance();
    const QString path =
        m_picker.pickPath(PathPicker::folderOf(s.ExecFileName), !s.ExecFileNameParam);
    if (!path.isEmpty())
        ui->editExecFileName->setText(path);
}

void SettingsTab::on_btnAnswFileName_clicked()
{
    const AppSettings& s = AppSettings::instance();
    const QString path = m_picker.pickPath(PathPicker::folderOf(s.AnswFileName),
                                           ui->comboAnswFileOpts->currentIndex() != 0);
    if (!path.isEmpty())
        ui->editAnswFileName->setText(path);
}

void SettingsTab::on_btnExecMoveDir_clicked()
{
    const QString path =
        m_picker.pickPath(PathPicker::folderOf(AppSettings::instance().ExecMoveDir), true);
    if (!path.isEmpty())
        ui->editExecMoveDir->setText(path);
}

// ---- The HTTP interface's line ----

void SettingsTab::showHttpInterface(const QString& address, const QString& error)
{
    if (!m_httpLabel) {
        m_httpLabel = new QLabel(ui->columnLeft);
        m_httpLabel->setObjectName(QStringLiteral("labelHttp"));
        m_httpLabel->setWordWrap(true);
        m_httpLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ui->layoutLeft->addWidget(m_httpLabel);
    }
    m_httpAddress = address;
    m_httpError = error;
    refreshHttpLine();
}

void SettingsTab::refreshHttpLine()
{
    if (!m_httpLabel)
        return;
    if (!m_httpError.isEmpty())
        m_httpLabel->setText(tr("HTTP interface: off (%1)").arg(m_httpError));
    else if (m_httpAddress.isEmpty())
        m_httpLabel->setText(tr("HTTP interface: off (no address to listen on is set)"));
    else
        m_httpLabel->setText(tr("HTTP interface: on at http://%1/v1").arg(m_httpAddress));
}
