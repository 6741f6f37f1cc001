#include "ui/openfiscdialog.h"

#include "ui/dpiscaler.h"
#include "ui_openfiscdialog.h"

OpenFiscDialog::OpenFiscDialog(QWidget* parent)
    : QDialog(parent, Qt::WindowStaysOnTopHint), ui(std::make_unique<Ui::OpenFiscDialog>())
{
    ui->setupUi(this);
    setModal(true);
    ui->labelMessage->setText(
        QStringLiteral("<html><body style=\"font-family:'Verdana';\">"
                       "<p><span style=\"font-size:10pt; font-weight:600;\">%1</span></p>"
                       "<p><span style=\"font-size:12pt;\">%2</span></p></body></html>")
            .arg(tr("ERROR").toHtmlEscaped(),
                 tr("Previous Fiscal Bon is not closed.").toHtmlEscaped()));
    DpiScaler scaler;
    const int width = scaler.scaleX(470);
    setMinimumSize(width, scaler.scaleY(100));
    setMaximumSize(width, scaler.scaleY(200));
    resize(width, scaler.scaleY(140));
}

OpenFiscDialog::~OpenFiscDialog() = default;

void OpenFiscDialog::on_btnFiscVoid_clicked()
{
    m_choice = VoidReceipt;
    accept();
}

void OpenFiscDialog::on_btnCancel_clicked()
{
    m_choice = Cancel;
    accept();
}
