// BarrelSystem - a destroyed barrel leaves its fracture effect where it
// stood and is removed from the scene in the same call.
#pragma once

#include "framework/battle/AGameSystem.h"

namespace kro::Battle {

class HitpointComponent;

class BarrelSystem : public AGameSystem {
public:
    void SetupEvents() override;
    void OnBarrelBroken(HitpointComponent& hitpoint);
};

}  // namespace kro::Battle
