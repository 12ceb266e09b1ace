/*
 * A touch on a locked tile that shows an active reticle opens it, may grow the backpack, pays for
 * the unlock and saves, then works out again whether the phase is over and which tiles get a
 * reticle. The reticle's active state links these steps: the placement code sets it and the touch
 * handler reads it as permission. The end check has to run before reticle placement, because
 * placement reads finishedUnlock. Growth is a coroutine that the frame update steps until it ends.
 */
#include "backpack/unlock/GridTileUnlockSystem.h"

#include <algorithm>

#include "backpack/GameStat.h"
#include "backpack/Groups.h"
#include "backpack/SceneAccess.h"
#include "backpack/grid/BackPackComponent.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/ui/GamePlayUI.h"
#include "backpack/unlock/ReticleChoice.h"
#include "framework/EntityManager.h"
#include "framework/backpack/EntityComponent.h"
#include "framework/backpack/GameEvent.h"
#include "framework/backpack/GameFunction.h"
#include "framework/backpack/TweenSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace kro::BackPack {

using kro::Common::TutorialState;

void GridTileUnlockSystem::SetupEvents() {
    gameEvent->onOneTouchBegin.Append([this](platform::Vec3 p) { OnTouchBegin(p); });
}

void GridTileUnlockSystem::OnLoaded() {
    gameStat->gamePlayUI->ShowUnlockCounter(CurrentTutorialState() == TutorialState::Finish);
    SetupBackPack();
    // Runs before the reticles are placed, so a visit that starts with nothing to unlock shows
    // none.
    CheckIsFinishUnlockTurn();
    UpdateLockTileReticleGraphic();
}

// The parameter is unused because the coroutine takes its time from TweenSystem::currentFrameTime.
// A finished sequence is replaced by an empty one, so it is not stepped again.
void GridTileUnlockSystem::OnUpdate(float /*deltaTime*/) {
    if (expandingBackPack.Valid() && !expandingBackPack.MoveNext()) expandingBackPack = platform::Sequence();
}

void GridTileUnlockSystem::CheckIsFinishUnlockTurn() {
    // This early return keeps onFinishedUnlock from being raised twice.
    if (gameStat->finishedUnlock) return;
    bool over = false;
    if (CurrentTutorialState() != TutorialState::Finish) {
        over = gameStat->tutorialGridTiles.empty();
    } else {
        const int owed = Save().mainGame.openableBlockCount;
        gameStat->gamePlayUI->SetUnlockCounterText(gameStat->ConvertNumberTextUnitForInt(owed));
        // Having no locked tile left ends the phase even with unlocks still owed: with 3 owed and
        // all tiles open, over is true and the 3 stay in the save.
        over = owed <= 0 || !AnyTileLocked();
        if (over) gameStat->gamePlayUI->ShowUnlockCounter(false);
    }
    if (!over) return;
    // Set before the event, so listeners already see the phase as finished.
    gameStat->finishedUnlock = true;
    gameEvent->onFinishedUnlock.Raise();
}

void GridTileUnlockSystem::UpdateLockTileReticleGraphic() {
    if (CurrentTutorialState() == TutorialState::Unlock) {
        // All reticles are cleared first, so only the front tile of the tutorial list ends up
        // marked, and none when the list is empty.
        entityManager->Foreach<GridTileGroup>(
            [](GridTileGroup& group) { group.data1->reticleObject->SetActive(false); });
        if (gameStat->tutorialGridTiles.empty()) return;
        platform::SceneObject* reticle = gameStat->tutorialGridTiles.front()->reticleObject;
        reticle->SetActive(true);
        if (auto* animator = reticle->GetComponent<platform::AnimationController>())
            animator->SetBool("IsTutorial", true);
        return;
    }
    // The two vectors run in parallel: entry i of both describes the same tile. They must be
    // cleared and filled together, since the chosen indices are found from the counts and applied
    // to the tiles.
    unlockableGridTiles.clear();
    candidateNeighbours.clear();
    entityManager->Foreach<GridTileGroup>([this](GridTileGroup& group) {
        GridTileComponent& tile = *group.data1;
        tile.reticleObject->SetActive(false);
        // Once the phase is finished every tile stops here with its reticle hidden, and both lists
        // stay empty.
        if (!tile.isLock || gameStat->finishedUnlock) return;
        const int neighbours = UnlockedNeighbours(gameStat->CellOf(tile));
        if (neighbours == 0) return;
        unlockableGridTiles.push_back(&tile);
        candidateNeighbours.push_back(neighbours);
    });
    for (const int chosen : ChooseReticles(candidateNeighbours)) {
        unlockableGridTiles[static_cast<std::size_t>(chosen)]->reticleObject->SetActive(true);
    }
}

// The search direction is two-dimensional and its y steps along the grid's z: from cell (2, 0, 3),
// direction (0, 1) looks at (2, 0, 4). A null tile counts as not unlocked.
int GridTileUnlockSystem::UnlockedNeighbours(const platform::Vec3i& cell) const {
    int count = 0;
    for (const platform::Vec2i& direction : gameStat->searchDirection) {
        const GridTileComponent* neighbour =
            gameStat->TileAt({cell.x + direction.x, cell.y, cell.z + direction.y});
        if (neighbour != nullptr && !neighbour->isLock) ++count;
    }
    return count;
}

bool GridTileUnlockSystem::AnyTileLocked() const {
    return std::any_of(gameStat->gridTilesDic.begin(), gameStat->gridTilesDic.end(),
                       [](const auto& entry) { return entry.second->isLock; });
}

void GridTileUnlockSystem::OnTouchBegin(const platform::Vec3& screenPoint) {
    if (gameStat->finishedUnlock || gameStat->isTouchingWeapon) return;
    Tessel::Entity* entity = ScreenRayCastEntity(*gameStat->mainCamera, screenPoint,
                                                 gameStat->maxCastDistance, gameStat->gridLayerMask);
    if (entity == nullptr) return;
    auto* tile = entity->GetComponent<GridTileComponent>();
    if (tile == nullptr || !tile->isLock || !tile->reticleObject->ActiveSelf()) return;
    const platform::Vec3i cell = gameStat->CellOf(*tile);
    // Tutorial reticles are placed without looking at neighbours, so adjacency is tested here as
    // well.
    if (UnlockedNeighbours(cell) == 0) return;

    tile->isLock = false;
    tile->reticleObject->SetActive(false);
    tile->OnSetGraphicPerType(TileType::Normal);
    if (gameStat->unlockEffectPrefab != nullptr) {
        Tessel::Entity& effect = gameFunction->onSpawnEntityFromPool(*gameStat->unlockEffectPrefab);
        effect.transform->SetPosition(tile->owner()->transform->Position());
        gameEvent->onSpawnedEntity.Raise(effect);
    }
    // Comes after isLock is cleared and before the save and the end check.
    CanBackPackExpand(cell);
    if (CurrentTutorialState() == TutorialState::Unlock) {
        // Removing the tile moves the next tutorial tile to the front, where reticle placement
        // looks for it.
        std::erase(gameStat->tutorialGridTiles, tile);
    } else {
        // Lowered before WriteSave and the end check, so both work with the count after this
        // unlock.
        --Save().mainGame.openableBlockCount;
    }
    WriteSave();
    CheckIsFinishUnlockTurn();
    UpdateLockTileReticleGraphic();
    if (tile->normalTileAnimator != nullptr) tile->normalTileAnimator->Play("TileUnlock");
    // Raised after the state is settled. On the last unlock, listeners therefore get
    // onFinishedUnlock before this event.
    gameEvent->onUnlockGridTile.Raise(cell);
    gameEvent->onVribrate.Raise(Tessel::HapticsType::Medium);
}

// GrowTowards decides whether the level grows and fills in parentMove. The grid parent moves at
// once, while the model's scale follows over expandPeriod. Growth during a running animation drops
// the old sequence, and the new one starts from the scale reached so far.
void GridTileUnlockSystem::CanBackPackExpand(const platform::Vec3i& cell) {
    platform::Vec3 parentMove{0, 0, 0};
    if (!gameStat->currentBackPack->level.GrowTowards(cell, gameStat->maxHoriLevel, parentMove)) return;
    gameStat->gridParent->GetTransform().Translate(parentMove);
    expandingBackPack = platform::Sequence();
    gameEvent->onStartExpandingBackPack.Raise();
    expandingBackPack = MoveExpandingBackPack();
}

// Computed from the current level, so it gives the grown size only after GrowTowards has run.
platform::Vec3 GridTileUnlockSystem::TargetBackPackScale() const {
    const BackPackScaleSettings settings{gameStat->defaultXScale, gameStat->defaultZScale,
                                         gameStat->xExpandInterval, gameStat->zExpandInterval};
    const platform::Transform& graphic = gameStat->currentBackPack->backPackGraphic->GetTransform();
    return BackPackModelScale(gameStat->currentBackPack->level, settings, graphic.localScale);
}

// Applies the scale in one step, so loading shows no growth animation.
void GridTileUnlockSystem::SetupBackPack() {
    gameStat->currentBackPack->backPackGraphic->GetTransform().localScale = TargetBackPackScale();
}

platform::Sequence GridTileUnlockSystem::MoveExpandingBackPack() {
    platform::Transform& graphic = gameStat->currentBackPack->backPackGraphic->GetTransform();
    const platform::Vec3 start = graphic.localScale;
    const platform::Vec3 target = TargetBackPackScale();
    float t = 0;
    while (true) {
        t += TweenSystem::currentFrameTime;
        // Tested before the division, so a zero expandPeriod ends here. With a period of 1.0 and
        // frames of 0.3, three eased steps are shown and the fourth, at 1.2, leaves the loop.
        if (t >= gameStat->expandPeriod) break;
        graphic.localScale = start + (target - start) * Ease(t / gameStat->expandPeriod);
        co_yield nullptr;
    }
    // Sets the exact target, since the last eased step falls short of the period.
    graphic.localScale = target;
}

}  // namespace kro::BackPack
