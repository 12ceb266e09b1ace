/*
 * Turns a floor's data into pending spawns once, then releases them frame by frame.
 * SystemSetupBeforeStart has to run before the updates, since the timers, the stack and the filled
 * pools come from it. An update serves the stack first, then the random timers, then the warning
 * markers. Scheduled enemies go through EnemySpawn into a sequence handed to the tween event,
 * while random ones are placed within the same call. Both paths meet in TakeEnemyFromPool.
 */
#include "battle/enemies/EnemySpawnSystem.h"

#include <stdexcept>
#include <string>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/GameStat.h"
#include "battle/enemies/EnemyContext.h"
#include "battle/enemies/FloorPools.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/StageData.h"
#include "data/save/SaveData.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/TweenSystem.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {

namespace {

// Taken when the class is first used, as the marker layout expects.
struct MarkerMetrics {
    platform::Vec2 screenSize;
    platform::Vec2 markerSize;
};

const MarkerMetrics& Metrics() {
    // A function-local static is initialised on the first call only, so a later change of screen
    // size is not seen here; the constructor calls Metrics so that this happens at construction at
    // the latest. A missing image or rect gives a marker size of zero.
    static const MarkerMetrics metrics = [] {
        const platform::UiImage* prefab = Resources().warningImagePrefab;
        const auto* rect = prefab != nullptr ? prefab->Object().GetComponent<platform::UiRect>() : nullptr;
        return MarkerMetrics{
            {static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())},
            rect != nullptr ? rect->Size() : platform::Vec2(0, 0)};
    }();
    return metrics;
}

const kro::Common::EnemyDefinition& Definition() {
    return *Resources().enemyDefinition;
}

const platform::SceneObject& EnemyTemplate(int enemyID) {
    return *Definition().definedEnemyList()[static_cast<std::size_t>(enemyID)];
}

}  // namespace

platform::Vec2 EnemySpawnSystem::SCREEN_SIZE() {
    return Metrics().screenSize;
}

platform::Vec2 EnemySpawnSystem::WARNIMAGE_SIZE() {
    return Metrics().markerSize;
}

EnemySpawnSystem::EnemySpawnSystem() : mainCamera(platform::Camera::Main()) {
    (void)Metrics();
}

void EnemySpawnSystem::SystemSetupBeforeStart() {
    SetupSpawnCounter();
    SetupFixSpawnList();
    // The pool needs are worked out from the stack SetupFixSpawnList has just built, so this call
    // has to come after it.
    FillPools(
        *gameFunction, *entityManager,
        FloorPoolNeeds(fixSpawnQueues, Definition().definedEnemyList(), *gameStat->floorData, Resources()));
}

void EnemySpawnSystem::OnUpdate(float deltaTime) {
    SpawnFixEnemies();
    SpawnRandomEnemies(deltaTime);
    UpdateEnemyWarningUI(deltaTime);
}

void EnemySpawnSystem::SetupSpawnCounter() {
    enemySpawnCounter.assign(gameStat->floorData->spawnEnemies.size(), EnemySpawnCounterInfo{});
    for (std::size_t i = 0; i < enemySpawnCounter.size(); ++i) InitSpawnCounter(static_cast<int>(i));
}

void EnemySpawnSystem::InitSpawnCounter(int index) {
    const kro::Common::SpawnEnemyInfo& spawner =
        gameStat->floorData->spawnEnemies[static_cast<std::size_t>(index)];
    EnemySpawnCounterInfo& info = enemySpawnCounter[static_cast<std::size_t>(index)];
    info.counter = 0.0F;
    // The error term only lengthens the wait: an interval of 5 with an error of 2 gives 5 to 7
    // seconds, drawn anew each time the timer restarts.
    info.inteval = spawner.spawnInterval + platform::Random::Range(0.0F, spawner.spawnIntervalError);
}

void EnemySpawnSystem::SetupFixSpawnList() {
    const int floorIndex = SaveDataOf().mainGame.currentFloor;
    const kro::Common::FloorData& floor =
        gameStat->stageData->floorDatas.at(static_cast<std::size_t>(floorIndex));
    // Cleared ahead of the early return, so a floor without variations ends with an empty stack
    // and not with the one from an earlier set-up.
    fixSpawnQueues.clear();
    if (floor.fixSpawnVeriations.empty()) return;
    const int block = platform::Random::Range(0, static_cast<int>(floor.fixSpawnVeriations.size()));
    fixSpawnQueues = BuildFixSpawnStack(floor, Definition().enemySetTables(), block);
}

void EnemySpawnSystem::SpawnFixEnemies() {
    if (fixSpawnQueues.empty()) return;
    // The clock counts down: an item with spawnTime 60 waits while battleTime is 60 or more and
    // leaves at 59.9. Only the back is tested, so the stack must hold its highest threshold there.
    if (gameStat->battleTime >= fixSpawnQueues.back().spawnTime) return;
    SpawnQueueItem item = std::move(fixSpawnQueues.back());
    fixSpawnQueues.pop_back();
    // Counts below 2 take the direct path, which also keeps a count of 0 away from the division in
    // SpawnFixEnemiesIE.
    if (item.enemySetTable.spawnCount < 2) {
        EnemySpawn(EnemyTemplate(item.enemySetTable.enemyID), item.tier, item.isShowHPBar);
        return;
    }
    StartSequence(SpawnFixEnemiesIE(std::move(item)));
}

// The item is taken by value so that the coroutine frame owns it; the reference `set` points into
// that copy and stays valid after SpawnFixEnemies has returned.
platform::Sequence EnemySpawnSystem::SpawnFixEnemiesIE(SpawnQueueItem item) {
    const kro::Common::EnemySetTable& set = item.enemySetTable;
    const platform::SceneObject& enemyTemplate = EnemyTemplate(set.enemyID);
    // Four enemies over 2 s give an interval of 0.5 s, and the first one drops when the counter
    // reaches 0.5, not at once.
    const float interval = set.spawnTime / static_cast<float>(set.spawnCount);
    float counter = TweenSystem::timeInFrame;
    const platform::NavHit hit = gameStat->GetSpawnPositionOnNMS();
    // The item has already left the stack, so without a spawn point the whole group is skipped and
    // not tried again.
    if (!hit.hit) co_return;
    if (set.spawnCount >= Resources().warningAppearEnemyCountThreshold) {
        canvas1->ShowWarning(*Resources().warningImagePrefab, Resources().warningImageActiveTime,
                             hit.position);
    }
    int released = 0;
    while (true) {
        // A long frame releases several enemies: a counter of 1.2 with an interval of 0.5 releases
        // two and carries 0.2 over. With an interval of 0 the whole set leaves in one pass, ended
        // by the count check.
        while (counter >= interval) {
            counter -= interval;
            EnemySpawn(enemyTemplate, hit, kGroupSpread, item.tier, item.isShowHPBar);
            if (++released >= set.spawnCount) co_return;
        }
        counter += TweenSystem::timeInFrame;
        co_yield nullptr;
    }
}

void EnemySpawnSystem::EnemySpawn(const platform::SceneObject& enemyTemplate, int tier, bool isShowHPBar) {
    const platform::NavHit hit = gameStat->GetSpawnPositionOnNMS();
    if (!hit.hit) return;
    EnemySpawn(enemyTemplate, hit, 0.0F, tier, isShowHPBar);
}

void EnemySpawnSystem::EnemySpawn(const platform::SceneObject& enemyTemplate, const platform::NavHit& hit,
                                  float randomize, int tier, bool isShowHPBar) {
    // The sequence advances only if a listener takes it, so with none registered it is not even
    // created.
    if (gameEvent->onTweenActivate.ListenerCount() == 0) return;
    const platform::Vec3 impact = hit.position + RandomGroundDirection() * randomize;
    StartSequence(EnemySpawnIE(enemyTemplate, impact, kWaitAfterImpacting, tier, isShowHPBar));
}

void EnemySpawnSystem::StartSequence(platform::Sequence sequence) {
    gameEvent->onTweenActivate.Raise(this, sequence);
}

Tessel::Entity& EnemySpawnSystem::TakeEnemyFromPool(const platform::SceneObject& enemyTemplate) {
    const auto* holder = enemyTemplate.GetComponent<EntityComponent>();
    if (holder == nullptr) {
        throw std::logic_error("the enemy template \"" + enemyTemplate.name + "\" has no EntityComponent");
    }
    Tessel::Entity& entity = gameFunction->onSpawnEntityFromPool(*holder);
    ResetPooledCopy(entity, enemyTemplate);
    return entity;
}

void EnemySpawnSystem::SpawnRandomEnemies(float deltaTime) {
    const auto& spawners = gameStat->floorData->spawnEnemies;
    for (std::size_t i = 0; i < enemySpawnCounter.size(); ++i) {
        EnemySpawnCounterInfo& info = enemySpawnCounter[i];
        info.counter += deltaTime;
        if (info.counter < info.inteval) continue;
        // Restarted before the roll and the point search, so a failed roll or a missing point
        // costs a full new interval instead of a retry in the next frame. With a spawnRate of
        // 0.25, draws from 0.25 upwards spawn nothing.
        InitSpawnCounter(static_cast<int>(i));
        if (platform::Random::Range(0.0F, 1.0F) >= spawners[i].spawnRate) continue;
        const platform::NavHit hit = gameStat->GetSpawnPositionOnNMS();
        if (!hit.hit) continue;
        // Reset like the schedule's copies: a pooled copy may have died as a tiered boss, and would
        // come back dead, on the dead layer, with that tier's values and a gem.
        Tessel::Entity& entity = TakeEnemyFromPool(*spawners[i].enemyPrefab);
        gameEvent->onSpawnedEntity.Raise(entity);
        entity.transform->SetPosition(hit.position);
    }
}

void EnemySpawnSystem::UpdateEnemyWarningUI(float deltaTime) {
    canvas1->UpdateWarnings(deltaTime, mainCamera, SCREEN_SIZE(), WARNIMAGE_SIZE(), WARNIMAGE_PADDING);
}

}  // namespace kro::Battle
