// The translation files: every text of the program translated in every language, with
// the same placeholders, accelerators and edge blanks as its source, compiled into the
// resources as it stands in the source file, and no text of the code missing from them or
// hidden from lupdate.
#include "ui/languages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

struct TsFile
{
    QString language;
    QList<Message> messages;
    QString error;
};

TsFile readTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = path + QStringLiteral(": ") + file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Unfinished, and the vanished and obsolete entries of an old lupdate, do not
            // reach the compiled file.
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText();
            message.finished = message.finished && !message.translation.isEmpty();
            ts.messages << message;
        }
    }
    if (xml.hasError())
        ts.error = path + QStringLiteral(": ") + xml.errorString();
    return ts;
}

// The .ts source of a row of the language table, from its compiled file's name.
// The folders the translation sources are made from, as the build lists them.
QStringList translatedFolders()
{
    return QStringLiteral(TILLOR_TRANSLATED_FOLDERS).split(QLatin1Char(' '));
}

QString tsPathOf(int index)
{
    QString name = Languages::translationFile(index).section(u'/', -1);
    name.replace(QStringLiteral(".qm"), QStringLiteral(".ts"));
    return QStringLiteral(TILLOR_SOURCE_DIR "/resources/translations/") + name;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// "&x" marks x as the accelerator; "&&" is a plain ampersand and "& " none.
int accelerators(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        count += text.at(i + 1).isSpace() ? 0 : 1;
    }
    return count;
}

// What is wrong with a finished translation, or empty.
QString fault(const Message& m)
{
    QStringList faults;
    if (placeholders(m.source) != placeholders(m.translation))
        faults << QStringLiteral("placeholders");
    if (accelerators(m.source) != accelerators(m.translation))
        faults << QStringLiteral("accelerator");
    const auto edge = [](const QString& text) {
        return QString::number(text.startsWith(u' ')) + QString::number(text.endsWith(u' '));
    };
    if (edge(m.source) != edge(m.translation))
        faults << QStringLiteral("edge blanks");
    if (m.source.endsWith(QStringLiteral("...")) && !m.translation.endsWith(QStringLiteral("...")))
        faults << QStringLiteral("\"...\"");
    return faults.join(QStringLiteral(", "));
}

QString shortened(const QString& text)
{
    constexpr int shown = 40;
    QString flat = text;
    flat.replace(u'\n', QStringLiteral("\\n"));
    return u'"' + (flat.size() > shown ? flat.left(shown - 3) + QStringLiteral("...") : flat) +
           u'"';
}

// One warning line per context: "<prefix> Context: "a", "b"". A failure message would
// be cut short.
void warnListed(const QString& prefix, const QList<Message>& messages)
{
    QMap<QString, QStringList> byContext;
    for (const Message& m : messages)
        byContext[m.context] << shortened(m.source);
    for (auto it = byContext.cbegin(); it != byContext.cend(); ++it)
        qWarning().noquote() << prefix + u' ' + it.key() + QStringLiteral(": ") +
                                    it.value().join(QStringLiteral(", "));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void languages_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < Languages::languageCount; ++index) {
            if (!Languages::translationFile(index).isEmpty())
                QTest::newRow(Languages::sourceName(index)) << index;
        }
    }

    // Every text finished, each faithful to its source's markers.
    void complete_data() { languages_data(); }
    void complete()
    {
        QFETCH(int, index);
        const TsFile ts = readTs(tsPathOf(index));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QVERIFY(!ts.messages.isEmpty());
        QList<Message> unfinished;
        QStringList faulty;
        for (const Message& m : ts.messages) {
            if (!m.finished)
                unfinished << m;
            else if (const QString why = fault(m); !why.isEmpty())
                faulty << m.context + u' ' + shortened(m.source) + QStringLiteral(" -> ") +
                              shortened(m.translation) + QStringLiteral(": ") + why;
        }
        const QString file = QFileInfo(tsPathOf(index)).fileName();
        warnListed(file + QStringLiteral(" not translated,"), unfinished);
        for (const QString& line : std::as_const(faulty))
            qWarning().noquote() << file + QStringLiteral(" differs, ") + line;
        QVERIFY2(unfinished.isEmpty() && faulty.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2 of %3 texts not translated, %4 translations "
                                           "that differ from their source (listed above)")
                                .arg(file)
                                .arg(unfinished.size())
                                .arg(ts.messages.size())
                                .arg(faulty.size())));
    }

    // The program's resources hold what the source files say.
    void compiled_data() { languages_data(); }
    void compiled()
    {
        QFETCH(int, index);
        const TsFile ts = readTs(tsPathOf(index));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QTranslator translator;
        QVERIFY(translator.load(Languages::translationFile(index)));
        QCOMPARE(translator.language(), ts.language);
        QStringList stale;
        for (const Message& m : ts.messages) {
            const QString compiled =
                translator.translate(qPrintable(m.context), m.source.toUtf8().constData());
            if (compiled != (m.finished ? m.translation : QString()))
                stale << m.context + u' ' + shortened(m.source);
        }
        for (const QString& line : std::as_const(stale))
            qWarning().noquote() << QStringLiteral("compiled differently: ") + line;
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("%1 texts compiled differently from "
                                                            "their source (listed above)")
                                                 .arg(stale.size())));
    }

    // Every text that lupdate finds in the code and the forms is in every source file.
    void current()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(TILLOR_SOURCE_DIR));
        lupdate.start(QStringLiteral(TILLOR_LUPDATE_PATH),
                      QStringList{"-I", ".", "-locations", "none", "-no-obsolete", "-silent"}
                          << translatedFolders() << QStringList{"-ts", fresh});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        const TsFile found = readTs(fresh);
        QVERIFY2(found.error.isEmpty(), qPrintable(found.error));
        QVERIFY(!found.messages.isEmpty());
        const auto key = [](const Message& m) { return m.context + u'\x1f' + m.source; };
        QSet<QString> wanted;
        for (const Message& m : found.messages)
            wanted << key(m);
        int faults = 0;
        for (int index = 0; index < Languages::languageCount; ++index) {
            if (Languages::translationFile(index).isEmpty())
                continue;
            const TsFile ts = readTs(tsPathOf(index));
            QSet<QString> present;
            for (const Message& m : ts.messages)
                present << key(m);
            QList<Message> missing;
            for (const Message& m : found.messages) {
                if (!present.contains(key(m)))
                    missing << m;
            }
            QList<Message> unused;
            for (const Message& m : ts.messages) {
                if (!wanted.contains(key(m)))
                    unused << m;
            }
            const QString file = QFileInfo(tsPathOf(index)).fileName();
            warnListed(file + QStringLiteral(" lacks"), missing);
            warnListed(file + QStringLiteral(" no longer needs"), unused);
            faults += int(missing.size() + unused.size());
        }
        QVERIFY2(faults == 0, qPrintable(QStringLiteral("%1 texts differ between the code and the "
                                                        "translation files (listed above); run "
                                                        "the tillor_lupdate target")
                                             .arg(faults)));
    }

    // lupdate does not see a text handed to a translate() wrapper: each one is marked with
    // QT_TRANSLATE_NOOP in the call.
    void marked()
    {
        static const QRegularExpression bare(QStringLiteral("\\btranslated\\(\\s*\""));
        QStringList unmarked;
        for (const QString& folder : translatedFolders()) {
            QDirIterator it(QStringLiteral(TILLOR_SOURCE_DIR "/") + folder,
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                const QString code = QString::fromUtf8(file.readAll());
                for (auto m = bare.globalMatch(code); m.hasNext();) {
                    const qsizetype at = m.next().capturedStart();
                    unmarked << QStringLiteral("%1:%2").arg(
                        QDir(QStringLiteral(TILLOR_SOURCE_DIR)).relativeFilePath(file.fileName()),
                        QString::number(code.left(at).count(u'\n') + 1));
                }
            }
        }
        for (const QString& place : std::as_const(unmarked))
            qWarning().noquote() << QStringLiteral("unmarked text given to translated(): ") + place;
        QVERIFY2(unmarked.isEmpty(), qPrintable(QStringLiteral("%1 texts given to translated() "
                                                               "without QT_TRANSLATE_NOOP (listed "
                                                               "above)")
                                                    .arg(unmarked.size())));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
