/*
 * Spends one bullet per step, sends it along the fire point's forward, and adds the muzzle effect,
 * the fire cue and a light haptic.
 */
#include "battle/guns/HandGun.h"

#include "battle/Groups.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/Transform.h"

namespace kro::Battle {

void HandGun::FireStep(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    // Lowered before the prefab check, so the magazine runs down even without a prefab.
    --gun.remainBulletCount;
    if (bulletPrefab != nullptr) {
        BulletComponent& bullet = SpawnBullet(systemBaseItems, *bulletPrefab, gun);
        if (auto* move = bullet.owner()->GetComponent<MoveComponent>()) {
            move->direction = gun.firePoint->Forward();
        }
    }
    ShowMuzzleEffect(systemBaseItems, gun);
    PlayFire(gun);
    systemBaseItems.gameEvent->onVribrate.Raise(HapticsType::Light);
}

}  // namespace kro::Battle
