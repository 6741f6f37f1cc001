// Every text of the window and its dialogs (the items of its combo boxes too) fits its
// widget in every language, at the
// design size and at the smallest size the window allows, in the language's font size.
#include "ui/windowfixture.h"

#include "device/operatoradvice.h"
#include "protocol/statusbits.h"
#include "ui/devstatusdialog.h"
#include "ui/languages.h"
#include "ui/openfiscdialog.h"
#include "ui/passdialog.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A widget of the form, not a part of a composite widget (the line edit of a spin box,
// the scroll buttons of the tab bar).
bool formWidget(const QWidget* widget)
{
    if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QTabBar*>(p))
            return false;
    }
    return true;
}

// The room the text of a button needs and the room its style gives it: the contents
// rectangle beside the check mark, or inside the frame of a push button.
QString buttonMisfit(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(button)) {
        const QSize hint = button->sizeHint();
        return hint.width() <= button->width() && hint.height() <= button->height()
                   ? QString()
                   : QStringLiteral("needs %1, has %2")
                         .arg(sizeText(hint), sizeText(button->size()));
    }
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull())
        needed.rwidth() += button->iconSize().width() + 4;
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return QString();
    return QStringLiteral("text needs %1, has %2").arg(sizeText(needed), sizeText(room.size()));
}

QString labelMisfit(const QLabel* label)
{
    const QSize has = label->size();
    if (label->wordWrap()) {
        // No word wider than the label, and every line within its height.
        const int width = label->minimumSizeHint().width();
        const int height = label->heightForWidth(has.width());
        if (width <= has.width() && height <= has.height())
            return QString();
        return QStringLiteral("wrapped needs %1 wide and %2 high, has %3")
            .arg(width)
            .arg(height)
            .arg(sizeText(has));
    }
    const QSize hint = label->sizeHint();
    if (hint.width() <= has.width() && hint.height() <= has.height())
        return QString();
    return QStringLiteral("needs %1, has %2").arg(sizeText(hint), sizeText(has));
}

// A combo box shows its current text, and every item it offers, whole in its field.
QString comboMisfit(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const int room =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    QStringList texts{combo->currentText()};
    if (!combo->isEditable()) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    for (const QString& text : std::as_const(texts)) {
        const int needed = combo->fontMetrics().horizontalAdvance(text);
        if (needed > room)
            return QStringLiteral("\"%1\" needs %2, has %3").arg(text).arg(needed).arg(room);
    }
    return QString();
}

QString groupMisfit(const QGroupBox* box)
{
    // The title and the least the contents need.
    const QSize needed = box->minimumSizeHint();
    if (needed.width() <= box->width() && needed.height() <= box->height())
        return QString();
    return QStringLiteral("needs %1, has %2").arg(sizeText(needed), sizeText(box->size()));
}

// Every visible text widget under `root` that cuts its text or overlaps a sibling.
QStringList misfits(QWidget* root, const QString& where)
{
    QStringList found;
    QList<QWidget*> checked;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root->window()) || !formWidget(widget))
            continue;
        QString text;
        QString fault;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            if (!text.isEmpty())
                fault = labelMisfit(label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            if (!text.isEmpty())
                fault = buttonMisfit(button);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            text = box->title();
            fault = groupMisfit(box);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            text = combo->currentText();
            fault = comboMisfit(combo);
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        if (!fault.isEmpty())
            found << where + QStringLiteral(": ") + widget->objectName() + QStringLiteral(" \"") +
                         text.left(40) + QStringLiteral("\" ") + fault;
        for (const QWidget* other : std::as_const(checked)) {
            if (other->parentWidget() == widget->parentWidget() &&
                other->geometry().intersects(widget->geometry()))
                found << where + QStringLiteral(": ") + widget->objectName() +
                             QStringLiteral(" overlaps ") + other->objectName();
        }
        checked << widget;
    }
    return found;
}

// Lets every layout take the new texts, font and size: each one that settles may ask its
// parent's again.
void settle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// A dialog at its design size and, when it may be made smaller, at its least.
QStringList dialogMisfits(QDialog& dialog, const QString& where)
{
    dialog.show();
    settle();
    QStringList found = misfits(&dialog, where + QStringLiteral(", design size"));
    const QSize least = dialog.minimumSize();
    if (!least.isEmpty() && least != dialog.size()) {
        dialog.resize(least);
        settle();
        found << misfits(&dialog, where + QStringLiteral(", least size"));
    }
    dialog.hide();
    return found;
}

// The longest sentences the strip's result line may show for a failure, in the current
// language: every result code with the status that brings each advice.
QStringList longestFailureTexts(const QFontMetrics& metrics, int count)
{
    QList<QByteArray> statuses{QByteArray()};
    for (const StatusBit::Bit bit : {StatusBit::OutOfPaper, StatusBit::PrinterError,
                                     StatusBit::WrongPassword, StatusBit::FiscalReceiptOpen}) {
        QByteArray status(6, char(StatusBit::AlwaysSet));
        status[bit.byte] = char(quint8(status.at(bit.byte)) | bit.mask);
        statuses << status;
    }
    for (const int code : {StatusBit::IncorrectPasswordCode, StatusBit::SecondPasswordCode,
                           StatusBit::WrongDateTimeCode, StatusBit::OutOfRangeCode}) {
        QByteArray status(6, char(StatusBit::AlwaysSet));
        status[StatusBit::ErrorCodeByte] = char(StatusBit::AlwaysSet | code);
        statuses << status;
    }
    QStringList texts;
    for (quint16 code = 200; code <= 234; ++code) {
        for (const QByteArray& status : std::as_const(statuses))
            texts << failureText(code, status);
    }
    texts.removeDuplicates();
    std::sort(texts.begin(), texts.end(), [&metrics](const QString& a, const QString& b) {
        return metrics.horizontalAdvance(a) > metrics.horizontalAdvance(b);
    });
    return texts.mid(0, count);
}

} // namespace

class TestTextFit : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { reset(); }
    void cleanup() { tearDown(); }

    void everyLanguageFits()
    {
        build();
        // the window's design
        const QSize design(window->scaleX(870), window->scaleY(560));
        const QSize least(window->scaleX(870), window->scaleY(540));
        QVERIFY(!least.isEmpty());
        window->show();
        auto* language = w<QComboBox>("comboBox_Language");
        auto* tabs = w<QTabWidget>("tabMain");
        QStringList found;
        for (int index = 0; index < Languages::languageCount; ++index) {
            language->setCurrentIndex(index);
            emit language->activated(index);
            QCOMPARE(AppSettings::instance().LangIndex, index);
            QCOMPARE(QApplication::font().pointSize(), Languages::fontPointSize(index));
            const QString name = QLatin1String(Languages::sourceName(index));
            // The window grows for a language that needs more room than the design gives:
            // nothing is cut, but the design size is missed.
            settle();
            const QSize grown = window->minimumSize();
            if (grown.width() > least.width() || grown.height() > least.height())
                found << name + QStringLiteral(": the window needs at least %1, more than %2")
                                    .arg(sizeText(grown), sizeText(least));
            for (const QSize& size : {design, grown}) {
                window->resize(size);
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    tabs->setCurrentIndex(tab);
                    settle();
                    QCOMPARE(window->size(), size.expandedTo(grown));
                    found << misfits(
                        window.get(),
                        QStringLiteral("%1, %2, tab %3").arg(name, sizeText(size)).arg(tab));
                }
            }
            tabs->setCurrentIndex(0);
            OpenFiscDialog openFisc(window.get());
            found << dialogMisfits(openFisc, name + QStringLiteral(", OpenFiscDialog"));
            PassDialog pass(window.get());
            found << dialogMisfits(pass, name + QStringLiteral(", PassDialog"));
            // error code 0: the dialog does not ask the device
            DevStatusDialog status(QByteArray(6, char(0x80)), window.get());
            found << dialogMisfits(status, name + QStringLiteral(", DevStatusDialog"));
        }
        found.removeDuplicates();
        reportMisfits(found);
    }

    // A failure is read whole in the strip, in every language and at the window's least
    // size, and the room it takes leaves every other text whole: the longest sentences of
    // the advice with their codes and status bytes.
    void failureSentencesFit()
    {
        build();
        window->show();
        auto* language = w<QComboBox>("comboBox_Language");
        auto* result = w<QLabel>("label_RepResult");
        auto* tabs = w<QTabWidget>("tabMain");
        QStringList found;
        for (int index = 0; index < Languages::languageCount; ++index) {
            language->setCurrentIndex(index);
            emit language->activated(index);
            settle();
            const QSize least = window->minimumSize();
            const QString name = QLatin1String(Languages::sourceName(index));
            for (const QString& text : longestFailureTexts(result->fontMetrics(), 3)) {
                for (const QSize& size : {QSize(window->scaleX(870), window->scaleY(560)), least}) {
                    result->setText(QString());
                    window->resize(size);
                    settle();
                    result->setText(text);
                    for (int tab = 0; tab < tabs->count(); ++tab) {
                        tabs->setCurrentIndex(tab);
                        settle();
                        found << misfits(window.get(), QStringLiteral("%1, %2, tab %3, \"%4\"")
                                                           .arg(name, sizeText(size))
                                                           .arg(tab)
                                                           .arg(text.left(40)));
                    }
                }
            }
        }
        reportMisfits(found);
    }

private:
    static void reportMisfits(const QStringList& found)
    {
        // One line each: a failure message would be cut short.
        for (const QString& line : std::as_const(found))
            qWarning().noquote() << line;
        QVERIFY2(
            found.isEmpty(),
            qPrintable(QStringLiteral("%1 texts do not fit (listed above)").arg(found.size())));
    }
};

TILLOR_WINDOW_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
