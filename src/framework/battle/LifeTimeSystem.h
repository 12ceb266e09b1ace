// LifeTimeSystem (battle) - removes entities whose LifeTimeComponent has run
// out: every frame each enabled one counts up by the frame time, and in the
// frame its count reaches its lifetime onRemovedEntity is raised (the pool
// then deactivates it). A disabled component neither counts nor expires. The
// count restarts whenever an entity with the component is spawned.
#pragma once

#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"

namespace kro::Battle {

class LifeTimeSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
};

}  // namespace kro::Battle
