#pragma once

#include <QString>

// Whether the service will be able to finish with a command file before it sends any of
// it: remove it (and copy it into the move folder) and write its answer. Each check
// returns an empty text when it will work, otherwise the reason, for the operator.
namespace DisposalCheck {

// `moveFolder` empty: the file is only deleted.
QString whyNotDisposable(const QString& commandFile, const QString& moveFolder);
// The answer file's working path: its folder exists (or can be made, one level) and
// takes a new file, or the file itself is writable.
QString whyNotWritable(const QString& answerPath);

} // namespace DisposalCheck
