#pragma once

// Numbers of the device commands that the program sends itself (the command-file
// handlers carry the numbers of their own lines in their tables).
namespace DeviceCommand {
// Receipts.
constexpr int OpenNonFiscalReceipt = 38;  // 0x26
constexpr int CloseNonFiscalReceipt = 39; // 0x27
constexpr int NonFiscalText = 42;         // 0x2A
constexpr int OpenFiscalReceipt = 48;     // 0x30
constexpr int OpenFiscalReceipt55 = 55;   // 0x37, the opening of an online device's sale
constexpr int FiscalText = 54;            // 0x36
constexpr int CloseFiscalReceipt = 56;    // 0x38
constexpr int CustomerLines = 57;         // 0x39
constexpr int VoidFiscalReceipt = 130;    // 0x82
constexpr int OpenDrawer = 106;           // 0x6A

// Sales and totals, as the receipt sum reads them.
constexpr int SaleItem = 49;     // 0x31 text TAB tax price '*' quantity
constexpr int Subtotal = 51;     // 0x33
constexpr int SaleItemText = 52; // 0x34 text TAB tax price ['*' quantity]
constexpr int Total = 53;        // 0x35
constexpr int SaleByCode = 58;   // 0x3A code '*' quantity ['@' price]
constexpr int SaleByPlu = 138;   // 0x8A code '@' price ['*' quantity]

// Identification and device state.
constexpr int Identity = 90;          // 0x5A
constexpr int VatNumber = 99;         // 0x63
constexpr int DeviceParameters = 128; // 0x80
constexpr int ErrorText = 174;        // 0xAE the device's text of an error code
constexpr int ReceiptAmount = 116;    // 0x74
constexpr int ReceiptRecord = 119;    // 0x77
constexpr int Operators = 131;        // 0x83
constexpr int SequenceRead = 207;     // 0xCF

// Electronic journal.
constexpr int ReadJournal = 177;  // 0xB1
constexpr int EraseJournal = 178; // 0xB2

// The operator's reports, clock and cash.
constexpr int SetClock = 61;              // 0x3D
constexpr int Report = 69;                // 0x45 Z, X and periodical, by data
constexpr int CashInOut = 70;             // 0x46
constexpr int FmReportByNumberFull = 73;  // 0x49
constexpr int FmReportByDateShort = 79;   // 0x4F
constexpr int FmReportByDateFull = 94;    // 0x5E
constexpr int FmReportByNumberShort = 95; // 0x5F
constexpr int OperatorsReport = 104;      // 0x68
constexpr int PluReport = 111;            // 0x6F
} // namespace DeviceCommand
