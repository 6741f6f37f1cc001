#pragma once

#include <QString>

// The user-interface languages, indexed by LangIndex.
namespace Languages {

constexpr int languageCount = 8;
constexpr int armenianIndex = 3;

// Untranslated name of a row; an index outside the table gives "English".
const char* sourceName(int index);
// The name as shown (translated in the context "MainWindow").
QString languageName(int index);
// Resource name of the row's translation file; empty for English and any index outside
// the table.
QString translationFile(int index);
// Application font size in points for a language.
int fontPointSize(int index);

} // namespace Languages
