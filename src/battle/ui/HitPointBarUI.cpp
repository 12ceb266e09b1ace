/*
 * Remaps the bar parent and the player's bar, and empties the pool instead of remapping it.
 */
#include "battle/ui/HitPointBarUI.h"

#include "platform/core/CloneMap.h"

namespace kro::Battle {

void HitPointBarUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(root);
    map.RemapInPlace(playerHPBar);
    hpBarPool.clear();
}

}  // namespace kro::Battle
