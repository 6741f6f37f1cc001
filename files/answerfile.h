#pragma once

#include "commandfile/commandrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

struct AppSettings;

// What an answer file needs of the run around it: the texts its diagnostics append and
// where a warning for the operator goes.
class AnswerFileSink
{
public:
    virtual ~AnswerFileSink() = default;
    // The text of a result code, without the status diagnostics.
    virtual QString resultText(int result) const = 0;
    // Why the port could not be opened; empty when it could.
    virtual QString openError() const = 0;
    // A warning shown to the operator (the tray's balloon) for `seconds`.
    virtual void warnOperator(const QString& text, int seconds) = 0;
};

// The answer file of one command-file run: where it is written and how it is named,
// the Temp twin, and the layout of one answer line. Every line is written with its own
// open and close so that a host can read a partial answer of a long file. It exchanges
// nothing with the device: the run hands in the status bytes of each line and the
// device's text for their error code.
class AnswerFile
{
public:
    // `sink` gives the texts of the diagnostics and takes the operator's warnings;
    // `serialNumber` is read for every line (it changes when the device is identified);
    // `settings` the answer file options.
    AnswerFile(AnswerFileSink& sink, const QByteArray& serialNumber, const AppSettings& settings);

    // Receives the text meant for the window's result label when the answer file or its
    // folder cannot be created (the operator's warning goes to the sink).
    void setLabelReporter(std::function<void(const QString&)> reporter);

    // Computes the final path for `commandFile` (absolute) and creates the working file
    // empty. Starts a new run: the rolling digit goes back to 0.
    void prepareAnswerFile(const QString& commandFile);
    // The same with a final path given (an interrupted run's answer is rewritten in place).
    void prepareAnswerFileAt(const QString& finalPath);
    // `status` is the status bytes of the record's exchange, `deviceErrorText` what
    // readDeviceErrorText gave for their error code (see deviceErrorCode). False when
    // the line did not reach the file whole; writeError() then says why.
    bool writeAnswerLine(const CommandRecord& record, const QByteArray& status,
                         const QByteArray& deviceErrorText);
    // Appends a line as it stands (one recorded earlier); false as above.
    bool writeRawLine(const QByteArray& line);
    // The line the last writeAnswerLine made, written or not.
    QByteArray lastLine() const { return m_lastLine; }
    QString writeError() const { return m_writeError; }
    void setLineDigit(quint8 digit) { m_lineDigit = digit % 10; }
    // With AnswTempFile: replaces the final file by the finished Temp twin.
    void publishAnswerFile();

    QString fileName() const { return m_finalPath; }
    // Where the lines of the run go: the final path or its Temp twin, fixed when the
    // file is prepared.
    QString workingPath() const { return m_workingPath; }
    quint8 lineDigit() const { return m_lineDigit; }

    // The answer line for `record`, advancing the rolling digit on success.
    QByteArray answerLine(const CommandRecord& record, const QByteArray& status,
                          const QByteArray& deviceErrorText);
    // The device error code whose text the diagnostics of `record`'s line append, 0 when
    // they take none (another answer type, no diagnostics for the line, no error code).
    int deviceErrorCode(const CommandRecord& record, const QByteArray& status) const;

    // The two-character status field of an answer line for `result` under the answer
    // type `answerType` (0 Classical, 1 Error Code, 2 Status Bytes).
    static QByteArray statusCode(int result, int answerType);
    // The final answer path for a command file (absolute path) at time `now`.
    static QString answerPath(const QString& commandFile, const AppSettings& settings,
                              const QDateTime& now);
    // A name stamped with the second (AnswFileOpts 1, and 2 outside folder mode) is made
    // unique: an answer already there (or its Temp twin) gets "_1", "_2", ... added to the
    // new name before its extension, so that two answers of one second never overwrite
    // each other. Other names are meant to be replaced and come back unchanged.
    static QString uniqueAnswerPath(const QString& finalPath, const AppSettings& settings);
    // The final path with "/Temp" before its last '/'; unchanged without a '/'.
    static QString tempTwin(const QString& finalPath);
    // The second-to-last '.'-separated section; empty without a '.'.
    static QString stem(const QString& text);
    // A file name without its last extension: the whole name when it has no '.'.
    static QString baseName(const QString& name);

private:
    // `said`: the line so far.
    QByteArray diagnostics(int result, const QByteArray& status, const QByteArray& deviceErrorText,
                           const QByteArray& said);
    void reportCreationError(const QString& trayText, const QString& labelText);

    AnswerFileSink& m_sink;
    const QByteArray& m_serialNumber;
    const AppSettings& m_settings;
    std::function<void(const QString&)> m_labelReporter;
    QString m_finalPath;
    QString m_workingPath;
    bool m_temp = false;
    quint8 m_lineDigit = 0;
    QByteArray m_lastLine;
    QString m_writeError;
};
