#include "ui/languages.h"

#include <QCoreApplication>
#include <array>

namespace Languages {
namespace {

struct Language
{
    const char* name;
    const char* suffix; // nullptr: the English texts are shown
};

constexpr std::array<Language, languageCount> languages{{
    {QT_TRANSLATE_NOOP("MainWindow", "English"), nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Bulgarian"), "_bg.qm"},
    {QT_TRANSLATE_NOOP("MainWindow", "Albanian"), "_al.qm"},
    {QT_TRANSLATE_NOOP("MainWindow", "Armenian"), "_ar.qm"},
    {QT_TRANSLATE_NOOP("MainWindow", "Bosnian"), "_bh.qm"},
    {QT_TRANSLATE_NOOP("MainWindow", "Georgian"), "_ka.qm"},
    {QT_TRANSLATE_NOOP("MainWindow", "Macedonian"), "_mc.qm"},
    {QT_TRANSLATE_NOOP("MainWindow", "Romanian"), "_ro.qm"},
}};

bool inTable(int index)
{
    return index >= 0 && index < languageCount;
}

} // namespace

const char* sourceName(int index)
{
    return languages[inTable(index) ? index : 0].name;
}

QString languageName(int index)
{
    return QCoreApplication::translate("MainWindow", sourceName(index));
}

QString translationFile(int index)
{
    if (!inTable(index) || !languages[index].suffix)
        return QString();
    return QStringLiteral(":translation/tillor") + QLatin1String(languages[index].suffix);
}

int fontPointSize(int index)
{
    return index == armenianIndex ? 7 : 8;
}

} // namespace Languages
