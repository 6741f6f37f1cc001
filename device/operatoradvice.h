#pragma once

#include <QByteArray>
#include <QString>

// What the operator should do about a failure, in one sentence: from the status bits the
// device set with its answer, else from the result code. Empty for success and for a
// failure without advice of its own.
QString operatorAdvice(quint16 code, const QByteArray& status = QByteArray());

// What the window's strip and the balloons show for a failure: the advice, and beside it
// the result text with the code and the status bytes, which support needs (and which
// "Parse Status" decodes). `details` replaces the result text where the caller has a
// better one.
QString failureText(quint16 code, const QByteArray& status = QByteArray(),
                    const QString& details = QString());
