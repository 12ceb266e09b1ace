/*
 * Points a copied connector's graphic at the copy's own tree, leaving ownerWeapon and pair
 * untouched.
 */
#include "backpack/connect/GridConnectComponent.h"

#include "platform/core/CloneMap.h"

namespace kro::BackPack {

void GridConnectComponent::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(graphic);
}

}  // namespace kro::BackPack
