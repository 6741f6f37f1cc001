#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class ReachableTempDir;

// A throw-away Wine prefix for one test run: created (wineboot) once, with one wine
// server kept running for all the programs of the run and ended with the object.
// Serial ports are mapped by symbolic links in the prefix's dosdevices folder.
class WinePrefix
{
public:
    // `user`: the programs run as that user (setpriv), in a prefix of their own.
    explicit WinePrefix(const QString& user = QString());
    ~WinePrefix();
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    // Creates the prefix and waits for it; false with errorText() on failure.
    bool create();
    QString errorText() const { return m_error; }
    QString path() const { return m_dir.path(); }

    // COMn of the prefix leads to `target` (a pseudo-terminal).
    bool mapPort(int number, const QString& target);
    // The Unix path of a Windows path of the prefix's drive C ("C:\\x" -> .../drive_c/x).
    QString unixPath(const QString& windowsPath) const;

    // Sets up `process` to run the check program `program` (name without .exe) with
    // `arguments` under Wine; the caller starts it.
    void prepare(QProcess& process, const QString& program, const QStringList& arguments) const;
    // Runs it to its end (at most `timeoutMs`); the exit code, or -1 when it did not end.
    int run(const QString& program, const QStringList& arguments, QByteArray* output,
            int timeoutMs = 60000) const;

    // The X display of the prefix's programs, set before create(); none when empty (the
    // default).
    void setDisplay(const QString& display) { m_display = display; }

private:
    QProcessEnvironment environment() const;
    // Sets `process` up to run `program` as the prefix's user.
    void setCommand(QProcess& process, const QString& program, const QStringList& arguments) const;
    // Where the prefix's user finds the check program `name`.
    QString checkProgram(const QString& name) const;

    // Holds the prefix of another user, who must reach it whatever the modes of the
    // folders above the build tree.
    std::unique_ptr<ReachableTempDir> m_others;
    QTemporaryDir m_dir;
    QString m_error;
    bool m_serverStarted = false;
    QString m_display;
    QString m_user;
};
