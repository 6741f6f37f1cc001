#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdio>

struct DeviceConfig
{
    QByteArray serialNumber = "TL000001";
    QByteArray fmNumber = "50000001";
    QByteArray vatNumber = "123456789";
    // Values at positions 3, 15 and 20 of the parameter list (answer to 128).
    quint32 parameter3 = 0;
    quint32 parameter15 = 0;
    quint32 parameter20 = 0;
    // Password every operator must give to open a receipt; empty: any is taken.
    QByteArray password;
    // Entries of the article listing (107 "F0", then "N" until none is left).
    int articles = 3;
    // An older device knows no error texts: 174 is refused as an invalid command.
    bool errorTexts = true;
    // What an older firmware makes of the last-receipt read (119 with empty data).
    enum class ReceiptRecord { Numbered, Empty, Bare, Refused };
    ReceiptRecord receiptRecord = ReceiptRecord::Numbered;
    QString tapePath; // the receipt tape is also appended to this file
};

// What the device does with a command: its state (receipts, sales, journal, paper,
// cash) and its answer data and status bytes. Framing, the repeat of a retried frame,
// faults and timing belong to the Emulator around it.
class FiscalDevice
{
public:
    using Config = DeviceConfig;

    struct Reply
    {
        QByteArray data;
        QByteArray status;
    };

    enum class Paper { Loaded, RunningOut, Out };
    enum class ReceiptKind { None, Fiscal, NonFiscal };

    // A closed or voided fiscal receipt, as the device keeps it for 119 and 116.
    struct Receipt
    {
        int number = 0;
        QByteArray unp;
        qint64 amountCents = 0;
        QByteArray operatorName;
        int sales = 0;
    };

    explicit FiscalDevice(const Config& config = Config());
    ~FiscalDevice();

    Reply execute(quint8 command, const QByteArray& data);
    // False when a tape file was asked for and cannot be written.
    bool tapeReady() const { return m_config.tapePath.isEmpty() || m_tapeFile; }

    // Status bytes of an answer without error: bit 7 set, receipt and paper bits.
    QByteArray status() const;
    // True when `command` must wait for paper in the current paper state.
    bool holdsForPaper(quint8 command, const QByteArray& data) const;
    // The answer that tells the host that the paper ran out during `command`.
    Reply paperOutReply() const;

    void setPaper(Paper paper);
    Paper paper() const { return m_paper; }
    // Leaves a receipt open as an interrupted program would.
    void openReceipt(ReceiptKind kind);
    // Voids an open fiscal receipt as the operator does at the keyboard; false when none is open.
    bool voidAtKeyboard();
    ReceiptKind receiptKind() const { return m_receipt; }
    // Adds a finished receipt to the history (for the receipt-number check).
    void addReceipt(const QByteArray& unp, qint64 amountCents);
    // A device that was switched off keeps its fiscal state; only the printer restarts.
    void powerCycle();

    const QList<QByteArray>& tape() const { return m_tape; }
    const QList<Receipt>& receipts() const { return m_receipts; }
    const QList<QByteArray>& journal() const { return m_journal; }
    int salesInReceipt() const { return m_sales; }
    int totalSales() const { return m_totalSales; }
    int drawerOpenings() const { return m_drawerOpenings; }
    // One line "key=value ..." of the state, for the control channel.
    QByteArray describe() const;

    static bool isKnownCommand(quint8 command);
    static QByteArray amountText(qint64 cents);
    static bool parseAmount(const QByteArray& text, qint64* cents);
    static bool parseDecimal(const QByteArray& text, int decimals, qint64* value);
    // numerator / denominator rounded half away from zero.
    static qint64 roundedQuotient(qint64 numerator, qint64 denominator);
    // The device's clock: the host's time moved by what 61 set.
    QDateTime clock() const;

private:
    Reply ok(const QByteArray& data = QByteArray()) const { return Reply{data, status()}; }
    Reply refuse(quint8 s0Bits, quint8 s1Bits, quint8 errorCode);
    Reply forbidden(quint8 errorCode) { return refuse(0, S1Forbidden, errorCode); }
    Reply syntaxError() { return refuse(S0Syntax, 0, ErrSyntax); }

    Reply openFiscal(const QByteArray& data);
    Reply sale(quint8 command, const QByteArray& data);
    Reply subtotal();
    Reply total(const QByteArray& data);
    Reply closeFiscal();
    Reply voidReceipt();
    Reply openNonFiscal(const QByteArray& data);
    Reply cash(const QByteArray& data);
    // devicereports.cpp: the daily, operators' and fiscal-memory reports, the clock
    Reply report(quint8 command, const QByteArray& data);
    Reply dailyReport(const QByteArray& data);
    Reply fmReportByDate(quint8 command, const QByteArray& data);
    Reply fmReportByNumber(quint8 command, const QByteArray& data);
    Reply operatorsReport(const QByteArray& data);
    Reply setClock(const QByteArray& data);
    void printTotals();
    Reply errorText(const QByteArray& data) const;
    // devicerecords.cpp: listings, receipt records and the journal
    Reply listing(quint8 command, const QByteArray& data);
    Reply receiptRecord(const QByteArray& data) const;
    Reply receiptAmount(const QByteArray& data) const;
    Reply journalPiece(const QByteArray& data);
    Reply eraseJournal(const QByteArray& data);
    // The last receipt for empty data, else the one numbered data + offset.
    const Receipt* findReceipt(const QByteArray& data, int offset = 0) const;

    void print(const QByteArray& line, bool toJournal = true);
    void finishReceipt(bool voided);

public:
    static constexpr quint8 S0Syntax = 0x01;
    static constexpr quint8 S0Invalid = 0x02;
    static constexpr quint8 S0Error = 0x20;
    static constexpr quint8 S1Forbidden = 0x02;
    static constexpr quint8 S1WrongPassword = 0x40;
    static constexpr quint8 S2PaperOut = 0x01;
    static constexpr quint8 S2PaperLow = 0x02;
    static constexpr quint8 S2Fiscal = 0x08;
    static constexpr quint8 S2NonFiscal = 0x20;
    // Error codes of status byte 3 (texts answered by 174).
    static constexpr quint8 ErrSyntax = 0x01;
    static constexpr quint8 ErrNoReceipt = 0x10;
    static constexpr quint8 ErrReceiptOpen = 0x11;
    static constexpr quint8 ErrNotPaid = 0x12;
    static constexpr quint8 ErrNoRecord = 0x20;
    static constexpr quint8 ErrBadRange = 0x21;
    static constexpr quint8 ErrBadClock = 0x22;
    static constexpr quint8 ErrPaperOut = 0x30;
    static constexpr quint8 ErrWrongPassword = 0x42;

private:
    Config m_config;
    std::FILE* m_tapeFile = nullptr;
    Paper m_paper = Paper::Loaded;
    ReceiptKind m_receipt = ReceiptKind::None;
    QByteArray m_operator;
    QByteArray m_unp;
    int m_sales = 0;
    qint64 m_sumCents = 0;
    qint64 m_paidCents = 0;
    int m_totalSales = 0;
    int m_nextReceipt = 1;
    int m_drawerOpenings = 0;
    qint64 m_cashCents = 0;
    qint64 m_cashInCents = 0;
    qint64 m_cashOutCents = 0;
    QList<Receipt> m_receipts;
    QList<QByteArray> m_journal;
    int m_journalRead = 0;
    int m_articleRead = 0;
    QList<QByteArray> m_tape;
    qint64 m_clockOffsetMs = 0;
    int m_zReports = 0;
};
