// MasterSystem (backpack) - the backpack scene's master system. Built like the
// template's (each system gets its references and subscribes before the
// next), loaded with OnLoaded, and updated by the backpack's own per-frame
// driver through OnUpdate (it is not an IUpdateSystem). The GameStat is the
// scene's, created by its entry behaviour; see MasterSystemCore.
#pragma once

#include <memory>
#include <vector>

#include "framework/MasterSystemCore.h"
#include "framework/backpack/AGameSystem.h"
#include "framework/backpack/GameEvent.h"
#include "framework/backpack/GameFunction.h"

namespace kro::BackPack {

class MasterSystem final : public Tessel::MasterSystemCore<AGameSystem, GameEvent, GameFunction, GameStat> {
public:
    MasterSystem(GameStat& gameStat, std::vector<std::unique_ptr<AGameSystem>> systems);

    void OnLoaded();
    void OnUpdate(float deltaTime) { RunFrame(deltaTime); }
};

}  // namespace kro::BackPack
