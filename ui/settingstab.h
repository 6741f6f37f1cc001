#pragma once

#include "settings/appsettings.h"
#include "ui/pathpicker.h"

#include <QWidget>
#include <memory>

class QLabel;

namespace Ui {
class SettingsTab;
}

// The Settings tab: the widgets of the settings the operator edits. It fills them from
// the window's copy of the settings and takes them back into it; the fields it does not
// show stay in that copy as they came.
class SettingsTab : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsTab(QWidget* parent = nullptr);
    ~SettingsTab() override;

    // An index outside its table is set to its default in `settings` (and logged).
    void showSettings(AppSettings& settings);
    // What the widgets hold now, into `settings`.
    void collectSettings(AppSettings& settings) const;
    // Whether the widgets were filled (the change handlers wait for it).
    bool settingsShown() const { return m_shown; }

    // The texts again after the translator changed; the option boxes are filled anew
    // with the choices of `settings`.
    void retranslate(const AppSettings& settings);

    // While an operation holds the device, what it reads from here stays as it is.
    void lockForOperation(bool locked);

    // The port box: its text, the present ports again (keeping the text), a device found.
    QString portText() const;
    void refreshPortList();
    void showFoundDevice(const QString& port, int baudIndex);
    void setDetectEnabled(bool enabled);
    // The always-open box is cleared again when the port could not be opened.
    void clearAlwaysOpenPort();

    // The HTTP interface's line: the address it answers on (empty: off), or why it did
    // not start.
    void showHttpInterface(const QString& address, const QString& error);

    PathPicker& pathPicker() { return m_picker; }

Q_SIGNALS:
    // A choice the window takes at once (port, rate, folder or file).
    void settingsEdited();
    // The operator picked a language in the box.
    void languageChosen(int index);
    void alwaysOpenPortChanged(bool alwaysOpen);
    void detectRequested();

private Q_SLOTS:
    void on_btnExecFileName_clicked();
    void on_btnAnswFileName_clicked();
    void on_btnExecMoveDir_clicked();
    void on_btnDetect_clicked();
    void on_checkAlwaysOpenPort_stateChanged(int state);
    void on_checkBoxFolderName_clicked();
    void on_checkBoxFileName_clicked();
    void on_comboPort_currentIndexChanged(int index);
    void on_comboBaudRate_currentIndexChanged(int index);
    void enableMoveFolder();
    void nameAnswerFileField();

private:
    // Tells the window of an edit, once the widgets were filled.
    void takeEdit();
    void fillOptionCombos(const AppSettings& settings);
    // Texts of the form that differ by platform or that the form cannot hold.
    void applyPlatformTexts();
    void refreshHttpLine();

    std::unique_ptr<Ui::SettingsTab> ui;
    bool m_shown = false;
    PathPicker m_picker;
    QLabel* m_httpLabel = nullptr;
    QString m_httpAddress;
    QString m_httpError;
};
