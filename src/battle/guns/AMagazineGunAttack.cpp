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
        const float distance = glm::distance(gun.targetEnemy->owner()->transform->Position(),
                                             gun.owner()->transform->Position());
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
    gun.stateChangeCounter =
        revolverSize > 0 ? gun.stateChangeTime *
                               (static_cast<float>(gun.remainBulletCount) / static_cast<float>(revolverSize))
                         : 0.0F;
    gun.remainBulletCount = 0;
    return true;
}

platform::Sequence AMagazineGunAttack::AttackIE(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    const platform::Vec3 offset = DetailedCalculator::GetRandomizeVector() * gunCollectOffsetRadius;
    platform::Sequence aim = GunLookAtEnemyIE(gun, interval_lookAtTarget);
    while (aim.MoveNext()) co_yield nullptr;
    // An empty magazine (a size of 0 in the gun's row, or attachments taking more than it holds) has
    // no shot to wait after: the attack ends as soon as the aim is done.
    if (gun.remainBulletCount <= 0) {
        EndOfAttack(gun);
        co_return;
    }

    // The between-shots tween and the closing delay are written out here (the tween system's
    // Tween and Delay, step for step) so that a shot creates no callable.
    const float interval = gun.gunStatus->attackInterval;
    while (gun.remainBulletCount > 0) {
        FireStep(systemBaseItems, gun);
        if (gun.remainBulletCount <= 0) {
            break;
        }
        bool gaveUp = false;
        for (float counter = 0.0F; counter < interval && !gaveUp; counter += TweenSystem::timeInFrame) {
            gaveUp = BetweenShots(systemBaseItems, gun, offset, counter / interval);
            co_yield nullptr;
        }
        if (gaveUp) {
            break;
        }
        BetweenShots(systemBaseItems, gun, offset, 1.0F);
    }
    for (float counter = 0.0F; counter < interval; counter += TweenSystem::timeInFrame) co_yield nullptr;
    EndOfAttack(gun);
}

}  // namespace kro::Battle
