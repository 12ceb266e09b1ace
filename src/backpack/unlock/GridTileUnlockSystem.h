// GridTileUnlockSystem - the unlock phase at the start of a backpack visit:
// the player spends the unlocks earned in battle on locked tiles next to the
// unlocked area (offered with reticles), and the backpack grows when the
// unlocked area reaches past its extent. In the unlock tutorial the player
// unlocks the tutorial's tiles one after another instead.
//
// The seventh system of the backpack scene, updated every frame (it advances
// the growth animation). While the phase runs, weapons cannot be handled;
// when it ends, finishedUnlock turns true for the rest of the visit and
// onFinishedUnlock is raised once. An unlock costs one owed unlock
// (mainGame.openableBlockCount) and no money, and is saved at once.
#pragma once

#include <vector>

#include "framework/SystemPhases.h"
#include "framework/backpack/AGameSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace kro::BackPack {

class GridTileComponent;

class GridTileUnlockSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    void SetupEvents() override;
    void OnLoaded() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnTouchBegin(const platform::Vec3& screenPoint);
    void CheckIsFinishUnlockTurn();
    void UpdateLockTileReticleGraphic();
    void CanBackPackExpand(const platform::Vec3i& cell);
    void SetupBackPack();
    [[nodiscard]] int UnlockedNeighbours(const platform::Vec3i& cell) const;
    [[nodiscard]] bool AnyTileLocked() const;
    [[nodiscard]] platform::Vec3 TargetBackPackScale() const;
    platform::Sequence MoveExpandingBackPack();

    std::vector<GridTileComponent*> unlockableGridTiles;  // candidates of the last reticle placement
    std::vector<int> candidateNeighbours;
    platform::Sequence expandingBackPack;
};

}  // namespace kro::BackPack
