// WeaponAuraSystem - the tier auras of weapons: made the first time a weapon
// of tier 2 or above is spawned, coloured by tier and shown while it sits in
// a shop slot; hidden when it is picked up or removed, shown again when it
// flies back to its slot. A weapon put on the grid or parked keeps them
// hidden.
//
// The thirteenth system of the backpack scene; event-driven only, it changes
// no weapon value, price or placement rule.
#pragma once

#include "framework/backpack/AGameSystem.h"
#include "platform/core/Math.h"

namespace kro::BackPack {

class GridWeaponComponent;
class WeaponAuraComponent;

class WeaponAuraSystem final : public AGameSystem {
public:
    static constexpr platform::Vec3 offset{0, -0.025F, 0};  // below the mesh, in weapon space
    static constexpr float pivotScale = 10;

    void SetupEvents() override;

private:
    void SetupAura(Tessel::Entity& entity);
    void CreateAuras(WeaponAuraComponent& aura, const GridWeaponComponent& weapon, int tier);
    static void ShowAuras(Tessel::Entity& entity, bool shown);
};

}  // namespace kro::BackPack
