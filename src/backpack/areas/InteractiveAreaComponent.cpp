/*
 * Remaps the area's collider, sprite renderer and caption through the clone map, replacing each
 * pointer in place.
 */
#include "backpack/areas/InteractiveAreaComponent.h"

#include "platform/core/CloneMap.h"

namespace kro::BackPack {

void InteractiveAreaComponent::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(collider);
    map.RemapInPlace(spriteRenderer);
    map.RemapInPlace(caption);
}

}  // namespace kro::BackPack
