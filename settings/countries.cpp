#include "settings/countries.h"

#include <QCoreApplication>

namespace {

constexpr Country countryTable[Countries::count] = {
    {0, "Russia", "RU"},
    {1, "Greece", "GR"},
    {2, "Ukraine", "UA"},
    {3, "Kenya", "KE"},
    {4, "Poland", "PL"},
    {5, "Hungary", "HU"},
    {6, "Bulgaria", "BG"},
    {7, "Macedonia", "MK"},
    {8, "Georgia", "GE"},
    {9, "Romania", "RO"},
    {10, "Latvia", "LV"},
    {11, "Kazakhstan", "KZ"},
    {12, "Moldova", "MD"},
    {13, "Armenia", "AM"},
    {14, "Czech Republic", "CZ"},
    {15, "Turkey", "TR"},
    {16, "Albania", "AL"},
    {17, "Bosnia", "BA"},
    {18, "Serbia", "RS"},
    {19, "Chile", "CL"},
    {20, "Ethiopia", "ET"},
    {21, "Slovakia", "SK"},
    {22, "Bangladesh", "BD"},
    {23, "Zimbabwe", "ZW"},
    {24, "Tanzania", "TZ"},
    {25, "Montenegro", "ME"},
    {26, "", ""},
    {27, "Bosnia Sarajevo", "BA"},
    {28, "Ecuador", "EC"},
    {29, "", ""},
    {30, "", ""},
    {31, "Slovenia", "SI"},
    {32, "Panama", "PA"},
    {33, "Sudan", "SD"},
    {34, "Kyrgyzstan", "KG"},
    {35, "Austria", "AT"},
    {36, "Turkmenistan", "TM"},
    {37, "India", "IN"},
    {38, "Uzbekistan", "UZ"},
    {39, "Tajikistan", "TJ"},
    {40, "Tunisia", "TN"},
    {41, "Costa Rica", "CR"},
    {42, "Italy", "IT"},
    {43, "Argentina", "AR"},
    {44, "Malta", "MT"},
    {45, "Estonia", "EE"},
    {46, "Ethiopia CKET", "ET"},
    {47, "All", "??"},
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
