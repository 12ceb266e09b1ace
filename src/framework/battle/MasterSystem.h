// MasterSystem (battle) - the battle scene's master system. Construction:
// the bundles and the entity manager, then SystemBaseItems, then every system
// gets all its references, is sorted into its phases, into the save-data
// list and handed its canvases; only then does every system, in order, run
// SetupGameStat and SetupEvents - so every system is fully wired before any
// subscribes. Driven by the generic per-frame driver (an IUpdateSystem).
// When a floor ends the scene removes its main systems: they stop updating
// but keep reacting to events. See MasterSystemCore.
#pragma once

#include <memory>
#include <vector>

#include "framework/MasterSystemCore.h"
#include "framework/battle/AGameSystem.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/ISystemUseSaveData.h"
#include "framework/battle/SystemBaseItems.h"

namespace kro::Battle {

class MasterSystem final : public Tessel::MasterSystemCore<AGameSystem, GameEvent, GameFunction, GameStat>,
                           public Tessel::IUpdateSystem {
public:
    MasterSystem(GameStat& gameStat, Canvases& canvases, std::vector<std::unique_ptr<AGameSystem>> systems);

    // SaveData_Load of every save-data system, in order.
    void LoadDataToSystem();
    // SystemSetupBeforeStart of every listed system, in order.
    void InitializeAllSystem();
    void OnUpdate(float deltaTime) override { RunFrame(deltaTime); }
    using MasterSystemCore::RemoveSystem;
    // Removes the listed systems one by one, in list order.
    void RemoveSystem(const std::vector<AGameSystem*>& list);

    [[nodiscard]] SystemBaseItems& GetSystemBaseItems() const noexcept { return *systemBaseItems; }
    [[nodiscard]] const std::vector<ISystemUseSaveData*>& UseSaveDataSystems() const noexcept {
        return useSaveDataSystems;
    }

private:
    std::unique_ptr<SystemBaseItems> systemBaseItems;
    std::vector<ISystemUseSaveData*> useSaveDataSystems;
};

}  // namespace kro::Battle
