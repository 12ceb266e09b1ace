/*
 * Runs the rocket attack as a coroutine: show the loaded rocket, aim, fire, wait, end. The visible
 * rocket on the gun is a renderer's object switched on and off, while the one that flies is a
 * newly spawned bullet entity.
 */
#include "battle/guns/RocketLauncher.h"

#include "battle/Groups.h"
#include "framework/battle/SystemBaseItems.h"
#include "framework/battle/TweenSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace kro::Battle {
namespace {

// Finds the loaded rocket by its fixed place in the renderer list. The list needs at least two
// entries for index 1; a shorter list or a null entry gives null, and callers then skip the show
// or hide step.
platform::SceneObject* LoadedRocket(const GunComponent& gun) {
    if (gun.renderers.size() <= RocketLauncher::kLoadedRocketRenderer) {
        return nullptr;
    }
    platform::Renderer* renderer = gun.renderers[RocketLauncher::kLoadedRocketRenderer];
    return renderer != nullptr ? &renderer->Object() : nullptr;
}

}  // namespace

void RocketLauncher::Attack(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    StartAttackSequence(systemBaseItems, AttackIE(systemBaseItems, gun));
}

void RocketLauncher::Fire(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    if (bulletPrefab != nullptr) {
        BulletComponent& rocket = SpawnBullet(systemBaseItems, *bulletPrefab, gun);
        Tessel::Entity& entity = *rocket.owner();
        if (auto* move = entity.GetComponent<MoveComponent>()) {
            const platform::Vec3 toTarget =
                gun.targetEnemy->owner()->transform->Position() - gun.owner()->transform->Position();
            const float length = glm::length(toTarget);
            // Dividing by a near-zero length would give a useless direction, so a target on top of
            // the gun yields zero.
            move->direction = length > 1e-5F ? toTarget / length : platform::Vec3{0, 0, 0};
            move->moveSpeed = 1.0F;
        }
        entity.gameObject->SetLayer(gun.holdedGunman->owner()->gameObject->Layer());
    }
    ShowMuzzleEffect(systemBaseItems, gun);
    PlayFire(gun);
    if (platform::SceneObject* loaded = LoadedRocket(gun)) {
        loaded->SetActive(false);
    }
}

platform::Sequence RocketLauncher::AttackIE(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    // Undoes the hiding done by Fire in the previous attack.
    if (platform::SceneObject* loaded = LoadedRocket(gun)) {
        loaded->SetActive(true);
    }
    platform::Sequence aim = GunLookAtEnemyIE(gun, interval_lookAtTarget);
    while (aim.MoveNext()) co_yield nullptr;
    // Checked once the aim is over because Fire dereferences the target.
    if (gun.targetEnemy == nullptr) {
        EndOfAttack(gun);
        co_return;
    }
    Fire(systemBaseItems, gun);
    platform::Sequence wait = TweenSystem::WaitTime(kAfterShotWait);
    while (wait.MoveNext()) co_yield nullptr;
    EndOfAttack(gun);
}

}  // namespace kro::Battle
