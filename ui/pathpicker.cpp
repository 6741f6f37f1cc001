#include "ui/pathpicker.h"

#include "settings/appsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QUrl>

namespace {

QList<QUrl> sidebarPlaces()
{
    const AppSettings& s = AppSettings::instance();
    const QStringList folders{
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QDir::homePath(),
        QDir::tempPath(),
        PathPicker::folderOf(s.ExecFileName),
        PathPicker::folderOf(s.AnswFileName),
        s.ExecMoveDir,
    };
    QList<QUrl> places;
    for (const QString& folder : folders)
        places << QUrl::fromLocalFile(folder);
    return places;
}

} // namespace

PathPicker::~PathPicker()
{
    delete m_dialog;
}

QString PathPicker::folderOf(const QString& path)
{
    if (path.isEmpty())
        return QString();
    return QFileInfo(path).absolutePath();
}

QString PathPicker::pickPath(const QString& startDir, bool folderMode)
{
    delete m_dialog;
    m_dialog = new QFileDialog(m_owner);
    QFileDialog& dialog = *m_dialog;
    // The labels and places below are only honoured by the toolkit's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (folderMode) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setWindowTitle(QCoreApplication::translate("MainWindow", "Select Folder"));
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QCoreApplication::translate("MainWindow", "Text files (*.txt)") +
                             QStringLiteral(";;") +
                             QCoreApplication::translate("MainWindow", "All files (*.*)"));
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        dialog.setWindowTitle(QCoreApplication::translate("MainWindow", "Select File"));
    }
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(startDir);
    dialog.setSidebarUrls(sidebarPlaces());
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("MainWindow", "Open"));
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("MainWindow", "Cancel"));
    dialog.setLabelText(QFileDialog::FileName,
                        QCoreApplication::translate("MainWindow", "File") + QStringLiteral(":"));
    dialog.setLabelText(QFileDialog::FileType,
                        QCoreApplication::translate("MainWindow", "Files of type") +
                            QStringLiteral(":"));

    QString chosen;
    if (dialog.exec() == QDialog::Accepted && m_dialog) {
        const QStringList files = m_dialog->selectedFiles();
        if (!files.isEmpty())
            chosen = QDir::fromNativeSeparators(files.first());
    }
    delete m_dialog;
    return chosen;
}
