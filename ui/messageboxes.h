#pragma once

#include <QMessageBox>

// Message boxes whose buttons speak the installed language. Qt names its standard
// buttons from its own translations, which the program does not carry; these boxes take
// the program's texts for them (context "MainWindow").
namespace MessageBoxes {

void translateButtons(QMessageBox& box);
// A modal box; returns the button pressed.
QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                 const QString& text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// As QMessageBox::about: the window's icon beside the text, one OK button.
void about(QWidget* parent, const QString& title, const QString& text);

} // namespace MessageBoxes
