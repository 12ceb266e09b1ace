/*
 * Remaps the number canvas's parent rect and empties both element lists.
 */
#include "battle/ui/DamageTextUI.h"

#include "platform/core/CloneMap.h"

namespace kro::Battle {

void DamageTextUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(safeAreaFixer);
    // The elements' pointers are not remapped, so none are kept.
    damageTextElementPool.clear();
    activateDamageTexts.clear();
}

}  // namespace kro::Battle
