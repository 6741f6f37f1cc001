#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class PassDialog;
}

// Asks for a password that goes to the device inside a command; the device, not the
// dialog, decides whether it is right.
class PassDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PassDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PassDialog() override;

    // The text typed when OK was pressed; empty when the dialog was closed otherwise.
    QString password() const { return m_password; }
    // The line above the field: which operation the password is for.
    void setPrompt(const QString& text);
    QString prompt() const;

private Q_SLOTS:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<Ui::PassDialog> ui;
    QString m_password;
};
