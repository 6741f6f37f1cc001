#pragma once

#include <QString>

// The country table the settings index into (Device/CountryIndex).
struct Country
{
    int row;
    const char* name; // untranslated; empty for unused rows
    const char* code;
};

namespace Countries {

inline constexpr int count = 48;

// The row of the table; row 0 for an index outside it.
const Country& row(int index);

// Translated name of a row (context "MainWindow"); row 0's name for an index outside the table.
QString countryName(int index);

// Untranslated name, as the data folder is named after it.
QString untranslatedName(int index);

} // namespace Countries

using Countries::countryName;
