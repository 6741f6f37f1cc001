#pragma once

#include "device/devicelink.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// A device link without a line: each command gets the result, answer data and status
// bytes the test set for it, and a command without a reply meets a silent device (200
// with nothing). For tests about the service rather than the line.
class ScriptedLink : public DeviceLink
{
public:
    void reply(int command, quint16 result, const QByteArray& answer = QByteArray(),
               const QByteArray& status = QByteArray());
    // Opening fails with this as the open error when it is not empty.
    QString openFailure;

    bool open(const QString& port, int baud) override;
    void close(bool portRemoved = false) override;
    bool isOpen() const override { return m_open; }

    Result::Code execute(int command, const QByteArray& data = QByteArray()) override;
    // The last command's reply, as if the device had finished it now.
    Result::Code waitAnswer(bool expectPassed, bool checkPaper, quint16* synCounter) override;
    QByteArray answerData() const override { return m_answerData; }
    QByteArray statusBytes() const override { return m_statusBytes; }
    int lastCommand() const override { return m_lastCommand; }
    int exchangeSynCount() const override { return 0; }

    QString devicePath() const override { return m_devicePath; }
    QString openError() const override { return m_openError; }
    bool hasBeenOpened() const override { return !m_devicePath.isEmpty(); }
    // There is no line whose exchange could be ended.
    int signalDeviceRemoval(const QStringList&) const override { return 0; }

    // Processes events but does not wait; the time asked for adds up in sleptMs.
    void sleepWithEvents(int milliseconds) override;
    void cancel() override {}

    int sleptMs = 0;

private:
    struct Reply
    {
        quint16 result;
        QByteArray answer;
        QByteArray status;
    };
    Result::Code answer(int command);

    QMap<int, Reply> m_replies;
    QByteArray m_answerData;
    QByteArray m_statusBytes;
    QString m_devicePath;
    QString m_openError;
    int m_lastCommand = 0;
    bool m_open = false;
};
