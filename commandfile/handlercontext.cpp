#include "commandfile/handlercontext.h"

#include "commandfile/commandfileparser.h"
#include "protocol/resultcode.h"

HandlerContext::HandlerContext(const CommandFileParser& parser, CommandRecord& work,
                               QByteArray& dataPart, const QByteArray& key,
                               const ParserOptions& options, OperatorOverride& override,
                               ReceiptOpening& opening, QByteArray& customerLines)
    : m_work(work), m_dataPart(dataPart), m_key(key), m_parser(parser), m_options(options),
      m_override(override), m_opening(opening), m_customerLines(customerLines)
{
}

void HandlerContext::begin(int command, int deviceCommand)
{
    m_work.data.clear();
    m_work.command = quint8(command);
    m_work.deviceCommand = deviceCommand;
    m_work.result = Result::Ok;
}

void HandlerContext::fail(Result::Code result)
{
    m_work.result = result;
    m_work.data.clear();
}

bool HandlerContext::nextField(QByteArray& field)
{
    return CommandFileParser::takeField(m_dataPart, field, ';');
}

bool HandlerContext::nextFields(QByteArray* fields, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!nextField(fields[i]))
            return false;
    }
    return true;
}

quint32 HandlerContext::deviceParameter(int position) const
{
    return m_parser.deviceParameter(position);
}
