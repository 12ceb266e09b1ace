/*
 * Holds the fixed part of every enemy attack, leaving the sequence and the two setup hooks to the
 * concrete pattern. StartAttack stores the sequence that Attack later advances, one step a call,
 * and EndAttack drops it before the closing hook runs. Both warning spawners go through one helper
 * and differ only in template and scale.
 */
#include "battle/enemies/AAIAttackFunction.h"

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/EntitySpawning.h"
#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemyContext.h"
#include "framework/battle/LifeTimeComponent.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/SceneObject.h"

namespace kro::Battle {

namespace {

// The prefab must exist and its entity must carry a LifeTimeComponent, as both are dereferenced
// without a test.
Tessel::Entity& SpawnWarning(SystemBaseItems& items, const platform::SceneObject* prefab, float lifeTime,
                             const platform::Vec3& spawnPos, const platform::Vec3& scale) {
    Tessel::Entity& effect = SpawnEntityAt(items, *prefab, spawnPos);
    effect.transform->localScale = scale;
    effect.GetComponent<LifeTimeComponent>()->lifetime = lifeTime;
    return effect;
}

}  // namespace

void AAIAttackFunction::StartAttack(SystemBaseItems& items, AIInputGroup& group) {
    currentAttackIE = AttackIE(items, group);
    platform::Transform& body = *group.entity->transform;
    const platform::Vec3 player = PlayerPosition(*items.gameStat);
    // Aiming at the enemy's own height keeps the turn level: from (0, 1, 0) with the player at (3,
    // 0, 4) it looks at (3, 1, 4), so the body never tilts.
    body.LookAt({player.x, body.Position().y, player.z});
    StartAttackSetup(items, group);
}

bool AAIAttackFunction::Attack(SystemBaseItems& /*items*/, AIInputGroup& /*group*/, float /*deltaTime*/) {
    // No sequence counts as finished, which sends the caller on to EndAttack.
    if (!currentAttackIE.Valid()) return false;
    return currentAttackIE.MoveNext();
}

void AAIAttackFunction::EndAttack(SystemBaseItems& items, AIInputGroup& group) {
    currentAttackIE = platform::Sequence();
    EndAttackSetup(items, group);
}

Tessel::Entity& AAIAttackFunction::SpawnAttackPredictEffect(SystemBaseItems& items, float lifeTime,
                                                            const platform::Vec3& spawnPos, float scale) {
    return SpawnWarning(items, Resources().attackPredictEffectPrefab_Circle, lifeTime, spawnPos,
                        {scale, 1.0F, scale});
}

Tessel::Entity& AAIAttackFunction::SpawnAttackPredictEffect(SystemBaseItems& items, float lifeTime,
                                                            const platform::Vec3& spawnPos,
                                                            const platform::Vec3& boxScale) {
    return SpawnWarning(items, Resources().attackPredictEffectPrefab_Box, lifeTime, spawnPos, boxScale);
}

}  // namespace kro::Battle
