#include "ui/passdialog.h"

#include "ui/mainwindow.h"
#include "ui_passdialog.h"

namespace {

constexpr int DesignWidth = 300;
constexpr int DesignHeight = 130;

} // namespace

PassDialog::PassDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(std::make_unique<Ui::PassDialog>())
{
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    int width = DesignWidth;
    int height = DesignHeight;
    if (auto* window = qobject_cast<MainWindow*>(parent)) {
        width = window->scaleX(width);
        height = window->scaleY(height);
    }
    setMinimumHeight(height);
    setMaximumHeight(height);
    resize(width, height);
}

PassDialog::~PassDialog() = default;

void PassDialog::on_btnOK_clicked()
{
    m_password = ui->editPass->text();
    accept();
}
