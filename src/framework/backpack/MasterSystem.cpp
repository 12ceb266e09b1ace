#include "framework/backpack/MasterSystem.h"

namespace kro::BackPack {

MasterSystem::MasterSystem(GameStat& gameStat, std::vector<std::unique_ptr<AGameSystem>> systems)
    : MasterSystemCore(gameStat) {
    SetupOneByOne(*this, std::move(systems));
}

void MasterSystem::OnLoaded() {
    // By index: a system may add or remove systems while it loads.
    for (std::size_t i = 0; i < Systems().size(); ++i) Systems()[i]->OnLoaded();
}

}  // namespace kro::BackPack
