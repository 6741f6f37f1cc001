#pragma once

#include "settings/appsettings.h"

#include <QByteArray>
#include <QWidget>
#include <functional>
#include <memory>

class OperationHost;

namespace Ui {
class ReportsTab;
}

// The Reports tab: the operator's own device operations. Every button runs one frame:
// claim the device, open and identify it, clear a receipt left open, hand one command
// to the worker's request mailbox, show the outcome and give the device back.
class ReportsTab : public QWidget
{
    Q_OBJECT
public:
    explicit ReportsTab(QWidget* parent = nullptr);
    ~ReportsTab() override;

    // The window that owns the device; set before any button is pressed.
    void setHost(OperationHost* host) { m_host = host; }

    // The report inputs at their defaults and the amount kind of `settings`.
    void showSettings(const AppSettings& settings);
    void collectSettings(AppSettings& settings) const;
    void retranslate();
    // While an operation runs, its inputs and the other buttons are locked.
    void lockForOperation(bool locked);
    // The identity the worker read from the device.
    void showIdentity(const QByteArray& serialNumber, const QByteArray& fmNumber,
                      const QByteArray& vatNumber);

public Q_SLOTS:
    void on_btnReadInfo_clicked();
    void on_btnSetDateTime_clicked();
    void on_btnRepZ_clicked();
    void on_btnRepX_clicked();
    void on_btnRepA_clicked();
    void on_btnRepO_clicked();
    void on_btnRepP_clicked();
    void on_btnFrDate_clicked();
    void on_btnFrNum_clicked();
    void on_btnEnteredOrDerived_clicked();

private:
    // When the operation's progress text appears.
    enum class ProgressAt { BeforeIdentification, AfterIdentification, AfterReceiptCheck };
    void setupInputs();
    // The whole frame around one operation: `send` runs once the device is identified
    // and (with `receiptCheck`) no receipt is left open.
    void runOperation(const QString& progress, ProgressAt when, bool receiptCheck,
                      const std::function<void()>& send);
    // True when no receipt stays open after the recovery (the operator may keep one).
    bool receiptCleared();
    int requestDeviceCommand(int command, const QByteArray& data);
    // A report-like command: the "Device does not respond." box on 200, then the result.
    void sendReport(int command, const QByteArray& data);
    void showOperationResult(int code);
    void showOperationProgress(const QString& text);
    // Inputs of the operation behind `button` that the device would refuse: the field is
    // marked, the strip says why, and nothing is sent (false).
    bool inputsValid(QObject* button);
    bool refuseInput(QWidget* field, const QString& sentence);
    static void markRefused(QWidget* field, bool refused);

    std::unique_ptr<Ui::ReportsTab> ui;
    OperationHost* m_host = nullptr;

    // What the device answered, as its bytes.
    QByteArray m_serialNumber;
    QByteArray m_fmNumber;
    QByteArray m_vatNumber;
    QByteArray m_regNumber;
    QByteArray m_amountText;
    QByteArray m_cashSum;
    QByteArray m_enteredSum;
    QByteArray m_derivedSum;
};
