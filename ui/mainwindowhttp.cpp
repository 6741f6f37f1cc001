// The HTTP interface's line of the Settings tab.
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QLabel>

void MainWindow::showHttpInterface(const QString& address, const QString& error)
{
    if (!m_httpLabel) {
        m_httpLabel = new QLabel(ui->columnLeft);
        m_httpLabel->setObjectName(QStringLiteral("labelHttp"));
        m_httpLabel->setWordWrap(true);
        m_httpLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ui->layoutLeft->addWidget(m_httpLabel);
    }
    if (!error.isEmpty())
        m_httpLabel->setText(tr("HTTP interface: off (%1)").arg(error));
    else if (address.isEmpty())
        m_httpLabel->setText(tr("HTTP interface: off (Http/Listen is empty)"));
    else
        m_httpLabel->setText(tr("HTTP interface: on at http://%1/v1").arg(address));
}
