/*
 * Writes imported enemy values onto components found by type, and hands out a pointer into a gun's
 * attack pattern so that the caller can change the count in place.
 */
#include "battle/enemies/BattleRecordAdapter.h"

#include "battle/components/AttackerComponent.h"
#include "battle/components/HitpointComponent.h"
#include "battle/components/MoveComponent.h"
#include "battle/guns/ShotGun.h"
#include "framework/battle/EntityComponent.h"
#include "platform/core/SceneObject.h"

namespace kro::Battle {

int* BattleRecordAdapter::ShotGunBulletCount(kro::Common::GunStatus& gun) const {
    auto* shotGun = dynamic_cast<ShotGun*>(gun.gunAttackFunc.Item());
    return shotGun != nullptr ? &shotGun->fireBulletNum : nullptr;
}

bool BattleRecordAdapter::ApplyEnemyStatus(platform::SceneObject& enemy, int hitPoints, float moveSpeed,
                                           int attackPower) const {
    auto* holder = enemy.GetComponent<EntityComponent>();
    HitpointComponent* hp = holder != nullptr ? holder->Find<HitpointComponent>() : nullptr;
    // The hit-point component is the one requirement: a missing holder or component returns false
    // before the first write, so false means the enemy is unchanged.
    if (hp == nullptr) return false;
    hp->currentHP = hitPoints;
    hp->maxHP = hitPoints;
    if (auto* move = holder->Find<MoveComponent>()) move->moveSpeed = moveSpeed;
    if (auto* attacker = holder->Find<AttackerComponent>()) attacker->attackStatus.power = attackPower;
    return true;
}

}  // namespace kro::Battle
