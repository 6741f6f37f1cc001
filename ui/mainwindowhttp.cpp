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
    m_httpAddress = address;
    m_httpError = error;
    refreshHttpLine();
}

void MainWindow::refreshHttpLine()
{
    if (!m_httpLabel)
        return;
    if (!m_httpError.isEmpty())
        m_httpLabel->setText(tr("HTTP interface: off (%1)").arg(m_httpError));
    else if (m_httpAddress.isEmpty())
        m_httpLabel->setText(tr("HTTP interface: off (no address to listen on is set)"));
    else
        m_httpLabel->setText(tr("HTTP interface: on at http://%1/v1").arg(m_httpAddress));
}
