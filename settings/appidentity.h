#pragma once

#include <QCoreApplication>
#include <QString>

// The names under which the settings, the data folder and the secret store keep this
// program's data, and its version (the CMake project's). Stored files depend on the
// names: they never change.
namespace AppIdentity {

inline constexpr char Organization[] = "Orvik Technology";
inline constexpr char Application[] = "Tillor.exe";
inline constexpr char Version[] = TILLOR_VERSION;

inline void nameApplication()
{
    QCoreApplication::setOrganizationName(QLatin1String(Organization));
    QCoreApplication::setApplicationName(QLatin1String(Application));
}

} // namespace AppIdentity
