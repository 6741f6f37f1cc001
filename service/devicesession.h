#pragma once

#include "device/traymessage.h"
#include "service/devicechannel.h"
#include "service/deviceoperations.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>

class RunJournal;
class ServiceHost;
class ServiceMetrics;
struct AppSettings;

// The one way to the device: every command, operator operation and receipt read goes
// through a session, whoever sends it (the output thread's runs and its request mailbox,
// the window's Reports tab and status dialog, HTTP through the run queue, tillorctl). It
// keeps what sending learns: the last answer and status, the receipt-open flags, what a
// run's receipts went through, and the exchange counts.
//
// A session is used by one thread at a time: the output thread's belongs to the worker
// while it runs and to the host while the worker is paused and idle.
class DeviceSession : public DeviceChannel
{
public:
    // The service's session: the host's link (whichever it holds at the time), its tray
    // and its log. `settings` (paper handling, the drawer) is read as each exchange needs
    // it: the output thread gives its run's copy, so a run keeps the values it began with.
    DeviceSession(ServiceHost& host, const AppSettings& settings);
    // A session over a link of the caller's own; its messages go to `messages` (none when
    // null).
    DeviceSession(DeviceLink& link, MessageSink* messages, const AppSettings& settings);

    // ---- Set-up, before the first exchange ----
    // Once the flag is up every sendCommand returns 201 and a paper wait ends.
    void setStopFlag(const std::atomic<bool>* flag) { m_stop = flag; }
    // Called before each exchange, as a sign that the caller goes on (a watchdog's ping).
    void setAliveHook(std::function<void()> hook) { m_alive = std::move(hook); }
    // Who answers the question about a receipt left open (Cancel when nobody does).
    void
    setOperatorQuestion(std::function<OperatorQuestion::Choice(OperatorQuestion::Question)> ask)
    {
        m_ask = std::move(ask);
    }
    // Told when a paper wait begins (true) and when it ends, whatever its outcome (false).
    void setPaperWaitHook(std::function<void(bool)> hook) { m_paperWait = std::move(hook); }
    // Told when the answers begin to show a fiscal receipt open (true) or no longer do.
    void setReceiptSeenHook(std::function<void(bool)> hook) { m_receiptSeen = std::move(hook); }
    // Where the run journal that follows the receipts is found (null, or not active:
    // nothing is noted).
    void setJournal(std::function<RunJournal*()> journal) { m_journal = std::move(journal); }
    // Whether more work waits once a receipt is closed. Then the read of the last receipt
    // number that comes before the next opening is sent at once, and the device answers
    // it while the closed receipt is noted and answered.
    void setWorkWaiting(std::function<bool()> waiting) { m_workWaiting = std::move(waiting); }
    // The figures the exchanges update (none by default); may be set while another thread
    // sends.
    void setMetrics(ServiceMetrics* metrics) { m_metrics.store(metrics); }
    ServiceMetrics* metrics() const { return m_metrics.load(); }

    // ---- DeviceChannel ----
    // With a journal active, an opening notes the device's last receipt number first, and
    // voids and closings are noted around their exchange.
    Result::Code sendCommand(int command, const QByteArray& data) override;
    QByteArray lastAnswer() const override { return m_lastAnswer; }
    QByteArray lastStatus() const override { return m_lastStatus; }
    DeviceLink& link() override;
    bool stopRequested() const override { return m_stop && m_stop->load(); }
    bool fiscalReceiptOpen() const override { return m_fiscalReceiptOpen; }
    void setFiscalReceiptOpen(bool open) override { m_fiscalReceiptOpen = open; }
    bool nonFiscalReceiptOpen() const override { return m_nonFiscalReceiptOpen; }
    void setNonFiscalReceiptOpen(bool open) override { m_nonFiscalReceiptOpen = open; }
    bool receiptOpenedByRun() const override { return m_receiptOpenedByRun; }
    Result::Code closeFiscalReceipt() override;
    Result::Code closeNonFiscalReceipt() override;
    OperatorQuestion::Choice stopAndWait(OperatorQuestion::Question question) override;

    // An operator's operation (DeviceOperations), sent like any command.
    Result::Code send(const DeviceOperations::Request& request)
    {
        return sendCommand(request.command, request.data);
    }
    // One exchange that only asks: no paper wait, no stop check, not counted. The last
    // answer and status are replaced unless the device did not answer (200).
    Result::Code read(int command, const QByteArray& data);
    // The device's last receipt number (0 when it has none, -1 when its firmware does not
    // tell it) and the status of that read (a read of 119).
    Result::Code readLastReceiptNumber(qint64* number, QByteArray* status);

    // ---- What a run learns by sending ----
    // A run begins: no receipt is known open, and nothing of the last run counts.
    void beginRun();
    // The status of an earlier exchange must not stand for what comes next.
    void clearLast();
    // Puts back a status that stands for the run after a read that replaced it.
    void setLastStatus(const QByteArray& status) { m_lastStatus = status; }
    // The device went away during the run (an exchange ended with 215).
    bool deviceLost() const { return m_deviceLost; }
    // An opening of the run went out (or may have) and no closing or void of it has been
    // answered since.
    bool receiptUnsettled() const { return m_receiptUnsettled; }
    // A paper wait of the run ended without paper.
    bool paperGaveUp() const { return m_paperGaveUp; }
    // The device went away inside a receipt that the journal follows.
    bool receiptLeftForRecovery() const;
    // Exchanges started by sendCommand (those a stop did not refuse).
    quint64 exchanges() const { return m_exchanges; }

    // A problem for the operator: the tray, and the log unless the tray is logged anyway.
    void reportProblem(const QString& text);
    void showTrayMessage(const QString& text, TrayIcon icon, int seconds);

private:
    Result::Code exchange(int command, const QByteArray& data);
    void readNumberAhead();
    Result::Code noteReceiptOpening(RunJournal& journal);
    void countExchange(int command, const QByteArray& data, Result::Code result, qint64 ns);
    RunJournal* activeJournal() const;

    ServiceHost* m_host = nullptr;
    DeviceLink* m_ownLink = nullptr;
    MessageSink* m_messages = nullptr;
    const AppSettings& m_settings;

    const std::atomic<bool>* m_stop = nullptr;
    std::function<void()> m_alive;
    std::function<OperatorQuestion::Choice(OperatorQuestion::Question)> m_ask;
    std::function<void(bool)> m_paperWait;
    std::function<void(bool)> m_receiptSeen;
    std::function<RunJournal*()> m_journal;
    std::function<bool()> m_workWaiting;
    std::atomic<ServiceMetrics*> m_metrics{nullptr};

    QByteArray m_lastAnswer;
    QByteArray m_lastStatus;
    bool m_fiscalReceiptOpen = false;
    bool m_nonFiscalReceiptOpen = false;
    bool m_receiptOpenedByRun = false;
    bool m_deviceLost = false;
    bool m_receiptUnsettled = false;
    bool m_paperGaveUp = false;
    // The log has said that the device tells no last receipt number (once per session).
    bool m_receiptNumberUnknownSaid = false;
    quint64 m_exchanges = 0;
    std::atomic<int> m_receiptSeenBit{-1}; // the open-receipt bit of the last status; -1 none
};
