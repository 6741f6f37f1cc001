#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Counts what a soak run did wrong, from the device's receipt tape and the answer files.
// Each command file of the run is one manifest line "NAME LINES MARKER...": the base name
// of the file, the number of its command lines and the texts of its sales, each unique in
// the run, so that every sale on the tape can be traced to its file.
class SoakCount
{
public:
    struct Figures
    {
        int files = 0;
        // Faults: any of these not 0 fails the run.
        int filesLost = 0;         // no answer, or still waiting at the end
        int salesTwice = 0;        // sales registered more than once
        int okForMissingSale = 0;  // "Ok" lines for unregistered sales, in a file without failure
        int failureRegistered = 0; // files answered with a failure whose sales are registered
        int emptyAnswers = 0;      // answer files without a line
        // Counted apart.
        int hiddenDoublings = 0;  // repeats in place that no amount of an answer shows (a free
                                  // sale, or a total that pays the rest)
        int answersCutShort = 0;  // fewer lines than the file, and no failure among them
        int receiptsLeftOpen = 0; // a fiscal receipt still open at the end of the tape
        int foreignSales = 0;     // registered sales of no file of the run

        bool failed() const
        {
            return filesLost || salesTwice || okForMissingSale || failureRegistered || emptyAnswers;
        }
    };

    bool loadManifest(const QString& path, QString* error);
    bool loadTape(const QString& path, QString* error);
    // Counts against the answer folder and the folder the command files were put in
    // (empty: not looked at).
    Figures count(const QString& answerDir, const QString& commandDir);
    // One line for each fault and each figure counted apart: "what: file or sale (why)".
    const QStringList& details() const { return m_details; }

private:
    struct Entry
    {
        QString name;
        int lines = 0;
        QList<QByteArray> markers;
    };
    struct Sale
    {
        QByteArray marker;
        qint64 cents = 0;
    };
    enum class End { Open, Closed, Voided };
    struct Receipt
    {
        QList<Sale> sales;
        End end = End::Open;
    };
    struct Answer
    {
        bool ok = false;
        QByteArray firstField;
    };

    void countDoublings(const QString& answerDir, Figures* f);
    static bool totalPaysTheRest(const QString& answerDir, const QString& name);
    void countFile(const Entry& entry, const QString& answerDir, const QString& commandDir,
                   Figures* f);
    // Files of `dir` named NAME or NAME.EXT (`anyEnd`: NAME.ANYTHING).
    static QStringList filesNamed(const QString& dir, const QString& name, bool anyEnd);

    QList<Entry> m_entries;
    QList<Receipt> m_receipts;
    QHash<QByteArray, int> m_registered; // marker -> times in closed receipts
    QStringList m_details;
};
