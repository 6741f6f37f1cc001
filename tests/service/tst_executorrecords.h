#pragma once

#include "commandfile/commandrecord.h"
#include "service/executor.h"

#include <QByteArray>
#include <QList>

// Records as the parser leaves them, and one executor run over them.
namespace {

CommandRecord record(int command, int deviceCommand, const QByteArray& data = QByteArray(),
                     quint8 special = 0, int result = 0)
{
    CommandRecord r;
    r.command = quint8(command);
    r.deviceCommand = deviceCommand;
    r.data = data;
    r.special = special;
    r.result = Result::Code(result);
    r.line = QByteArray::number(command) + ",1,______,_,__;" + data + ";\n";
    return r;
}

CommandRecord sale(const QByteArray& text = "Milk")
{
    return record('S', 52,
                  text + "\t\xC0"
                         "1.20*2");
}

CommandRecord total()
{
    return record('T', 53, "\tP");
}

// The inputs of one run and what it leaves.
struct Run
{
    QList<CommandRecord> records;
    ReceiptOpening opening;
    QByteArray customerLines;
    QList<quint32> parameters;
    OperatorOverride operatorOverride;
    Result::Code runResult = Result::Ok;

    void execute(RunChannel& channel)
    {
        Executor executor(channel, AppSettings::instance());
        executor.setOperatorOverride(operatorOverride);
        executor.executeRecords(records, int(records.size()), opening, customerLines, parameters,
                                runResult);
    }
};

} // namespace
