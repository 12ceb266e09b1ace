// AGunAttackFunction - a gun's firing pattern (handgun, shotgun, grenade,
// rocket launcher), chosen per weapon record. One instance is shared by all
// guns of that record, so a pattern keeps no per-gun state: everything an
// attack needs lives in its sequence.
//
// Attack starts the pattern's sequence on the scene's tween system
// (onTweenActivate, no owner); the sequence ends the attack with
// EndOfAttack. The shared steps below are the pieces every pattern uses:
// the aiming step and the opening aim, bullet spawning, the muzzle flash.
// Units: seconds and world units. Main thread only.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/render/NameHash.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace kro::Battle {

class BulletComponent;
class GunComponent;
class SystemBaseItems;

class AGunAttackFunction {
public:
    static constexpr int GUN_ANIMHASH_FIRE = platform::NameHash("Fire");

    AGunAttackFunction() = default;
    AGunAttackFunction(const AGunAttackFunction&) = default;
    AGunAttackFunction& operator=(const AGunAttackFunction&) = delete;
    virtual ~AGunAttackFunction() = default;

    float interval_lookAtTarget = 1.0F;   // seconds of the opening aim
    float gunCollectOffsetRadius = 0.1F;  // size of the random aiming offset
    float gunCollectOffsetFixY = 0.0F;    // extra height of the opening aim's offset
    float distancePower_LookAtEnemy = 1.0F;
    platform::SceneObject* bulletPrefab = nullptr;

    virtual void Attack(SystemBaseItems& systemBaseItems, GunComponent& gun) const = 0;

    // Spawns a bullet at the muzzle carrying the gun's attack status and bonuses.
    static BulletComponent& SpawnBullet(SystemBaseItems& systemBaseItems,
                                        const platform::SceneObject& bulletPrefab, GunComponent& gun);
    // The opening aim: `time` seconds of aiming steps with one random offset.
    [[nodiscard]] platform::Sequence GunLookAtEnemyIE(GunComponent& gun, float time) const;
    // One aiming step at progress `proceed` (0 ... 1): toward rest + offset, turning to the target.
    static void GunLookAtEnemyIEFunc(GunComponent& gun, const platform::Transform* gunCollectCenterTransform,
                                     const platform::Vec3& gunCollectOffset, float proceed);
    // Target cleared, Reloading, the body no longer kinematic.
    static void EndOfAttack(GunComponent& gun);
    // The muzzle flash effect at the gun's muzzle.
    static void ShowMuzzleEffect(SystemBaseItems& systemBaseItems, GunComponent& gun);
    // The gun's "Fire" animation.
    static void PlayFire(GunComponent& gun);
    // The gun's resting point in world space.
    [[nodiscard]] static platform::Vec3 RestingWorldPosition(const GunComponent& gun);

protected:
    static void StartAttackSequence(SystemBaseItems& systemBaseItems, platform::Sequence sequence);
};

}  // namespace kro::Battle
