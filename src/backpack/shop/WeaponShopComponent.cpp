/*
 * Passes the reroll anchor and the three pointers of each slot through the clone map, so that a
 * cloned shop points at cloned parts.
 */
#include "backpack/shop/WeaponShopComponent.h"

#include "platform/core/CloneMap.h"

namespace kro::BackPack {

void WeaponShopComponent::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(rerollRootTrasform);
    for (WeaponShowCase& showCase : weaponShopCases) {
        map.RemapInPlace(showCase.weaponRootTransform);
        map.RemapInPlace(showCase.shopContentUI);
        map.RemapInPlace(showCase.gridWeaponComponent);
    }
}

}  // namespace kro::BackPack
