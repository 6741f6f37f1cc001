#include "ui/openfiscdialog.h"

#include "ui/dpiscaler.h"
#include "ui_openfiscdialog.h"

#include <QLayout>
#include <algorithm>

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
                 tr("The previous fiscal receipt is not closed.").toHtmlEscaped()));
    DpiScaler scaler;
    const int width = scaler.scaleX(470);
    // Never so low that the message or the buttons are cut, in any language and font.
    const int needed = layout()->totalHeightForWidth(width);
    const int least = std::max(scaler.scaleY(100), needed);
    setMinimumSize(width, least);
    setMaximumSize(width, std::max(scaler.scaleY(200), least));
    resize(width, std::max(scaler.scaleY(140), least));
}

OpenFiscDialog::~OpenFiscDialog() = default;

void OpenFiscDialog::on_btnFiscVoid_clicked()
{
    m_choice = OperatorQuestion::VoidReceipt;
    accept();
}

void OpenFiscDialog::on_btnCancel_clicked()
{
    m_choice = OperatorQuestion::Cancel;
    accept();
}
