#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <memory>

class WSerial;

namespace Ui {
class DevStatusDialog;
}

// Shows the six status bytes of a failed exchange bit by bit, and the device's error
// code (status byte 3) with its meaning: the device's own text when it can give one,
// else the built-in message for the code.
class DevStatusDialog : public QDialog
{
    Q_OBJECT
public:
    // `parent` is the main window: its DPI scaler sizes the dialog, and its tray shows
    // the messages of the link that asks the device.
    explicit DevStatusDialog(const QByteArray& statusBytes, QWidget* parent = nullptr);
    ~DevStatusDialog() override;

    // Asks the device for its text of a non-zero error code, on a link of the dialog's
    // own that is closed again before the text is shown. Done once, the first time the
    // dialog is shown; later calls do nothing.
    void explainErrorCode();

    // Two line breaks and the built-in message for a device error code; empty for 0.
    static QString errorCodeMessage(int code);

    QByteArray statusBytes() const { return m_statusBytes; }
    // The text of the error-code box, as it was put there.
    QString errorCodeText() const { return m_errorText; }
    int synTotal() const { return m_synTotal; }

public Q_SLOTS:
    // The running SYN count of the question, as the link reports it.
    void synCount(int count);
    void on_btnCancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    int errorCode() const;
    bool statusBit(int byte, int bit) const;
    QString askDevice(int code);
    void setErrorText(const QString& text);

    std::unique_ptr<Ui::DevStatusDialog> ui;
    QByteArray m_statusBytes;
    QWidget* m_mainWindow = nullptr;
    int m_synTotal = 0;
    QString m_errorText;
    bool m_explained = false;
    WSerial* m_asking = nullptr; // the link while the device is asked
};
