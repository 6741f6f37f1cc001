// The Reports tab: the operator's own device operations. Every button runs one frame:
// claim the window, pause the worker, open and identify the device, clear a receipt
// left open, hand one command to the worker's request mailbox, show the outcome and
// restore everything.
#include "ui/mainwindow.h"

#include "codecs/textencoding.h"
#include "device/operatoradvice.h"
#include "device/resulttext.h"
#include "device/wserial.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"
#include "service/deviceoperations.h"
#include "service/identification.h"
#include "service/outputthread.h"
#include "service/receiptrecovery.h"
#include "settings/appsettings.h"
#include "ui/messageboxes.h"
#include "ui/passdialog.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QRegularExpressionValidator>

namespace Ops = DeviceOperations;

namespace {

constexpr int SettleAfterOperationMs = 100;

QString withDots(const QString& text)
{
    return text + QStringLiteral("...");
}

} // namespace

void MainWindow::setupReportInputs()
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

void MainWindow::markRefused(QWidget* field, bool refused)
{
    field->setProperty("inputRefused", refused);
    field->setStyleSheet(refused ? QStringLiteral("border: 2px solid red;") : QString());
}

bool MainWindow::refuseInput(QWidget* field, const QString& sentence)
{
    markRefused(field, true);
    field->setFocus();
    ui->label_RepResult->setText(sentence);
    return false;
}

bool MainWindow::reportInputsValid(QObject* button)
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

bool MainWindow::beginOperation()
{
    if (busy)
        return false;
    busy = true;
    m_paperWaitedInOperation = false;
    savedPaused = m_thread->isPaused();
    m_thread->setPaused(true);
    ui->label_RepResult->clear();
    lockOperationWidgets(true);
    // A file the worker has begun is finished first: the link is then free.
    if (!m_runningFile.isEmpty())
        ui->label_RepResult->setText(
            tr("Waiting until Tillor has finished %1...").arg(m_runningFile));
    waitUntilWorkerIdle();
    ui->label_RepResult->clear();
    return true;
}

void MainWindow::endOperation()
{
    emit changeTrayIcon(savedPaused ? TrayState::Paused : TrayState::Idle);
    sleepMs(SettleAfterOperationMs);
    m_thread->setPaused(savedPaused);
    busy = false;
    lockOperationWidgets(false);
    refreshServiceState();
}

void MainWindow::lockOperationWidgets(bool locked)
{
    ui->editOperName->setReadOnly(locked);
    ui->editOperPass->setReadOnly(locked);
    ui->editFrBeg->setReadOnly(locked);
    ui->editFrEnd->setReadOnly(locked);
    ui->editAmount->setReadOnly(locked);
    const QList<QWidget*> disabled = {
        ui->checkBoxFolderName,
        ui->checkBoxFileName,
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

void MainWindow::runOperation(const QString& progress, ProgressAt when, bool receiptCheck,
                              const std::function<void()>& send)
{
    if (!beginOperation())
        return;
    const AppSettings& settings = AppSettings::instance();
    if (openDeviceLink()) {
        if (settings.ExecDelay > 0)
            sleepMs(settings.ExecDelay);
        if (when == ProgressAt::BeforeIdentification)
            showOperationProgress(progress);
        const Result::Code identified = m_thread->identifyDevice();
        if (identified != Result::Ok) {
            m_thread->setRunResult(identified);
            showOperationResult(identified);
        } else if (!receiptCheck || receiptCleared()) {
            if (when == ProgressAt::AfterReceiptCheck)
                showOperationProgress(progress);
            send();
        } else {
            // The progress text would stay for good: nothing was sent.
            ui->label_RepResult->setText(
                tr("A receipt is still open on the device: nothing was printed. Void or close "
                   "it, then try again."));
        }
        if (!AppSettings::instance().AlwaysOpenPort)
            closeDeviceLink();
    }
    endOperation();
}

bool MainWindow::receiptCleared()
{
    Result::Code result = NoPreviousResult;
    DeviceSession& session = m_thread->session();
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

int MainWindow::requestDeviceCommand(int command, const QByteArray& data)
{
    m_thread->postRequest(command, data);
    while (m_thread->requestPending()) {
        if (!m_thread->isRunning())
            return Result::UserBreak;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return m_thread->requestResult();
}

void MainWindow::sendReport(int command, const QByteArray& data)
{
    const int result = requestDeviceCommand(command, data);
    if (result == Result::CommError)
        MessageBoxes::show(this, QMessageBox::Critical, tr("Error"),
                           tr("Device does not respond."));
    showOperationResult(result);
}

void MainWindow::showOperationResult(int code)
{
    QString text;
    if (code == Result::Ok) {
        text = tr("Status") + QStringLiteral(": OK");
        m_deviceMissing = false;
        clearLastError();
    } else if (m_paperWaitedInOperation) {
        // The device may still finish once paper is in: no plain failure for it.
        text = tr("Out of paper: the device did not finish while Tillor waited. Load paper and "
                  "look at the printout before you repeat the operation.") +
               QStringLiteral(" (") + resultText(quint16(code), m_thread->lastStatus()).trimmed() +
               u')';
    } else if (code == Result::CommError) {
        // No answer: the last status bytes are those of an earlier exchange.
        text = failureText(quint16(code), QByteArray(), tr("Device does not respond."));
    } else if (code == Result::UnknownDevice) {
        text = failureText(quint16(code), QByteArray(), tr("Unknown fiscal device."));
    } else {
        text = failureText(quint16(code), m_thread->lastStatus());
    }
    ui->label_RepResult->setText(text);
}

void MainWindow::showOperationProgress(const QString& text)
{
    ui->label_RepResult->setText(text);
    QCoreApplication::processEvents();
}

// ---- The buttons ----

void MainWindow::on_btnReadInfo_clicked()
{
    if (busy)
        return;
    m_serialNumber.clear();
    m_fmNumber.clear();
    m_vatNumber.clear();
    m_regNumber.clear();
    for (QLineEdit* edit : {ui->editSerNum, ui->editFisNum, ui->editVatNum, ui->editRegNum})
        edit->clear();
    runOperation(QString(), ProgressAt::AfterIdentification, false, [this]() {
        showOperationProgress(tr("Get Info.."));
        m_thread->setPaused(true);
        int result = requestDeviceCommand(DeviceCommand::Identity, QByteArray());
        if (result == Result::Ok && !DeviceIdentification::parseIdentity(
                                        m_thread->lastAnswer(), &m_serialNumber, &m_fmNumber)) {
            result = Result::NotPassed;
            m_serialNumber = m_fmNumber = Ops::unparsedField();
        }
        showOperationResult(result);
        if (result == Result::Ok) {
            result = requestDeviceCommand(DeviceCommand::VatNumber, QByteArray());
            if (result == Result::Ok)
                m_vatNumber = DeviceIdentification::parseVatNumber(m_thread->lastAnswer());
        }
        ui->editSerNum->setText(TextEncoding::fromDevice(m_serialNumber));
        ui->editFisNum->setText(TextEncoding::fromDevice(m_fmNumber));
        ui->editVatNum->setText(TextEncoding::fromDevice(m_vatNumber));
        ui->editRegNum->setText(TextEncoding::fromDevice(m_regNumber));
        showOperationResult(result);
    });
}

void MainWindow::on_btnSetDateTime_clicked()
{
    runOperation(withDots(tr("Set Date and Time")), ProgressAt::BeforeIdentification, false,
                 [this]() {
                     const Ops::Request r = Ops::setClock(QDateTime::currentDateTime());
                     sendReport(r.command, r.data);
                 });
}

void MainWindow::on_btnRepZ_clicked()
{
    if (busy)
        return;
    // The Z report closes the day: it cannot be taken back.
    if (AppSettings::instance().ConfirmZReport &&
        MessageBoxes::show(this, QMessageBox::Question, tr("Daily Z Report"),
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

void MainWindow::on_btnRepX_clicked()
{
    runOperation(withDots(tr("Daily X Report")), ProgressAt::BeforeIdentification, true, [this]() {
        const Ops::Request r = Ops::report(Ops::Report::X);
        sendReport(r.command, r.data);
    });
}

void MainWindow::on_btnRepA_clicked()
{
    runOperation(withDots(tr("PLU Report")), ProgressAt::BeforeIdentification, true, [this]() {
        const Ops::Request r = Ops::report(Ops::Report::Plu);
        sendReport(r.command, r.data);
    });
}

void MainWindow::on_btnRepO_clicked()
{
    if (busy)
        return;
    // Asked before anything goes to the device: Cancel, Escape and the title-bar button
    // send nothing at all.
    PassDialog dialog(this);
    dialog.setPrompt(tr("Enter the operator's password for the operators report."));
    if (dialog.exec() != QDialog::Accepted) {
        ui->label_RepResult->setText(tr("Operators report cancelled: nothing was sent."));
        return;
    }
    const QString password = dialog.password();
    runOperation(withDots(tr("Operators Report")), ProgressAt::BeforeIdentification, true,
                 [this, password]() {
                     const Ops::Request r = Ops::operatorsReport(password);
                     sendReport(r.command, r.data);
                 });
}

void MainWindow::on_btnRepP_clicked()
{
    runOperation(withDots(tr("Periodical Report")), ProgressAt::BeforeIdentification, true,
                 [this]() {
                     const Ops::Request r = Ops::report(Ops::Report::Periodical);
                     sendReport(r.command, r.data);
                 });
}

void MainWindow::on_btnFrDate_clicked()
{
    if (busy || !reportInputsValid(ui->btnFrDate))
        return;
    runOperation(
        withDots(tr("FM report by date")), ProgressAt::BeforeIdentification, true, [this]() {
            const Ops::Request r = Ops::fmReportByDate(ui->dateFrBeg->date(), ui->dateFrEnd->date(),
                                                       ui->checkFdRepShort->isChecked());
            sendReport(r.command, r.data);
        });
}

void MainWindow::on_btnFrNum_clicked()
{
    if (busy || !reportInputsValid(ui->btnFrNum))
        return;
    runOperation(
        withDots(tr("FM report by number")), ProgressAt::BeforeIdentification, true, [this]() {
            const Ops::Request r = Ops::fmReportByNumber(
                ui->editFrBeg->text(), ui->editFrEnd->text(), ui->checkFnRepShort->isChecked());
            sendReport(r.command, r.data);
        });
}

void MainWindow::on_btnEnteredOrDerived_clicked()
{
    if (busy || !reportInputsValid(ui->btnEnteredOrDerived))
        return;
    const bool entered = ui->radioAmountEntered->isChecked();
    const QString progress = withDots(entered ? tr("Entered Amount") : tr("Derived Amount"));
    runOperation(progress, ProgressAt::AfterReceiptCheck, true, [this, entered]() {
        m_cashSum.clear();
        m_enteredSum.clear();
        m_derivedSum.clear();
        const Ops::Request r = Ops::amount(ui->editAmount->text(), !entered);
        m_amountText = r.data;
        m_thread->setPaused(true);
        int result = requestDeviceCommand(r.command, m_amountText);
        if (result == Result::Ok && !Ops::parseAmountAnswer(m_thread->lastAnswer(), &m_cashSum,
                                                            &m_enteredSum, &m_derivedSum))
            result = Result::NotPassed;
        ui->editAmountResult1->setText(QString::fromLatin1(m_cashSum));
        ui->editAmountResult2->setText(QString::fromLatin1(m_enteredSum));
        ui->editAmountResult3->setText(QString::fromLatin1(m_derivedSum));
        showOperationResult(result);
    });
}
