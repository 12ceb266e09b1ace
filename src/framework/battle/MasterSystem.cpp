/*
 * Wires the battle's systems in one pass and lets them set themselves up in a second, then runs
 * the later phases over the same list. The second pass relies on the first: a setup call may use
 * the references, the shared items and the canvases.
 */
#include "framework/battle/MasterSystem.h"

#include "framework/battle/ISystemUseUI.h"

namespace kro::Battle {

MasterSystem::MasterSystem(GameStat& gameStat, Canvases& canvases,
                           std::vector<std::unique_ptr<AGameSystem>> systems)
    : MasterSystemCore(gameStat), systemBaseItems(std::make_unique<SystemBaseItems>()) {
    systemBaseItems->entityManager = entityManager.get();
    systemBaseItems->gameEvent = gameEvent.get();
    systemBaseItems->gameFunction = gameFunction.get();
    systemBaseItems->gameStat = &gameStat;

    Adopt(std::move(systems));
    for (AGameSystem* system : Systems()) {
        GiveReferences(*system, *this);
        system->systemBaseItems = systemBaseItems.get();
        Classify(*system);
        // The optional interfaces are found by cast, so a system takes part just by deriving from
        // them.
        if (auto* saving = dynamic_cast<ISystemUseSaveData*>(system)) useSaveDataSystems.push_back(saving);
        if (auto* ui = dynamic_cast<ISystemUseUI<>*>(system)) ui->ReceiveCanvases(canvases);
    }
    // The count is taken before the loop, so a system appended during setup is not visited by it.
    const std::size_t count = Systems().size();
    for (std::size_t i = 0; i < count; ++i) {
        Systems()[i]->SetupGameStat();
        Systems()[i]->SetupEvents();
    }
}

void MasterSystem::LoadDataToSystem() {
    for (std::size_t i = 0; i < useSaveDataSystems.size(); ++i) useSaveDataSystems[i]->SaveData_Load();
}

void MasterSystem::InitializeAllSystem() {
    // The size is read again on each pass, so systems appended meanwhile are visited too.
    for (std::size_t i = 0; i < Systems().size(); ++i) Systems()[i]->SystemSetupBeforeStart();
}

void MasterSystem::RemoveSystem(const std::vector<AGameSystem*>& list) {
    for (AGameSystem* system : list) RemoveSystem(*system);
}

}  // namespace kro::Battle
