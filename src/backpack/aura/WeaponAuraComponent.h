// WeaponAuraComponent - the aura of a weapon entity: the mesh renderers the
// aura hugs and the auras made for them. The auras are created once per
// entity, the first time a weapon of tier 2 or above is spawned on it, and
// kept (shown or hidden) while the entity goes through the pool. Renderers
// are parts of the weapon's tree (remapped on copies); a fresh copy has no
// auras of its own.
#pragma once

#include <vector>

#include "framework/IComponent.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

namespace kro::BackPack {

class AuraEffect;

class WeaponAuraComponent
    : public Tessel::Component<WeaponAuraComponent, Tessel::ComponentTypeId::WeaponAuraComponent> {
public:
    std::vector<platform::MeshRenderer*> targetRenderers;
    std::vector<AuraEffect*> auraEffects;  // children of the weapon's object

    // Switches the objects of every aura made for this weapon.
    void ShowAuras(bool shown) const;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
