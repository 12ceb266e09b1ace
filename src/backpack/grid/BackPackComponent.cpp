/*
 * Redirects a copied backpack's model and animation controller to the copy's own parts.
 */
#include "backpack/grid/BackPackComponent.h"

#include "platform/core/CloneMap.h"

namespace kro::BackPack {

void BackPackComponent::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(backPackGraphic);
    map.RemapInPlace(backPackAnimator);
}

}  // namespace kro::BackPack
