// LifeTimeSystem (backpack) - removes entities whose LifeTimeComponent2 has
// run out: every frame each registered one counts up by the frame time, and
// in the frame its count reaches its lifetime onRemovedEntity is raised (the
// pool then deactivates it). The count restarts when the entity registers.
#pragma once

#include "framework/SystemPhases.h"
#include "framework/backpack/AGameSystem.h"

namespace kro::BackPack {

class LifeTimeSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    void OnUpdate(float deltaTime) override;
};

}  // namespace kro::BackPack
