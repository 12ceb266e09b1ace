/*
 * Passes the experience bar and both level-up labels through the clone map.
 */
#include "battle/ui/PlayerExperienceUI.h"

#include "platform/core/CloneMap.h"

namespace kro::Battle {

void PlayerExperienceUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(expBar);
    map.RemapInPlace(levelUpText);
    map.RemapInPlace(levelUpAmountText);
}

}  // namespace kro::Battle
