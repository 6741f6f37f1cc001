#include "settings/countries.h"

#include <QCoreApplication>

namespace {

// The names are shown through the translation of the window (context MainWindow).
constexpr Country countryTable[Countries::count] = {
    {0, QT_TRANSLATE_NOOP("MainWindow", "Russia"), "RU"},
    {1, QT_TRANSLATE_NOOP("MainWindow", "Greece"), "GR"},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Ukraine"), "UA"},
    {3, QT_TRANSLATE_NOOP("MainWindow", "Kenya"), "KE"},
    {4, QT_TRANSLATE_NOOP("MainWindow", "Poland"), "PL"},
    {5, QT_TRANSLATE_NOOP("MainWindow", "Hungary"), "HU"},
    {6, QT_TRANSLATE_NOOP("MainWindow", "Bulgaria"), "BG"},
    {7, QT_TRANSLATE_NOOP("MainWindow", "Macedonia"), "MK"},
    {8, QT_TRANSLATE_NOOP("MainWindow", "Georgia"), "GE"},
    {9, QT_TRANSLATE_NOOP("MainWindow", "Romania"), "RO"},
    {10, QT_TRANSLATE_NOOP("MainWindow", "Latvia"), "LV"},
    {11, QT_TRANSLATE_NOOP("MainWindow", "Kazakhstan"), "KZ"},
    {12, QT_TRANSLATE_NOOP("MainWindow", "Moldova"), "MD"},
    {13, QT_TRANSLATE_NOOP("MainWindow", "Armenia"), "AM"},
    {14, QT_TRANSLATE_NOOP("MainWindow", "Czech Republic"), "CZ"},
    {15, QT_TRANSLATE_NOOP("MainWindow", "Turkey"), "TR"},
    {16, QT_TRANSLATE_NOOP("MainWindow", "Albania"), "AL"},
    {17, QT_TRANSLATE_NOOP("MainWindow", "Bosnia"), "BA"},
    {18, QT_TRANSLATE_NOOP("MainWindow", "Serbia"), "RS"},
    {19, QT_TRANSLATE_NOOP("MainWindow", "Chile"), "CL"},
    {20, QT_TRANSLATE_NOOP("MainWindow", "Ethiopia"), "ET"},
    {21, QT_TRANSLATE_NOOP("MainWindow", "Slovakia"), "SK"},
    {22, QT_TRANSLATE_NOOP("MainWindow", "Bangladesh"), "BD"},
    {23, QT_TRANSLATE_NOOP("MainWindow", "Zimbabwe"), "ZW"},
    {24, QT_TRANSLATE_NOOP("MainWindow", "Tanzania"), "TZ"},
    {25, QT_TRANSLATE_NOOP("MainWindow", "Montenegro"), "ME"},
    {26, "", ""},
    {27, QT_TRANSLATE_NOOP("MainWindow", "Bosnia Sarajevo"), "BA"},
    {28, QT_TRANSLATE_NOOP("MainWindow", "Ecuador"), "EC"},
    {29, "", ""},
    {30, "", ""},
    {31, QT_TRANSLATE_NOOP("MainWindow", "Slovenia"), "SI"},
    {32, QT_TRANSLATE_NOOP("MainWindow", "Panama"), "PA"},
    {33, QT_TRANSLATE_NOOP("MainWindow", "Sudan"), "SD"},
    {34, QT_TRANSLATE_NOOP("MainWindow", "Kyrgyzstan"), "KG"},
    {35, QT_TRANSLATE_NOOP("MainWindow", "Austria"), "AT"},
    {36, QT_TRANSLATE_NOOP("MainWindow", "Turkmenistan"), "TM"},
    {37, QT_TRANSLATE_NOOP("MainWindow", "India"), "IN"},
    {38, QT_TRANSLATE_NOOP("MainWindow", "Uzbekistan"), "UZ"},
    {39, QT_TRANSLATE_NOOP("MainWindow", "Tajikistan"), "TJ"},
    {40, QT_TRANSLATE_NOOP("MainWindow", "Tunisia"), "TN"},
    {41, QT_TRANSLATE_NOOP("MainWindow", "Costa Rica"), "CR"},
    {42, QT_TRANSLATE_NOOP("MainWindow", "Italy"), "IT"},
    {43, QT_TRANSLATE_NOOP("MainWindow", "Argentina"), "AR"},
    {44, QT_TRANSLATE_NOOP("MainWindow", "Malta"), "MT"},
    {45, QT_TRANSLATE_NOOP("MainWindow", "Estonia"), "EE"},
    {46, QT_TRANSLATE_NOOP("MainWindow", "Ethiopia CKET"), "ET"},
    {47, QT_TRANSLATE_NOOP("MainWindow", "All"), "??"},
};

} // namespace

namespace Countries {

const Country& row(int index)
{
    if (index < 0 || index >= count)
        return countryTable[0];
    return countryTable[index];
}

QString countryName(int index)
{
    const Country& country = row(index);
    if (*country.name == '\0')
        return QString();
    return QCoreApplication::translate("MainWindow", country.name);
}

QString untranslatedName(int index)
{
    return QString::fromLatin1(row(index).name);
}

} // namespace Countries
