/*
 * Remaps the level's scene pointers through a clone map; holders are taken by reference so the
 * list itself changes.
 */
#include "backpack/Level.h"

#include "framework/backpack/EntityComponent.h"
#include "platform/core/CloneMap.h"

namespace kro::BackPack {

void Level::RemapReferences(const platform::CloneMap& map) {
    for (EntityComponent*& holder : levelEntities) map.RemapInPlace(holder);
    map.RemapInPlace(lowerRootTransform);
    map.RemapInPlace(shopRootTransform);
}

}  // namespace kro::BackPack
