// EnemySpawnSystem - fills a battle floor with enemies while its clock runs.
//
// Two independent sources, both built once per floor in
// SystemSetupBeforeStart from GameStat::floorData:
//   - the fixed schedule: one variation block of the floor, chosen at random,
//     as a stack of releases (SpawnQueueItem); at most one release leaves the
//     stack per frame, once the counting-down clock has fallen below its
//     threshold. A set of one enemy drops in at a fresh spawn point; a larger
//     set drops in one enemy every spawnTime / spawnCount seconds, all around
//     one sampled point (0.5 units off in random directions), with a warning
//     marker when it is large enough.
//   - the random spawners: each SpawnEnemyInfo's own interval timer; an
//     elapsed interval spawns one plain entity (no tier, no drop-in, no AI
//     start) with chance spawnRate. A copy reused from the pool is reset as
//     for the schedule, so an earlier life (dead, tiered, a boss) leaves nothing.
// A fixed-schedule enemy drops in (EnemySpawnIE): it falls from 10 units
// above its landing point on the effect layer (guns ignore it), lands on the
// ground, waits 2.5 s and only then gets its AI (onEnemySpawnEffectCompleted).
// Its tier scales hit points, attack power and speed from the template's
// own values, so a pooled enemy never compounds them; bosses get the
// hit-point gauge and an extra gem. Multi-frame work runs as sequences
// handed to the tween system (onTweenActivate); without one listening no
// fixed-schedule enemy appears. Updates every frame; uses SpawnEffectUI.
#pragma once

#include <vector>

#include "battle/enemies/SpawnEffectUI.h"
#include "battle/enemies/SpawnQueueItem.h"
#include "battle/ui/CanvasFields.h"
#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"
#include "framework/battle/ISystemUseUI.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/render/NameHash.h"

namespace platform {
class Camera;
class SceneObject;
struct NavHit;
}  // namespace platform

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::Battle {

struct EnemySpawnCounterInfo {
    float counter = 0.0F;  // seconds accumulated
    float inteval = 0.0F;  // seconds until the next roll
};

class EnemySpawnSystem final : public AGameSystem,
                               public Tessel::IUpdateSystem,
                               public ISystemUseUI<SpawnEffectUI> {
public:
    // Where tier application finds the untouched values in an enemy template's component list.
    static constexpr int COMPONENTINDEX_AIINPUT = 0;
    static constexpr int COMPONENTINDEX_HITPOINT = 1;
    static constexpr int COMPONENTINDEX_MOVE = 2;
    static constexpr int COMPONENTINDEX_ATTACK = 5;
    static constexpr int FALLING_ANIMHASH = platform::NameHash("Falling");
    static constexpr int FALLIMPACT_PARAMHASH = platform::NameHash("FallImpact");
    static constexpr float kFallHeight = 10.0F;         // world units above the landing point
    static constexpr float kFallSpeed = 10.0F;          // units per second at the start of the fall
    static constexpr float kWaitAfterImpacting = 2.5F;  // seconds between landing and AI start
    static constexpr float kGroupSpread = 0.5F;         // world units around a group's spawn point
    static constexpr platform::Vec2 WARNIMAGE_PADDING{10, 10};
    // Taken once, when the class is first used: the screen in pixels and the warning marker template's size.
    [[nodiscard]] static platform::Vec2 SCREEN_SIZE();
    [[nodiscard]] static platform::Vec2 WARNIMAGE_SIZE();

    EnemySpawnSystem();

    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

    void SetupSpawnCounter();
    void InitSpawnCounter(int index);
    void SetupFixSpawnList();
    void SpawnFixEnemies();
    void SpawnRandomEnemies(float deltaTime);
    void UpdateEnemyWarningUI(float deltaTime);

    // A single enemy at a fresh spawn point; nothing when the mesh has no point.
    void EnemySpawn(const platform::SceneObject& enemyTemplate, int tier, bool isShowHPBar);
    // An enemy dropping in `randomize` units off the hit in a random ground direction.
    void EnemySpawn(const platform::SceneObject& enemyTemplate, const platform::NavHit& hit, float randomize,
                    int tier, bool isShowHPBar);

    // Scales the entity's values from the template's by the tier (see EnemyTier.cpp).
    static void ApplyTier(Tessel::Entity& entity, const platform::SceneObject& enemyTemplate, int tier);
    // Gives the entity the template's own values where a tier sets them (hit points, attack, speed,
    // rewards, look): what a copy that never had a tier has.
    static void ResetTierValues(Tessel::Entity& entity, const platform::SceneObject& enemyTemplate);
    // One sure gem drop on top of the enemy's others.
    static void SetupBoss(Tessel::Entity& entity);
    // Gives a pooled enemy the template's extra drops again: a boss gem or an
    // emptied list (floor time-out) from the copy's last use must not carry over.
    static void RestoreDropItems(Tessel::Entity& entity, const platform::SceneObject& enemyTemplate);
    // Undoes what an earlier life left on a pooled copy before it is announced again: its gauge,
    // drops (a boss gem), layer, AI state and body as the template has them, and, for a walking
    // enemy, the template's untiered values. A fresh copy is left as it is.
    static void ResetPooledCopy(Tessel::Entity& entity, const platform::SceneObject& enemyTemplate);

    [[nodiscard]] const std::vector<SpawnQueueItem>& FixSpawnQueues() const noexcept {
        return fixSpawnQueues;
    }
    [[nodiscard]] const std::vector<EnemySpawnCounterInfo>& EnemySpawnCounter() const noexcept {
        return enemySpawnCounter;
    }

private:
    void StartSequence(platform::Sequence sequence);
    // Both spawn paths take their enemies here: a copy from the pool, reset, not yet announced.
    Tessel::Entity& TakeEnemyFromPool(const platform::SceneObject& enemyTemplate);
    [[nodiscard]] platform::Sequence SpawnFixEnemiesIE(SpawnQueueItem item);
    [[nodiscard]] platform::Sequence EnemySpawnIE(const platform::SceneObject& enemyTemplate,
                                                  platform::Vec3 fallImpactPos, float waitAfterImpacting,
                                                  int tier, bool isShowHPBar);

    platform::Camera* mainCamera = nullptr;
    std::vector<SpawnQueueItem> fixSpawnQueues;  // a stack: the back is the top
    std::vector<EnemySpawnCounterInfo> enemySpawnCounter;
};

}  // namespace kro::Battle
