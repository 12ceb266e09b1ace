// DecorationScene - a headless backpack grid for the decoration systems: a
// 3 x 3 block of tiles (cells -1 ... 1) under the grid parent, the pool and
// the systems under test on a master system, the process resources with the
// shipped connector and aura content, and weapons built from shapes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backpack/GameStat.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "data/master/ResourcesData.h"
#include "framework/backpack/AGameSystem.h"
#include "framework/backpack/MasterSystem.h"
#include "platform/core/Engine.h"

namespace kro::BackPack::testing {

class DecorationScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the master system: the pool first, then the given systems.
    void Build(std::vector<std::unique_ptr<AGameSystem>> systems);

    // A weapon template of one item: rotation r is shapes[r]; one body block per template.
    GridWeaponComponent& SpawnWeapon(int tier, std::vector<Shape> shapes,
                                     WeaponState state = WeaponState::Shop);
    // Covers the tiles of the current shape at the anchor and raises the put event.
    void Put(GridWeaponComponent& weapon, const platform::Vec3i& anchor);
    // Frees the weapon's tiles and raises the pick-up event.
    void Pick(GridWeaponComponent& weapon);

    [[nodiscard]] GameEvent& Events() const { return master->GetGameEvent(); }
    [[nodiscard]] GridTileComponent& Tile(int x, int z) const { return *stat.gridTilesDic.at({x, 0, z}); }
    [[nodiscard]] int ConnectorCount() const;

    platform::Engine engine;
    Common::ResourcesData resources;
    GameStat stat;
    std::unique_ptr<MasterSystem> master;
    std::vector<std::unique_ptr<platform::SceneObject>> templates;
};

}  // namespace kro::BackPack::testing
