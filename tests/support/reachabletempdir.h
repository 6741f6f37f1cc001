#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary folder for the checks that act as another user (setpriv, seteuid): made
// under /tmp with mode 0711, so that the other user passes through to what a test opens
// to it inside, whatever the modes of the folders above the build tree (a checkout in a
// home folder of mode 0700 or in a private temporary folder). Removed with everything in
// it when the object goes, also what the other user made there.
class ReachableTempDir
{
public:
    ReachableTempDir();

    // False when the folder could not be made or given its mode; errorString() says why.
    bool isValid() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_error;
};
