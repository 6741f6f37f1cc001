#pragma once

#include "commandfile/commandrecord.h"

#include <QByteArray>

class CommandFileParser;
struct OperatorOverride;
struct ParserOptions;
struct ReceiptOpening;

// What a command handler may reach of the parser's state while it turns one line into a
// record: the work record, the DATA part it takes its fields from, the key as written,
// the device parameters, the options, and the values kept for the executor. The parser
// makes one for each line; it refers to the parser's own state and changes it in place.
class HandlerContext
{
public:
    // `parser` gives the device parameters.
    HandlerContext(const CommandFileParser& parser, CommandRecord& work, QByteArray& dataPart,
                   const QByteArray& key, const ParserOptions& options,
                   OperatorOverride& override, ReceiptOpening& opening, QByteArray& customerLines);

    CommandRecord& work() { return m_work; }
    // Starts the record: data emptied, command, deviceCommand, result 0.
    void begin(int command, int deviceCommand);
    // Fails the record with `result`; its data is emptied.
    void fail(Result::Code result);

    // The next ';'-closed field of the DATA part; false when there is none.
    bool nextField(QByteArray& field);
    // The next `n` fields into fields[0..n-1]; false as soon as one is missing.
    bool nextFields(QByteArray* fields, int n);
    // What is left of the DATA part (all of it before the first field is taken).
    const QByteArray& remainingData() const { return m_dataPart; }
    // The CMD field of the line as written.
    const QByteArray& key() const { return m_key; }

    // Parameter of the device's list at a position counted from 0; 0 beyond its end.
    quint32 deviceParameter(int position) const;
    const ParserOptions& options() const { return m_options; }
    OperatorOverride& operatorOverride() { return m_override; }
    const OperatorOverride& operatorOverride() const { return m_override; }
    ReceiptOpening& receiptOpening() { return m_opening; }
    const ReceiptOpening& receiptOpening() const { return m_opening; }
    QByteArray& customerLines() { return m_customerLines; }

private:
    CommandRecord& m_work;
    QByteArray& m_dataPart;
    const QByteArray& m_key;
    const CommandFileParser& m_parser;
    const ParserOptions& m_options;
    OperatorOverride& m_override;
    ReceiptOpening& m_opening;
    QByteArray& m_customerLines;
};
