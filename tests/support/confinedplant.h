#pragma once

#include "support/layercases.h"

#include <QString>

// What a confined-open case puts on the disk, from the Unix side, and what must be there
// afterwards: shared by the Linux test of the layer and the Windows one under Wine, whose
// prefix's drive is a Unix folder.
namespace ConfinedPlant {

// The text of the regular file a case plants under the name.
constexpr char plantedText[] = "old contents";

// Makes `folder` and `outside` afresh: outside/target holds confinedOutsideText and the
// case's name in `folder` holds what the case plants (symbolic links made with symlink(2),
// as ln -s makes them). False when a step fails.
bool plant(const LayerCases::ConfinedOpenCase& c, const QString& folder, const QString& outside);

// Empty when the disk after the open fits the case (`opened`: the open succeeded and,
// for writing, confinedWrittenText was written), otherwise what does not.
QString wrongAfter(const LayerCases::ConfinedOpenCase& c, const QString& folder,
                   const QString& outside, bool opened);

} // namespace ConfinedPlant
