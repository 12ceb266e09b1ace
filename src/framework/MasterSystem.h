// MasterSystem (Tessel) - the template scene's master system: owns the
// scene's GameEvent, GameFunction, EntityManager and systems, and updates
// them once per frame (it is itself an IUpdateSystem, driven by the generic
// per-frame driver). Built by the scene's entry behaviour after the process
// start-up; see MasterSystemCore for the frame and the system arrays.
#pragma once

#include <memory>
#include <vector>

#include "framework/AGameSystem.h"
#include "framework/GameEvent.h"
#include "framework/GameFunction.h"
#include "framework/GameStat.h"
#include "framework/MasterSystemCore.h"

namespace Tessel {

class MasterSystem final : public MasterSystemCore<AGameSystem, GameEvent, GameFunction, GameStat>,
                           public IUpdateSystem {
public:
    // The entity manager subscribes first; then each system in turn gets its
    // references, is sorted into its phases and runs SetupEvents.
    MasterSystem(GameStat& gameStat, std::vector<std::unique_ptr<AGameSystem>> systems);

    // OnLoaded of every listed system, in order.
    void OnLoaded();
    void OnUpdate(float deltaTime) override { RunFrame(deltaTime); }
};

}  // namespace Tessel
