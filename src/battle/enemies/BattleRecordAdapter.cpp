#include "battle/enemies/BattleRecordAdapter.h"

#include "battle/components/AttackerComponent.h"
#include "battle/components/HitpointComponent.h"
#include "battle/components/MoveComponent.h"
#include "battle/guns/ShotGun.h"
#include "framework/battle/EntityComponent.h"
#include "platform/core/SceneObject.h"

namespace kro::Battle {

namespace {

template <class T>
T* FirstOf(EntityComponent& holder) {
    for (const auto& component : holder.components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

}  // namespace

int* BattleRecordAdapter::ShotGunBulletCount(kro::Common::GunStatus& gun) const {
    auto* shotGun = dynamic_cast<ShotGun*>(gun.gunAttackFunc.Item());
    return shotGun != nullptr ? &shotGun->fireBulletNum : nullptr;
}

bool BattleRecordAdapter::ApplyEnemyStatus(platform::SceneObject& enemy, int hitPoints, float moveSpeed,
                                           int attackPower) const {
    auto* holder = enemy.GetComponent<EntityComponent>();
    HitpointComponent* hp = holder != nullptr ? FirstOf<HitpointComponent>(*holder) : nullptr;
    if (hp == nullptr) return false;
    hp->currentHP = hitPoints;
    hp->maxHP = hitPoints;
    if (auto* move = FirstOf<MoveComponent>(*holder)) move->moveSpeed = moveSpeed;
    if (auto* attacker = FirstOf<AttackerComponent>(*holder)) attacker->attackStatus.power = attackPower;
    return true;
}

}  // namespace kro::Battle
