/*
 * Points a copied row at its own widgets instead of the template's. The upgrade type is left out
 * because it refers to shared resource data, not to a part of the row.
 */
#include "title/PermanentUpgradeListContent.h"

#include "platform/core/CloneMap.h"

namespace kro::Title {

void PermanentUpgradeListContent::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(upgradeImage);
    map.RemapInPlace(nameText);
    map.RemapInPlace(effectText);
    map.RemapInPlace(levelText);
    map.RemapInPlace(upgradeButton);
    map.RemapInPlace(requireNumText);
    for (auto*& lamp : lamps) map.RemapInPlace(lamp);
}

}  // namespace kro::Title
