// GridConnectSystem - the connector pieces between the cells of each placed
// weapon: added when a weapon is put on the grid or restored there, removed
// when it is picked up, and hidden where the held weapon is dragged over a
// spot it cannot take in any rotation (until the next move or the end of the
// hold).
//
// The twelfth system of the backpack scene; event-driven only, it changes no
// weapon value or placement rule. Connectors come from the scene's pool and
// are children of GameStat::gridParent.
#pragma once

#include <vector>

#include "backpack/GameStat.h"
#include "backpack/connect/NeighborPairs.h"
#include "framework/backpack/AGameSystem.h"

namespace kro::BackPack {

class GridConnectComponent;

class GridConnectSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void ShowAllGridConnects();
    void SpawnGridConnects(GridWeaponComponent& weapon);
    void RemoveGridConnects(const GridWeaponComponent& weapon);
    void OnWeaponTouchEntityMoved(const GridWeaponComponent& weapon, Tessel::Entity* entity);

    // Reused buffers: a warm system allocates nothing per move.
    std::vector<platform::Vec3i> cells;
    std::vector<IndexPair> pairs;
    GridTiles footprint;
    std::vector<GridConnectComponent*> removed;
};

}  // namespace kro::BackPack
