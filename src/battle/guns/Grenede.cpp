/*
 * Runs a grenade attack as a coroutine that spans many frames. Attack hands the sequence to the
 * base class; the sequence aims, empties the magazine, keeps tracking through the windup and then
 * throws if a target is left. The thrown grenade is a separate entity, so the gun can be hidden,
 * moved and restarted without touching it. Both outcomes meet at the same restart and end with
 * EndOfAttack.
 */
#include "battle/guns/Grenede.h"

#include "battle/DetailedCalculator.h"
#include "battle/Groups.h"
#include "battle/guns/GrenadeThrow.h"
#include "framework/battle/SystemBaseItems.h"
#include "framework/battle/TweenSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"

namespace kro::Battle {
namespace {

// Switches only the renderers, so the gun object stays active while it cannot be seen. Null
// entries are skipped.
void ShowRenderers(GunComponent& gun, bool visible) {
    for (platform::Renderer* renderer : gun.renderers) {
        if (renderer != nullptr) {
            renderer->enabled = visible;
        }
    }
}

}  // namespace

void Grenede::Attack(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    StartAttackSequence(systemBaseItems, AttackIE(systemBaseItems, gun));
}

void Grenede::Throw(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    if (bulletPrefab == nullptr) {
        return;
    }
    BulletComponent& grenade = SpawnBullet(systemBaseItems, *bulletPrefab, gun);
    const platform::Transform& gunTransform = *gun.owner()->transform;
    Tessel::Entity& entity = *grenade.owner();
    entity.transform->SetPositionAndRotation(gunTransform.Position(), gunTransform.Rotation());
    // Reads targetEnemy without a check, so the caller must have made sure it is not null.
    const float distance =
        glm::distance(gunTransform.Position(), gun.targetEnemy->owner()->transform->Position());
    auto* move = entity.GetComponent<MoveComponent>();
    if (move != nullptr && move->rigidbody != nullptr) {
        move->rigidbody->AddForce(
            GrenadeThrow::LaunchImpulse(gun.firePoint->Forward(), throwAngle, throwPower, distance),
            platform::ForceMode::Impulse);
        move->rigidbody->AddTorque(DetailedCalculator::GetRandomizeVector(), platform::ForceMode::Impulse);
    }
}

platform::Sequence Grenede::AttackIE(SystemBaseItems& systemBaseItems, GunComponent& gun) const {
    platform::Sequence aim = GunLookAtEnemyIE(gun, interval_lookAtTarget);
    while (aim.MoveNext()) co_yield nullptr;
    if (gun.animator != nullptr) {
        gun.animator->SetEnabled(true);
    }
    // The magazine is spent before the windup, so losing the target during the windup does not
    // give the grenade back.
    gun.remainBulletCount = 0;
    PlayFire(gun);
    platform::Sequence windup = GunLookAtEnemyIE(gun, kWindupTime);
    while (windup.MoveNext()) co_yield nullptr;

    platform::SceneObject& gunObject = *gun.owner()->gameObject;
    // Tested after the windup because frames have passed since the aim. With no target, the throw
    // and the hidden wait are both skipped.
    if (gun.targetEnemy != nullptr) {
        Throw(systemBaseItems, gun);
        ShowRenderers(gun, false);
        platform::Sequence hidden = TweenSystem::WaitTime(kHiddenTime);
        while (hidden.MoveNext()) co_yield nullptr;
        // Moved while the renderers are still off, so the jump to the carry point is not seen.
        gun.owner()->transform->SetPosition(gun.holdedGunman->gunCarryPoint->Position());
    }
    // Off for one frame: the gun comes back with a fresh animation.
    gunObject.SetActive(false);
    co_yield nullptr;
    gunObject.SetActive(true);
    ShowRenderers(gun, true);
    EndOfAttack(gun);
}

}  // namespace kro::Battle
