#pragma once

#include <QSize>

class QWidget;

// A language whose texts need more room than the design gives makes the window larger
// instead of cutting them.
namespace WindowFit {

// A choice is read whole in every language: a box under `root` is never narrower than
// its longest item; the number boxes need no more than their digits.
void fitCombosToTexts(QWidget& root);

// The least size of `window` that shows its texts whole, and never below
// `designMinimum`. The widest check boxes and radio buttons under `buttons` take two
// lines while the design width is too small for them.
QSize leastSize(QWidget& window, QWidget& buttons, QSize designMinimum);

} // namespace WindowFit
