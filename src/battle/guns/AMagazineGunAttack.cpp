#include "battle/guns/AMagazineGunAttack.h"

#include "battle/DetailedCalculator.h"
#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "data/master/ItemStatus.h"
#include "framework/battle/SystemBaseItems.h"
#include "framework/battle/TweenSystem.h"
#include "platform/core/Transform.h"

namespace kro::Battle {

void AMagazineGunAttack::Attack(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    StartAttackSequence(systemBaseItems, AttackIE(systemBaseItems, gun));
}

bool AMagazineGunAttack::BetweenShots(SystemBaseItems& systemBaseItems, GunComponent& gun,
                                      const platform::Vec3& offset, float p) {
    if (gun.targetEnemy != nullptr && gun.targetEnemy->owner() != nullptr) {
        const float distance =
            glm::distance(gun.targetEnemy->owner()->transform->Position(), gun.owner()->transform->Position());
        if (distance < gun.gunStatus->attackRange) {
            GunLookAtEnemyIEFunc(gun, nullptr, offset, p);
            return false;
        }
    }
    gun.targetEnemy = nullptr;
    gun.targetEnemyEC = nullptr;
    if (p <= 0.5F) {
        gun.targetEnemy = systemBaseItems.gameStat->GetMostNearByEnemy(systemBaseItems, gun);
        return false;
    }
    const int revolverSize = gun.gunStatus->revolverSize;
    gun.stateChangeCounter = revolverSize > 0 ? gun.stateChangeTime * (static_cast<float>(gun.remainBulletCount) /
                                                                       static_cast<float>(revolverSize))
                                              : 0.0F;
    gun.remainBulletCount = 0;
    return true;
}

platform::Sequence AMagazineGunAttack::AttackIE(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    const platform::Vec3 offset = DetailedCalculator::GetRandomizeVector() * gunCollectOffsetRadius;
    platform::Sequence aim = GunLookAtEnemyIE(gun, interval_lookAtTarget);
    while (aim.MoveNext()) co_yield nullptr;

    const float interval = gun.gunStatus->attackInterval;
    bool ended = false;
    bool gaveUp = false;
    auto endAttack = [&ended, &gun] {
        ended = true;
        EndOfAttack(gun);
    };
    platform::Sequence step;
    while (true) {
        if (step.IsDone()) {
            if (gun.remainBulletCount <= 0) {
                if (!ended) EndOfAttack(gun);
                co_return;
            }
            FireStep(systemBaseItems, gun);
            if (gun.remainBulletCount <= 0) {
                step = TweenSystem::Delay(interval, endAttack);
            } else {
                step = TweenSystem::Tween(interval, [&systemBaseItems, &gun, &gaveUp, offset](float p) {
                    if (!gaveUp) gaveUp = BetweenShots(systemBaseItems, gun, offset, p);
                });
            }
        }
        step.MoveNext();
        if (gaveUp) {
            gaveUp = false;
            step = TweenSystem::Delay(interval, endAttack);
        }
        co_yield nullptr;
    }
}

}  // namespace kro::Battle
