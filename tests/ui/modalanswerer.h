#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

// Answers the next modal dialog as soon as it runs, and remembers what it showed: the
// way a test says "OK" or "Cancel" to a box that the code under test opens with exec().
class ModalAnswerer
{
public:
    using Action = std::function<void(QWidget*)>;

    explicit ModalAnswerer(Action action) : m_action(std::move(action))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
        m_timer.start(5);
    }

    // Presses the message box button of that role.
    static std::unique_ptr<ModalAnswerer> button(QMessageBox::StandardButton which)
    {
        return std::make_unique<ModalAnswerer>([which](QWidget* widget) {
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                if (QAbstractButton* b = box->button(which)) {
                    b->click();
                    return;
                }
            }
            widget->close();
        });
    }

    bool answered() const { return m_answered; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QString className() const { return m_class; }
    int defaultButton() const { return m_default; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_answered)
            return;
        m_answered = true;
        m_timer.stop();
        m_title = modal->windowTitle();
        m_class = QString::fromLatin1(modal->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_text = box->text();
            if (box->defaultButton())
                m_default = box->standardButton(box->defaultButton());
        }
        m_action(modal);
    }

    Action m_action;
    QTimer m_timer;
    bool m_answered = false;
    QString m_title;
    QString m_text;
    QString m_class;
    int m_default = 0;
};
