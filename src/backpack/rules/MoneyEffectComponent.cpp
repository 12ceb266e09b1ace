/*
 * Points a cloned effect's placement and label at the clone's own objects.
 */
#include "backpack/rules/MoneyEffectComponent.h"

#include "platform/core/CloneMap.h"

namespace kro::BackPack {

void MoneyEffectComponent::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(rectTransform);
    map.RemapInPlace(text);
}

}  // namespace kro::BackPack
