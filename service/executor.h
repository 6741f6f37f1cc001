#pragma once

#include "commandfile/commandfileparser.h"
#include "commandfile/commandrecord.h"
#include "service/receiptsum.h"
#include "service/runchannel.h"
#include "settings/appsettings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// What the parser takes of a run's settings.
ParserOptions parserOptions(const AppSettings& settings);

// Carries out the records of one command file in file order: opens a fiscal receipt
// before the first sale, joins comment records to their sale, runs the multi-step
// procedures and listings, checks the host's receipt number, and closes the receipt
// after the file's last total. Every exchange goes through the run channel.
//
// One executor serves one run at a time on the output thread. The run's inputs are
// given to executeRecords; the operations below it work on that run and are public so
// that each can be driven on its own.
class Executor
{
public:
    explicit Executor(RunChannel& channel, const AppSettings& settings);

    // The operator a command file named, in place of the settings' one for the openings
    // (set from the parser by executeRecords(parser)).
    void setOperatorOverride(const OperatorOverride& override) { m_override = override; }

    // The whole record loop over the parser's records, with its operator override.
    // `runResult` is the file-level result: the loop runs only while it is 0, and
    // procedures c, r and 177 raise it on failure.
    void executeRecords(CommandFileParser& parser, Result::Code& runResult);
    // The same over explicit inputs: the first `count` entries of `records`, the values
    // the handlers kept (consumed by the first T record) and the device parameter list.
    void executeRecords(QList<CommandRecord>& records, int count, ReceiptOpening& opening,
                        QByteArray& customerLines, const QList<quint32>& deviceParameters,
                        Result::Code& runResult);

    // ---- Steps of the loop (valid while a run is under way) ----
    // Opens a fiscal receipt when the record at `index` needs one; 0 otherwise.
    Result::Code prepareReceipt(int index);
    // Opening data from the operator, the sale number and the kept opening data; sends
    // 48 or 55 until the receipt recovery is done.
    Result::Code openFiscalReceipt(bool withR, bool withC);
    // Sends 38 with empty data until the receipt recovery is done.
    Result::Code openNonFiscalReceipt();
    // After the record at `index`: when it is the file's last total (or index is -1)
    // and the run has not failed, closes the open receipts. Their results are not
    // reported; returns that of the last closing (0 when nothing was closed).
    Result::Code afterRecord(int index);

    // Procedure 177's reads: a receipt record by number (119) and a receipt's amount
    // (116). Empty data reads the last receipt.
    Result::Code readReceiptRecord(const QByteArray& data, qint64& number, QByteArray& unp);
    Result::Code readReceiptAmount(const QByteArray& data, double& amount);

    // The receipt's sum in cents as the device's answer to its last total reported it;
    // none when no total told it (a total that pays the rest reports only the change).
    std::optional<qint64> registeredTotal() const { return m_registeredTotal; }

private:
    bool executeRecord(int index);
    void closeAfterTotal(CommandRecord& record, int index);
    Result::Code carryOut(CommandRecord& record, int index);
    Result::Code sendLines(int deviceCommand, const QByteArray& data);
    Result::Code sendRepeated(int command, const QByteArray& data, int attempts);
    Result::Code procedureTotal(CommandRecord& record);
    Result::Code checkTotal(const QByteArray& data);
    Result::Code countInReceipt(const CommandRecord& record);
    QString doubledSaleText(const QByteArray& deviceSum) const;
    Result::Code procedureTextBlock(CommandRecord& record);
    Result::Code procedureKeyword(CommandRecord& record);
    Result::Code procedureListing(CommandRecord& record);
    Result::Code listCounted(CommandRecord& record, const QByteArray& prefix, bool inSequence);
    Result::Code listPassNumbered(CommandRecord& record, const QByteArray& prefix);
    Result::Code listEntries(CommandRecord& record);
    Result::Code listPositions(CommandRecord& record);
    Result::Code listSequence(CommandRecord& record);
    Result::Code checkReceiptNumber(CommandRecord& record);
    void joinComment(int index);
    void writeFailedToOpenBon(Result::Code result);
    void voidAfterFailure();
    quint32 deviceParameter(int position) const;

    RunChannel& m_channel;
    const AppSettings& m_settings;
    OperatorOverride m_override;

    // The run under way.
    QList<CommandRecord>* m_records = nullptr;
    int m_count = 0;
    ReceiptOpening* m_opening = nullptr;
    QByteArray* m_customerLines = nullptr;
    const QList<quint32>* m_parameters = nullptr;
    Result::Code* m_runResult = nullptr;
    int m_lastTotal = -1;
    // Why a failed run voids its receipt, for the answer line (empty: a record failed).
    QString m_voidReason;
    // The open fiscal receipt's sales as sent, checked against the device's total.
    ReceiptSum m_receiptSum;
    std::optional<qint64> m_registeredTotal;
};
