#pragma once

#include "service/operatorquestion.h"

#include <QDialog>
#include <memory>

namespace Ui {
class OpenFiscDialog;
}

// Asks the operator what to do with a fiscal receipt left open on the device. The
// choice goes back to the output thread as the value of the window's
// receiptQuestionAnswered.
class OpenFiscDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OpenFiscDialog(QWidget* parent = nullptr);
    ~OpenFiscDialog() override;

    // The button pressed; Cancel when the dialog was closed without one (the waiting
    // side needs an answer either way).
    OperatorQuestion::Choice choice() const { return m_choice; }

private Q_SLOTS:
    void on_btnFiscVoid_clicked();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<Ui::OpenFiscDialog> ui;
    OperatorQuestion::Choice m_choice = OperatorQuestion::Cancel;
};
