#include "ui/passdialog.h"

#include "ui/mainwindow.h"
#include "ui_passdialog.h"

#include <algorithm>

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
    // Never lower than its contents need: the padlock would be cut.
    height = std::max(height, minimumSizeHint().height());
    setMinimumHeight(height);
    setMaximumHeight(height);
    resize(width, height);
}

void PassDialog::setPrompt(const QString& text)
{
    ui->label_2->setText(text);
    const int height = std::max(maximumHeight(), minimumSizeHint().height());
    setMinimumHeight(height);
    setMaximumHeight(height);
}

QString PassDialog::prompt() const
{
    return ui->label_2->text();
}

PassDialog::~PassDialog() = default;

void PassDialog::on_btnOK_clicked()
{
    m_password = ui->editPass->text();
    accept();
}

void PassDialog::on_btnCancel_clicked()
{
    reject();
}
