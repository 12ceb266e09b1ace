// MotionAttack - a close-range strike: the enemy plays its "MotionAttack"
// animation and a hit collider on a child object is live for a window.
//
// The child's AttackerComponent (attackColliderEntity) carries the enemy's
// tier-scaled attack values, copied at every landing; the contact-damage
// pass deals the damage while the collider is live. Timeline from the first
// step: attackCollisionAppearTime of wind-up, attackCollisionDisappearTime
// live, then attackEndWaitTime of recovery (when positive). Dying switches
// the collider off.
#pragma once

#include "battle/enemies/AAIAttackFunction.h"
#include "platform/render/NameHash.h"

namespace platform {
class AnimationController;
}  // namespace platform

namespace kro::Battle {

class AttackerComponent;
class EntityComponent;

class MotionAttack final : public AAIAttackFunction {
public:
    static constexpr int ANIMHASH_MOTIONATTACK = platform::NameHash("MotionAttack");

    MotionAttack() = default;
    MotionAttack(const MotionAttack& other);
    MotionAttack& operator=(const MotionAttack&) = delete;

    platform::AnimationController* animator = nullptr;
    float crossFadeTime = 0.1F;                         // normalised
    EntityComponent* attackCollider = nullptr;          // holder of the child hit-collider object
    AttackerComponent* attackColliderEntity = nullptr;  // its attacker, filled at the first landing
    float attackCollisionAppearTime = 0.0F;
    float attackCollisionDisappearTime = 0.0F;
    float attackEndWaitTime = 0.0F;

    void InitializeAttack(SystemBaseItems& items, AIInputComponent& ai) override;
    // Makes the hit collider's entity ahead of the first landing (a pool filling at the floor's start),
    // without announcing it: the landing still does that, once.
    void PrepareCollider();
    void InterruputAttack(SystemBaseItems& items, AIInputComponent& ai) override;
    void RemapReferences(const platform::CloneMap& map) override;

protected:
    void StartAttackSetup(SystemBaseItems& /*items*/, AIInputGroup& /*group*/) override {}
    [[nodiscard]] platform::Sequence AttackIE(SystemBaseItems& items, AIInputGroup& group) override;
    void EndAttackSetup(SystemBaseItems& /*items*/, AIInputGroup& /*group*/) override {}

private:
    void SetColliderLive(bool live) const;
};

}  // namespace kro::Battle
