#include "backpack/aura/WeaponAuraComponent.h"

#include "backpack/aura/AuraEffect.h"
#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"

namespace kro::BackPack {

void WeaponAuraComponent::ShowAuras(bool shown) const {
    for (AuraEffect* effect : auraEffects) effect->Object().SetActive(shown);
}

void WeaponAuraComponent::RemapReferences(const platform::CloneMap& map) {
    for (platform::MeshRenderer*& renderer : targetRenderers) map.RemapInPlace(renderer);
    // Auras belong to the entity they were made for; a copy makes its own.
    auraEffects.clear();
}

}  // namespace kro::BackPack
