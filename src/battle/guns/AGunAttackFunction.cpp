/*
 * Supplies the steps a gun's attack is put together from: aiming, spawning the bullet, the flash,
 * the animation and the closing state change. A pattern hands its sequence to StartAttackSequence,
 * which passes it on through the tween event, and the sequence then works on the gun over many
 * frames. The steps share the gun itself, above all targetEnemy, which aiming reads afresh at
 * every step and EndOfAttack clears. EndOfAttack belongs at the end, because it drops the target
 * and moves the gun to Reloading.
 */
#include "battle/guns/AGunAttackFunction.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/DetailedCalculator.h"
#include "battle/EntitySpawning.h"
#include "battle/Groups.h"
#include "battle/bullets/ABulletTypeFunc.h"
#include "data/master/ItemStatus.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/LifeTimeComponent.h"
#include "framework/battle/SystemBaseItems.h"
#include "framework/battle/TweenSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace kro::Battle {

// Goes through the gunman's transform, so the resting point follows the gunman as it moves and
// turns. The gun must have a gunman.
platform::Vec3 AGunAttackFunction::RestingWorldPosition(const GunComponent& gun) {
    return gun.holdedGunman->owner()->transform->TransformPoint(gun.gunCollectLocalPos);
}

void AGunAttackFunction::GunLookAtEnemyIEFunc(GunComponent& gun,
                                              const platform::Transform* /*gunCollectCenterTransform*/,
                                              const platform::Vec3& gunCollectOffset, float proceed) {
    // With the target gone the gun keeps its present pose for this step.
    if (gun.targetEnemy == nullptr || gun.targetEnemy->owner() == nullptr) {
        return;
    }
    platform::Transform& transform = *gun.owner()->transform;
    const platform::Vec3 position = transform.Position();
    const platform::Vec3 aimPoint = RestingWorldPosition(gun) + gunCollectOffset;
    // Each step covers a share of the gap still left, not of the whole way: two steps at 0.5 leave
    // a quarter of it. Progress 1 lands on the aim point wherever the earlier steps ended.
    transform.SetPosition(position + std::clamp(proceed, 0.0F, 1.0F) * (aimPoint - position));
    const platform::Vec3 toTarget = gun.targetEnemy->owner()->transform->Position() - transform.Position();
    const platform::Quat aim = platform::LookRotation(toTarget) * Resources().gunShotDirectionOffsetRot;
    // The turn runs ahead of the move: progress 0.8 gives 0.8 * 1.25 = 1, so the gun faces the
    // target fully for the last fifth.
    transform.SetRotation(glm::slerp(transform.Rotation(), aim, std::clamp(proceed * 1.25F, 0.0F, 1.0F)));
}

platform::Sequence AGunAttackFunction::GunLookAtEnemyIE(GunComponent& gun, float time) const {
    // Drawn once per aim, since a new offset on every frame would make the gun jitter.
    const platform::Vec3 offset = DetailedCalculator::GetRandomizeVector() * gunCollectOffsetRadius +
                                  platform::kUp * gunCollectOffsetFixY;
    // The tween system's Tween, step for step: progress 0, rising fractions below 1, then exactly 1.
    for (float counter = 0.0F; counter < time; counter += TweenSystem::timeInFrame) {
        // Dividing by time needs no guard: at 0 or less the loop is not entered and the final step
        // runs alone.
        GunLookAtEnemyIEFunc(gun, nullptr, offset, counter / time);
        co_yield nullptr;
    }
    GunLookAtEnemyIEFunc(gun, nullptr, offset, 1.0F);
}

void AGunAttackFunction::EndOfAttack(GunComponent& gun) {
    gun.targetEnemy = nullptr;
    gun.targetEnemyEC = nullptr;
    gun.state = GunComponent::State::Reloading;
    if (auto* move = gun.owner()->GetComponent<MoveComponent>();
        (move != nullptr) && (move->rigidbody != nullptr)) {
        move->rigidbody->SetKinematic(false);
    }
}

BulletComponent& AGunAttackFunction::SpawnBullet(SystemBaseItems& systemBaseItems,
                                                 const platform::SceneObject& bulletPrefab,
                                                 GunComponent& gun) {
    Tessel::Entity& entity = SpawnEntity(systemBaseItems, bulletPrefab);
    auto* bullet = entity.GetComponent<BulletComponent>();
    if (bullet == nullptr) {
        throw std::logic_error("the bullet template \"" + bulletPrefab.name + "\" has no BulletComponent");
    }
    const platform::SceneObject& gunman = *gun.holdedGunman->owner()->gameObject;
    const platform::Transform& muzzle = *gun.firePoint;
    bullet->despawnRange = gun.gunStatus->attackRange;
    bullet->spawnPos = muzzle.Position();
    bullet->firedGun = &gun;
    // The hit collider, the attack collider and the tag all take the gunman's values, so they
    // depend on who fired and not on the template.
    if (bullet->hitCollider != nullptr) {
        bullet->hitCollider->Object().SetLayer(gunman.Layer());
    }
    // Runs once the range, muzzle point, gun and hit layer are set, but before the attack status
    // and the entity's transform, so a setup must not count on those two.
    if (auto* setup = dynamic_cast<IBulletTypeFuncReqSetup*>(bullet->bulletType.Item())) {
        setup->BulletSetup(*bullet, systemBaseItems);
    }
    if (auto* attacker = entity.GetComponent<AttackerComponent>()) {
        attacker->attackStatus = gun.gunStatus->attackStatus;
        if (attacker->attackCollider != nullptr) {
            attacker->attackCollider->Object().SetLayer(gunman.Layer());
        }
        // Added after the assignment above, which would wipe the bonuses out. With power 10,
        // damage 3 and additionalDamage 2 the bullet carries 15.
        attacker->attackStatus.power +=
            gun.attachmentApplyInfo.damage + gun.permanentUpgradeApplyInfo.additionalDamage;
    }
    entity.gameObject->tag = gunman.tag;
    entity.transform->SetPositionAndRotation(muzzle.Position(), muzzle.Rotation());
    return *bullet;
}

void AGunAttackFunction::ShowMuzzleEffect(SystemBaseItems& systemBaseItems, GunComponent& gun) {
    const platform::SceneObject* effect = Resources().bulletExplosionEffectPrefab;
    if (effect == nullptr) {
        return;
    }
    const auto* holder = effect->GetComponent<EntityComponent>();
    if (holder == nullptr) {
        return;
    }
    Tessel::Entity& flash = systemBaseItems.gameFunction->onSpawnEntityFromPool(*holder);
    flash.transform->SetPosition(gun.firePoint->Position());
    if (auto* life = flash.GetComponent<LifeTimeComponent>()) {
        // A pooled flash can come back with time already counted, so its life starts again from 0.
        life->timeCount = 0.0F;
    }
    // Raised last, so listeners get the flash already in place with its lifetime restarted.
    systemBaseItems.gameEvent->onSpawnedEntity.Raise(flash);
}

void AGunAttackFunction::PlayFire(GunComponent& gun) {
    if (gun.animator != nullptr) {
        gun.animator->Play(GUN_ANIMHASH_FIRE);
    }
}

void AGunAttackFunction::StartAttackSequence(SystemBaseItems& systemBaseItems, platform::Sequence sequence) {
    systemBaseItems.gameEvent->onTweenActivate.Raise(nullptr, sequence);
}

}  // namespace kro::Battle
