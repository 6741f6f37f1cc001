#include "service/devicesession.h"

#include "device/commandclass.h"
#include "device/devicelink.h"
#include "device/frame.h"
#include "journal/runjournal.h"
#include "protocol/devicecommand.h"
#include "protocol/resultcode.h"
#include "protocol/statusbits.h"
#include "service/receiptrecovery.h"
#include "service/servicehost.h"
#include "service/servicemetrics.h"
#include "settings/appsettings.h"
#include "settings/logfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>

namespace {

constexpr int StopCheckMs = 100;

// The texts keep the context they always had, so that their translations stay found.
QString translated(const char* text)
{
    return QCoreApplication::translate("OutputThread", text);
}

} // namespace

DeviceSession::DeviceSession(ServiceHost& host, const AppSettings& settings)
    : m_host(&host), m_messages(&host), m_settings(settings)
{
}

DeviceSession::DeviceSession(DeviceLink& link, MessageSink* messages, const AppSettings& settings)
    : m_ownLink(&link), m_messages(messages), m_settings(settings)
{
}

DeviceLink& DeviceSession::link()
{
    return m_host ? m_host->deviceLink() : *m_ownLink;
}

RunJournal* DeviceSession::activeJournal() const
{
    RunJournal* journal = m_journal ? m_journal() : nullptr;
    return journal && journal->active() ? journal : nullptr;
}

Result::Code DeviceSession::sendCommand(int command, const QByteArray& data)
{
    if (stopRequested())
        return Result::UserBreak;
    if (m_alive)
        m_alive();
    ++m_exchanges;
    m_lastAnswer.clear();
    m_lastStatus.clear();
    RunJournal* journal = activeJournal();
    if (!journal)
        return exchange(command, data);

    if (command == DeviceCommand::OpenFiscalReceipt ||
        command == DeviceCommand::OpenFiscalReceipt55) {
        // The device's last receipt number goes into the journal before the opening, so
        // that a restart can tell whether this run's receipt was closed.
        const Result::Code noted = noteReceiptOpening(*journal);
        if (noted == Result::PortRemoved)
            m_deviceLost = true;
        if (noted != Result::Ok)
            return noted;
        m_receiptUnsettled = true;
    }
    if (command == DeviceCommand::VoidFiscalReceipt)
        journal->receiptVoiding();
    if (command == DeviceCommand::CloseFiscalReceipt)
        journal->receiptClosing();
    const Result::Code result = exchange(command, data);
    if (command == DeviceCommand::VoidFiscalReceipt && result == Result::Ok) {
        journal->receiptVoided();
        m_receiptOpenedByRun = false;
        m_receiptUnsettled = false;
    }
    if (command == DeviceCommand::CloseFiscalReceipt && result == Result::Ok) {
        if (!m_settings.OpenDrawer)
            readNumberAhead();
        journal->receiptClosed();
        m_receiptOpenedByRun = false;
        m_receiptUnsettled = false;
    }
    return result;
}

bool DeviceSession::receiptLeftForRecovery() const
{
    // A request's run is left like a file's: unanswered, it is recovered before anything
    // else once the device is back, and a repeat of its key waits for that.
    return m_deviceLost && m_receiptUnsettled && activeJournal();
}

// One exchange with the paper-out handling.
Result::Code DeviceSession::exchange(int command, const QByteArray& data)
{
    DeviceLink& serial = link();
    QElapsedTimer timer;
    timer.start();
    Result::Code result = serial.execute(command, data);
    if (result == Result::PortRemoved)
        m_deviceLost = true;
    if (result != Result::CommError) {
        m_lastAnswer = serial.answerData();
        m_lastStatus = serial.statusBytes();
    }
    if (result != Result::PaperOut) {
        countExchange(command, data, result, timer.nsecsElapsed());
        return result;
    }

    if (!m_settings.ProcPaperErr) {
        countExchange(command, data, result, timer.nsecsElapsed());
        showTrayMessage(QCoreApplication::translate("OutputThread", "Error: NO PAPER"),
                        TrayIcon::Warning, 600);
        return Result::NotPassed;
    }
    // The device keeps the command until paper is loaded: wait for its final answer
    // instead of sending it again, as long as the operator may need, well beyond the
    // link's busy limit.
    const CommandClass kind = classifyCommand(command, data);
    const int waitSeconds = m_settings.PaperWaitTime;
    quint16 synCounter = 0;
    if (ServiceMetrics* metrics = m_metrics.load())
        metrics->setDeviceStatus(m_lastStatus);
    if (m_paperWait)
        m_paperWait(true);
    reportProblem(
        translated(QT_TRANSLATE_NOOP("OutputThread", "Out of paper: load paper into the device; "
                                                     "Tillor waits up to %1 s for it"))
            .arg(waitSeconds));
    bool gaveUp = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&serial, &gaveUp]() {
        gaveUp = true;
        serial.cancel();
    });
    // A shut-down does not wait for the paper either.
    QTimer stopWatch;
    stopWatch.setInterval(StopCheckMs);
    QObject::connect(&stopWatch, &QTimer::timeout, [this, &serial]() {
        if (stopRequested())
            serial.cancel();
    });
    stopWatch.start();
    QElapsedTimer waited;
    waited.start();
    deadline.start(std::chrono::seconds(waitSeconds));
    do {
        result = serial.waitAnswer(kind.expectPassed, kind.checkPaper, &synCounter);
    } while (result == Result::DeviceBusy && !gaveUp && !stopRequested());
    deadline.stop();
    stopWatch.stop();
    if (m_paperWait)
        m_paperWait(false);
    if (result == Result::Ok) {
        m_lastAnswer = serial.answerData();
        m_lastStatus = serial.statusBytes();
        writeToLogFile(
            translated(QT_TRANSLATE_NOOP("OutputThread", "Paper was loaded after %1 s; the device "
                                                         "went on"))
                .arg(waited.elapsed() / 1000));
        countExchange(command, data, result, timer.nsecsElapsed());
        return result;
    }
    if (!gaveUp && (result != Result::DeviceBusy || stopRequested())) {
        countExchange(command, data, result, timer.nsecsElapsed());
        return result; // the device's own answer, or a stop
    }
    // Given up: the device still holds the command and may carry it out whenever paper
    // comes. A read now makes it drop the command, and its status tells whether it was
    // carried out after all, so that the run voids what it finds open.
    m_paperGaveUp = true;
    reportProblem(paperGivenUpText(waitSeconds));
    qint64 number = -1;
    readLastReceiptNumber(&number, nullptr);
    if (m_lastStatus.size() == Frame::StatusSize) {
        m_fiscalReceiptOpen = StatusBit::isSet(m_lastStatus, StatusBit::FiscalReceiptOpen);
        m_nonFiscalReceiptOpen = StatusBit::isSet(m_lastStatus, StatusBit::NonFiscalReceiptOpen);
    }
    countExchange(command, data, Result::PaperOut, timer.nsecsElapsed());
    return Result::PaperOut;
}

void DeviceSession::countExchange(int command, const QByteArray& data, Result::Code result,
                                  qint64 ns)
{
    if (m_lastStatus.size() == Frame::StatusSize) {
        const int open = StatusBit::isSet(m_lastStatus, StatusBit::FiscalReceiptOpen) ? 1 : 0;
        if (m_receiptSeenBit.exchange(open) != open && m_receiptSeen)
            m_receiptSeen(open != 0);
    }
    ServiceMetrics* metrics = m_metrics.load();
    if (!metrics)
        return;
    const DeviceLink& serial = link();
    metrics->countExchange(result, double(ns) / 1e9, serial.exchangeTries() - 1,
                           serial.exchangeSynCount() > 0);
    // The device did not answer at all, or its port went away.
    metrics->setDeviceUp(result != Result::CommError && result != Result::PortRemoved &&
                         result != Result::UserBreak);
    if (result != Result::CommError)
        metrics->setDeviceStatus(m_lastStatus);
    if (command == DeviceCommand::CloseFiscalReceipt)
        metrics->countReceipt(result == Result::Ok ? ServiceMetrics::ReceiptOutcome::Closed
                                                   : ServiceMetrics::ReceiptOutcome::Failed);
    if (command == DeviceCommand::VoidFiscalReceipt && result == Result::Ok)
        metrics->countReceipt(ServiceMetrics::ReceiptOutcome::Voided);
    if (command == DeviceCommand::Report && data.startsWith('0') && result == Result::Ok) {
        QString error;
        if (!metrics->setLastZReport(QDateTime::currentDateTime(), &error))
            writeToLogFile(QStringLiteral("The time of the Z report is not kept: %1").arg(error));
    }
}

Result::Code DeviceSession::closeFiscalReceipt()
{
    const Result::Code result = sendCommand(DeviceCommand::CloseFiscalReceipt, QByteArray());
    if (m_settings.OpenDrawer) {
        sendCommand(DeviceCommand::OpenDrawer, QByteArray());
        if (result == Result::Ok && activeJournal())
            readNumberAhead();
    }
    // The last status seen, the drawer's answer included, is the freshest receipt state.
    m_fiscalReceiptOpen = StatusBit::isSet(m_lastStatus, StatusBit::FiscalReceiptOpen);
    return result;
}

Result::Code DeviceSession::closeNonFiscalReceipt()
{
    const Result::Code result = sendCommand(DeviceCommand::CloseNonFiscalReceipt, QByteArray());
    m_nonFiscalReceiptOpen = StatusBit::isSet(m_lastStatus, StatusBit::NonFiscalReceiptOpen);
    return result;
}

OperatorQuestion::Choice DeviceSession::stopAndWait(OperatorQuestion::Question question)
{
    return m_ask ? m_ask(question) : OperatorQuestion::Cancel;
}

Result::Code DeviceSession::read(int command, const QByteArray& data)
{
    DeviceLink& serial = link();
    const Result::Code result = serial.execute(command, data);
    if (result != Result::CommError) {
        m_lastAnswer = serial.answerData();
        m_lastStatus = serial.statusBytes();
    }
    return result;
}

Result::Code DeviceSession::readLastReceiptNumber(qint64* number, QByteArray* status)
{
    const Result::Code result = read(DeviceCommand::ReceiptRecord, QByteArray());
    const DeviceLink& serial = link();
    if (status)
        *status = serial.statusBytes();
    const QByteArray answer = serial.answerData();
    if (result == Result::NotPassed && answer.startsWith('F')) {
        *number = 0;
        return Result::Ok;
    }
    // An older firmware refuses the read, or answers it without "P" or without a number:
    // it has an answer, only no number in it.
    const bool refused = result == Result::InvalidCommand || result == Result::NotPassed;
    if (result != Result::Ok && !refused)
        return result;
    int end = 1;
    while (end < answer.size() && answer.at(end) >= '0' && answer.at(end) <= '9')
        ++end;
    bool ok = false;
    *number = answer.mid(1, end - 1).toLongLong(&ok);
    if (refused || !ok) {
        *number = -1;
        if (!m_receiptNumberUnknownSaid) {
            m_receiptNumberUnknownSaid = true;
            writeToLogFile(
                translated(
                    QT_TRANSLATE_NOOP(
                        "OutputThread",
                        "The device does not tell its last receipt number (command 119 answered "
                        "result %1, data \"%2\"): receipts are printed without it, but after a "
                        "crash or a pulled cable a receipt that is no longer open cannot be told "
                        "registered or not; its answer then says so, and the device's last "
                        "receipt must be checked by hand"))
                    .arg(int(result))
                    .arg(QString::fromLatin1(answer.toPercentEncoding())));
        }
    }
    return Result::Ok;
}

// Nothing else goes to the device between the read and the opening it comes before, so
// its answer is the same whether read now or then; a job that sends something else first
// makes the link drop it.
void DeviceSession::readNumberAhead()
{
    if (m_workWaiting && m_workWaiting())
        link().sendAhead(DeviceCommand::ReceiptRecord);
}

Result::Code DeviceSession::noteReceiptOpening(RunJournal& journal)
{
    qint64 number = -1;
    QByteArray status;
    const Result::Code result = readLastReceiptNumber(&number, &status);
    if (result != Result::Ok)
        return result;
    journal.receiptOpening(number);
    // A receipt open now is this run's only when an earlier sending of this same opening
    // found none: the answer to that sending was lost after the device carried it out.
    if (!StatusBit::isSet(status, StatusBit::FiscalReceiptOpen))
        m_receiptOpenedByRun = true;
    return result;
}

void DeviceSession::beginRun()
{
    m_fiscalReceiptOpen = false;
    m_nonFiscalReceiptOpen = false;
    m_receiptOpenedByRun = false;
    m_deviceLost = false;
    m_receiptUnsettled = false;
    m_paperGaveUp = false;
}

void DeviceSession::clearLast()
{
    m_lastAnswer.clear();
    m_lastStatus.clear();
}

void DeviceSession::reportProblem(const QString& text)
{
    showTrayMessage(text, TrayIcon::Warning, 600);
    if (!m_host || !m_host->logsTrayMessages())
        writeToLogFile(text);
}

void DeviceSession::showTrayMessage(const QString& text, TrayIcon icon, int seconds)
{
    if (m_messages)
        m_messages->showTrayMessage(text, icon, seconds);
}
