#include "ui/reportstab.h"

#include "codecs/textencoding.h"
#include "device/operatoradvice.h"
#include "device/resulttext.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"
#include "service/deviceoperations.h"
#include "service/identification.h"
#include "service/outputthread.h"
#include "service/receiptrecovery.h"
#include "ui/messageboxes.h"
#include "ui/operationhost.h"
#include "ui/passdialog.h"
#include "ui_reportstab.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QRegularExpressionValidator>

namespace Ops = DeviceOperations;

namespace {

QString withDots(const QString& text)
{
    return text + QStringLiteral("...");
}

} // namespace

ReportsTab::ReportsTab(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ReportsTab>())
{
    ui->setupUi(this);
    setupInputs();
    ui->editAmount->setText(QStringLiteral("0"));
}

ReportsTab::~ReportsTab() = default;

void ReportsTab::showSettings(const AppSettings& settings)
{
    ui->editFrBeg->setMaxLength(4);
    ui->editFrEnd->setMaxLength(4);
    ui->editFrBeg->setText(QStringLiteral("1"));
    ui->editFrEnd->setText(QStringLiteral("1"));
    ui->dateFrBeg->setDate(QDate::currentDate());
    ui->dateFrEnd->setDate(QDate::currentDate());
    ui->checkFdRepShort->setChecked(false);
    ui->checkFnRepShort->setChecked(false);
    ui->radioAmountEntered->setChecked(settings.AmountEntered);
    ui->radioAmountDerived->setChecked(!settings.AmountEntered);
}

void ReportsTab::collectSettings(AppSettings& settings) const
{
    settings.AmountEntered = ui->radioAmountEntered->isChecked();
}

void ReportsTab::retranslate()
{
    ui->retranslateUi(this);
}

void ReportsTab::lockForOperation(bool locked)
{
    ui->editFrBeg->setReadOnly(locked);
    ui->editFrEnd->setReadOnly(locked);
    ui->editAmount->setReadOnly(locked);
    const QList<QWidget*> disabled = {
        ui->btnReadInfo,
        ui->btnSetDateTime,
        ui->btnRepZ,
        ui->btnRepX,
        ui->btnRepA,
        ui->btnRepO,
        ui->btnRepP,
        ui->dateFrBeg,
        ui->dateFrEnd,
        ui->checkFdRepShort,
        ui->btnFrDate,
        ui->checkFnRepShort,
        ui->btnFrNum,
        ui->radioAmountEntered,
        ui->radioAmountDerived,
        ui->btnEnteredOrDerived,
    };
    for (QWidget* widget : disabled)
        widget->setEnabled(!locked);
}

void ReportsTab::showIdentity(const QByteArray& serialNumber, const QByteArray& fmNumber,
                              const QByteArray& vatNumber)
{
    m_serialNumber = serialNumber;
    m_fmNumber = fmNumber;
    m_vatNumber = vatNumber;
    ui->editSerNum->setText(TextEncoding::fromDevice(serialNumber));
    ui->editFisNum->setText(TextEncoding::fromDevice(fmNumber));
    ui->editVatNum->setText(TextEncoding::fromDevice(vatNumber));
}

void ReportsTab::setupInputs()
{
    for (QLineEdit* edit : {ui->editSerNum, ui->editFisNum, ui->editVatNum, ui->editRegNum})
        edit->setReadOnly(true);
    ui->editRegNum->hide();
    ui->label_RegNum->hide();

    auto* number =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this);
    ui->editFrBeg->setValidator(number);
    ui->editFrEnd->setValidator(number);
    // A plain decimal with a point, as the device reads it (no locale grouping).
    auto* amount = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,9}([.]\\d{0,2})?")), this);
    ui->editAmount->setValidator(amount);

    auto flagDates = [this]() {
        const bool reversed = ui->dateFrBeg->date() > ui->dateFrEnd->date();
        const QString style = reversed ? QStringLiteral("QDateEdit { color: red; }") : QString();
        ui->dateFrBeg->setStyleSheet(style);
        ui->dateFrEnd->setStyleSheet(style);
        ui->dateFrEnd->setToolTip(reversed ? tr("The end date is before the start date.")
                                           : QString());
        ui->dateFrEnd->setProperty("inputRefused",
                                   reversed && ui->dateFrEnd->property("inputRefused").toBool());
    };
    connect(ui->dateFrBeg, &QDateEdit::dateChanged, this, flagDates);
    connect(ui->dateFrEnd, &QDateEdit::dateChanged, this, flagDates);
    // A refused field loses its mark as soon as the operator edits it.
    for (QLineEdit* edit : {ui->editFrBeg, ui->editFrEnd, ui->editAmount})
        connect(edit, &QLineEdit::textEdited, this, [edit]() { markRefused(edit, false); });
}

void ReportsTab::markRefused(QWidget* field, bool refused)
{
    field->setProperty("inputRefused", refused);
    field->setStyleSheet(refused ? QStringLiteral("border: 2px solid red;") : QString());
}

bool ReportsTab::refuseInput(QWidget* field, const QString& sentence)
{
    markRefused(field, true);
    field->setFocus();
    m_host->showResultText(sentence);
    return false;
}

bool ReportsTab::inputsValid(QObject* button)
{
    if (button == ui->btnFrDate) {
        if (ui->dateFrBeg->date() > ui->dateFrEnd->date())
            return refuseInput(ui->dateFrEnd,
                               tr("The end date is before the start date: correct the range."));
        return true;
    }
    if (button == ui->btnFrNum) {
        for (QLineEdit* edit : {ui->editFrBeg, ui->editFrEnd}) {
            if (edit->text().isEmpty())
                return refuseInput(edit, tr("Enter the first and the last number of the range."));
        }
        if (ui->editFrBeg->text().toInt() > ui->editFrEnd->text().toInt())
            return refuseInput(ui->editFrEnd,
                               tr("The last number is below the first: correct the range."));
        markRefused(ui->editFrBeg, false);
        markRefused(ui->editFrEnd, false);
        return true;
    }
    if (button == ui->btnEnteredOrDerived) {
        // 0 is an amount too: it moves no cash and reads the sums.
        bool number = false;
        ui->editAmount->text().toDouble(&number);
        if (!number)
            return refuseInput(ui->editAmount, tr("Enter an amount, such as 12.50."));
        markRefused(ui->editAmount, false);
    }
    return true;
}

// ---- The common frame ----

void ReportsTab::runOperation(const QString& progress, ProgressAt when, bool receiptCheck,
                              const std::function<void()>& send)
{
    if (!m_host->beginOperation())
        return;
    const AppSettings& settings = AppSettings::instance();
    if (m_host->openDeviceLink()) {
        if (settings.ExecDelay > 0)
            m_host->sleepMs(settings.ExecDelay);
        if (when == ProgressAt::BeforeIdentification)
            showOperationProgress(progress);
        const Result::Code identified = m_host->worker().identifyDevice();
        if (identified != Result::Ok) {
            m_host->worker().setRunResult(identified);
            showOperationResult(identified);
        } else if (!receiptCheck || receiptCleared()) {
            if (when == ProgressAt::AfterReceiptCheck)
                showOperationProgress(progress);
            send();
        } else {
            // The progress text would stay for good: nothing was sent.
            m_host->showResultText(
                tr("A receipt is still open on the device: nothing was printed. Void or close "
                   "it, then try again."));
        }
        if (!AppSettings::instance().AlwaysOpenPort)
            m_host->closeDeviceLink();
    }
    m_host->endOperation();
}

bool ReportsTab::receiptCleared()
{
    Result::Code result = NoPreviousResult;
    DeviceSession& session = m_host->worker().session();
    recoverReceipt(session, result);
    // Cancel keeps the operator's receipt as it is: nothing may be sent over it.
    if (result == Result::UserBreak)
        return false;
    // The answer to the void or the close tells whether the receipt is gone.
    const QByteArray status = session.lastStatus();
    session.setFiscalReceiptOpen(StatusBit::isSet(status, StatusBit::FiscalReceiptOpen));
    session.setNonFiscalReceiptOpen(StatusBit::isSet(status, StatusBit::NonFiscalReceiptOpen));
    return !session.fiscalReceiptOpen() && !session.nonFiscalReceiptOpen();
}

int ReportsTab::requestDeviceCommand(int command, const QByteArray& data)
{
    m_host->worker().postRequest(command, data);
    while (m_host->worker().requestPending()) {
        if (!m_host->worker().isRunning())
            return Result::UserBreak;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return m_host->worker().requestResult();
}

void ReportsTab::sendReport(int command, const QByteArray& data)
{
    const int result = requestDeviceCommand(command, data);
    if (result == Result::CommError)
        MessageBoxes::show(window(), QMessageBox::Critical, tr("Error"),
                           tr("Device does not respond."));
    showOperationResult(result);
}

void ReportsTab::showOperationResult(int code)
{
    QString text;
    if (code == Result::Ok) {
        text = tr("Status") + QStringLiteral(": OK");
        m_host->deviceAnswered();
    } else if (m_host->paperWaitedInOperation()) {
        // The device may still finish once paper is in: no plain failure for it.
        text = tr("Out of paper: the device did not finish while Tillor waited. Load paper and "
                  "look at the printout before you repeat the operation.") +
               QStringLiteral(" (") +
               resultText(quint16(code), m_host->worker().lastStatus()).trimmed() + u')';
    } else if (code == Result::CommError) {
        // No answer: the last status bytes are those of an earlier exchange.
        text = failureText(quint16(code), QByteArray(), tr("Device does not respond."));
    } else if (code == Result::UnknownDevice) {
        text = failureText(quint16(code), QByteArray(), tr("Unknown fiscal device."));
    } else {
        text = failureText(quint16(code), m_host->worker().lastStatus());
    }
    m_host->showResultText(text);
}

void ReportsTab::showOperationProgress(const QString& text)
{
    m_host->showResultText(text);
    QCoreApplication::processEvents();
}

// ---- The buttons ----

void ReportsTab::on_btnReadInfo_clicked()
{
    if (m_host->operationBusy())
        return;
    m_serialNumber.clear();
    m_fmNumber.clear();
    m_vatNumber.clear();
    m_regNumber.clear();
    for (QLineEdit* edit : {ui->editSerNum, ui->editFisNum, ui->editVatNum, ui->editRegNum})
        edit->clear();
    runOperation(QString(), ProgressAt::AfterIdentification, false, [this]() {
        showOperationProgress(tr("Get Info.."));
        m_host->worker().setPaused(true);
        int result = requestDeviceCommand(DeviceCommand::Identity, QByteArray());
        if (result == Result::Ok &&
            !DeviceIdentification::parseIdentity(m_host->worker().lastAnswer(), &m_serialNumber,
                                                 &m_fmNumber)) {
            result = Result::NotPassed;
            m_serialNumber = m_fmNumber = Ops::unparsedField();
        }
        showOperationResult(result);
        if (result == Result::Ok) {
            result = requestDeviceCommand(DeviceCommand::VatNumber, QByteArray());
            if (result == Result::Ok)
                m_vatNumber = DeviceIdentification::parseVatNumber(m_host->worker().lastAnswer());
        }
        ui->editSerNum->setText(TextEncoding::fromDevice(m_serialNumber));
        ui->editFisNum->setText(TextEncoding::fromDevice(m_fmNumber));
        ui->editVatNum->setText(TextEncoding::fromDevice(m_vatNumber));
        ui->editRegNum->setText(TextEncoding::fromDevice(m_regNumber));
        showOperationResult(result);
    });
}

void ReportsTab::on_btnSetDateTime_clicked()
{
    runOperation(withDots(tr("Set Date and Time")), ProgressAt::BeforeIdentification, false,
                 [this]() {
                     const Ops::Request r = Ops::setClock(QDateTime::currentDateTime());
                     sendReport(r.command, r.data);
                 });
}

void ReportsTab::on_btnRepZ_clicked()
{
    if (m_host->operationBusy())
        return;
    // The Z report closes the day: it cannot be taken back.
    if (AppSettings::instance().ConfirmZReport &&
        MessageBoxes::show(window(), QMessageBox::Question, tr("Daily Z Report"),
                           tr("Print the daily Z report now? It closes the day and cannot be "
                              "taken back."),
                           QMessageBox::Ok | QMessageBox::Cancel,
                           QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    runOperation(withDots(tr("Daily Z Report")), ProgressAt::BeforeIdentification, true, [this]() {
        const Ops::Request r = Ops::report(Ops::Report::Z);
        sendReport(r.command, r.data);
    });
}

void ReportsTab::on_btnRepX_clicked()
{
    runOperation(withDots(tr("Daily X Report")), ProgressAt::BeforeIdentification, true, [this]() {
        const Ops::Request r = Ops::report(Ops::Report::X);
        sendReport(r.command, r.data);
    });
}

void ReportsTab::on_btnRepA_clicked()
{
    runOperation(withDots(tr("PLU Report")), ProgressAt::BeforeIdentification, true, [this]() {
        const Ops::Request r = Ops::report(Ops::Report::Plu);
        sendReport(r.command, r.data);
    });
}

void ReportsTab::on_btnRepO_clicked()
{
    if (m_host->operationBusy())
        return;
    // Asked before anything goes to the device: Cancel, Escape and the title-bar button
    // send nothing at all.
    PassDialog dialog(window());
    dialog.setPrompt(tr("Enter the operator's password for the operators report."));
    if (dialog.exec() != QDialog::Accepted) {
        m_host->showResultText(tr("Operators report cancelled: nothing was sent."));
        return;
    }
    const QString password = dialog.password();
    runOperation(withDots(tr("Operators Report")), ProgressAt::BeforeIdentification, true,
                 [this, password]() {
                     const Ops::Request r = Ops::operatorsReport(password);
                     sendReport(r.command, r.data);
                 });
}

void ReportsTab::on_btnRepP_clicked()
{
    runOperation(withDots(tr("Periodical Report")), ProgressAt::BeforeIdentification, true,
                 [this]() {
                     const Ops::Request r = Ops::report(Ops::Report::Periodical);
                     sendReport(r.command, r.data);
                 });
}

void ReportsTab::on_btnFrDate_clicked()
{
    if (m_host->operationBusy() || !inputsValid(ui->btnFrDate))
        return;
    runOperation(
        withDots(tr("FM report by date")), ProgressAt::BeforeIdentification, true, [this]() {
            const Ops::Request r = Ops::fmReportByDate(ui->dateFrBeg->date(), ui->dateFrEnd->date(),
                                                       ui->checkFdRepShort->isChecked());
            sendReport(r.command, r.data);
        });
}

void ReportsTab::on_btnFrNum_clicked()
{
    if (m_host->operationBusy() || !inputsValid(ui->btnFrNum))
        return;
    runOperation(
        withDots(tr("FM report by number")), ProgressAt::BeforeIdentification, true, [this]() {
            const Ops::Request r = Ops::fmReportByNumber(
                ui->editFrBeg->text(), ui->editFrEnd->text(), ui->checkFnRepShort->isChecked());
            sendReport(r.command, r.data);
        });
}

void ReportsTab::on_btnEnteredOrDerived_clicked()
{
    if (m_host->operationBusy() || !inputsValid(ui->btnEnteredOrDerived))
        return;
    const bool entered = ui->radioAmountEntered->isChecked();
    const QString progress = withDots(entered ? tr("Entered Amount") : tr("Derived Amount"));
    runOperation(progress, ProgressAt::AfterReceiptCheck, true, [this, entered]() {
        m_cashSum.clear();
        m_enteredSum.clear();
        m_derivedSum.clear();
        const Ops::Request r = Ops::amount(ui->editAmount->text(), !entered);
        m_amountText = r.data;
        m_host->worker().setPaused(true);
        int result = requestDeviceCommand(r.command, m_amountText);
        if (result == Result::Ok &&
            !Ops::parseAmountAnswer(m_host->worker().lastAnswer(), &m_cashSum, &m_enteredSum,
                                    &m_derivedSum))
            result = Result::NotPassed;
        ui->editAmountResult1->setText(QString::fromLatin1(m_cashSum));
        ui->editAmountResult2->setText(QString::fromLatin1(m_enteredSum));
        ui->editAmountResult3->setText(QString::fromLatin1(m_derivedSum));
        showOperationResult(result);
    });
}
