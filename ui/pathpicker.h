#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QString>

class QWidget;

// The file and folder picker of the Settings tab. One dialog at a time, owned by the
// window; each pick replaces the dialog of the previous one.
class PathPicker
{
public:
    explicit PathPicker(QWidget* owner) : m_owner(owner) {}
    ~PathPicker();

    // The chosen path with forward slashes, or empty when the dialog was cancelled or
    // nothing was chosen. `folderMode`: pick an existing folder, else any file name.
    QString pickPath(const QString& startDir, bool folderMode);

    // The dialog while it runs (for whoever answers it programmatically).
    QFileDialog* dialog() const { return m_dialog; }

    // Folder part of a file path, as the pickers start in it.
    static QString folderOf(const QString& path);

private:
    QWidget* m_owner;
    QPointer<QFileDialog> m_dialog;
};
