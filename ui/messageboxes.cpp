#include "ui/messageboxes.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace MessageBoxes {
namespace {

struct ButtonText
{
    QMessageBox::StandardButton button;
    const char* text;
};

// The buttons the program's boxes use.
constexpr ButtonText buttonTexts[] = {
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("MainWindow", "OK")},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("MainWindow", "Cancel")},
};

} // namespace

void translateButtons(QMessageBox& box)
{
    for (const ButtonText& entry : buttonTexts) {
        if (QAbstractButton* button = box.button(entry.button))
            button->setText(QCoreApplication::translate("MainWindow", entry.text));
    }
}

QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                 const QString& text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    translateButtons(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void about(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    const QIcon icon = box.windowIcon();
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    translateButtons(box);
    box.exec();
}

} // namespace MessageBoxes
