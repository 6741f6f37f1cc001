#include "ui/windowfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace {

// Puts a line break at the blank nearest the middle of a one-line button text.
void breakIntoTwoLines(QAbstractButton* button)
{
    QString text = button->text();
    if (text.contains(u'\n'))
        return;
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u' ' && i > 0 && i + 1 < text.size() &&
            (best < 0 || qAbs(i - middle) < qAbs(best - middle)))
            best = i;
    }
    if (best < 0)
        return;
    text[best] = u'\n';
    button->setText(text);
}

} // namespace

namespace WindowFit {

void fitCombosToTexts(QWidget& root)
{
    // The box's own frame and arrow come on top of its longest item.
    for (QComboBox* combo : root.findChildren<QComboBox*>()) {
        if (combo->isEditable())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = QRect(0, 0, 1000, combo->sizeHint().height());
        const int chrome = 1000 - combo->style()
                                      ->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo)
                                      .width();
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        combo->setMinimumWidth(widest + chrome + 2);
    }
    // The number boxes need no more than their digits: their room goes to the labels.
    for (QSpinBox* box : root.findChildren<QSpinBox*>())
        box->setMaximumWidth(box->sizeHint().width());
}

QSize leastSize(QWidget& window, QWidget& buttonsRoot, QSize designMinimum)
{
    QLayout* top = window.layout();
    // What the layouts need once every widget has taken its new text: a widget's layout
    // tells its parent's on the next layout request.
    const auto needed = [top, &window]() {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget* widget : window.findChildren<QWidget*>())
            widget->updateGeometry();
        top->invalidate();
        top->activate();
        return top->totalMinimumSize();
    };
    // Check boxes and radio buttons cannot wrap: the widest take two lines, as long as the
    // design width is too small for the texts.
    if (needed().width() > designMinimum.width()) {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : buttonsRoot.findChildren<QAbstractButton*>()) {
            if ((qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) &&
                !button->isHidden())
                buttons << button;
        }
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
            return a->sizeHint().width() > b->sizeHint().width();
        });
        for (QAbstractButton* button : buttons) {
            if (needed().width() <= designMinimum.width())
                break;
            breakIntoTwoLines(button);
        }
    }
    const QSize least = needed().expandedTo(designMinimum);
    // Wrapped labels need their height at the width the window has, not at their least.
    const int height =
        top->hasHeightForWidth()
            ? std::max(designMinimum.height(), top->totalMinimumHeightForWidth(least.width()))
            : least.height();
    return QSize(least.width(), height);
}

} // namespace WindowFit
