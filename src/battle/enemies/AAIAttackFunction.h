// AAIAttackFunction - one attack of an enemy: a strategy held in the attack
// list of its AIInputComponent (Union<AAIAttackFunction>) and driven by
// AIInputSystem.
//
// Protocol: InitializeAttack when the enemy has landed; StartAttack makes the
// attack's sequence (not yet stepped), turns the enemy to the player and runs
// StartAttackSetup; Attack steps the sequence once per frame (its first step
// is on the frame after StartAttack) and is false once it has ended;
// EndAttack forgets it and runs EndAttackSetup; InterruputAttack cleans up
// when the enemy dies mid-attack. Waits inside the sequences count the
// battle's frame time (TweenSystem::timeInFrame); the frame in which a wait
// starts counts. The sequence refers to the enemy's group instance and the
// scene's SystemBaseItems, both of which outlive it.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace platform {
class CloneMap;
}  // namespace platform

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::Battle {

class AIInputComponent;
class AIInputGroup;
class SystemBaseItems;

class AAIAttackFunction {
public:
    AAIAttackFunction() = default;
    // A copy is a fresh attack: a running sequence stays with the original.
    AAIAttackFunction(const AAIAttackFunction& other) : attackStartDistance(other.attackStartDistance) {}
    AAIAttackFunction& operator=(const AAIAttackFunction&) = delete;
    virtual ~AAIAttackFunction() = default;

    float attackStartDistance = 10.0F;  // reach, in world units at a y scale of 1

    void StartAttack(SystemBaseItems& items, AIInputGroup& group);
    // Steps the running sequence; false when there is none or it has finished.
    bool Attack(SystemBaseItems& items, AIInputGroup& group, float deltaTime);
    void EndAttack(SystemBaseItems& items, AIInputGroup& group);

    virtual void InitializeAttack(SystemBaseItems& /*items*/, AIInputComponent& /*ai*/) {}
    virtual void InterruputAttack(SystemBaseItems& /*items*/, AIInputComponent& /*ai*/) {}
    // Redirects references into the enemy template to the copy (none by default).
    virtual void RemapReferences(const platform::CloneMap& /*map*/) {}

protected:
    virtual void StartAttackSetup(SystemBaseItems& items, AIInputGroup& group) = 0;
    [[nodiscard]] virtual platform::Sequence AttackIE(SystemBaseItems& items, AIInputGroup& group) = 0;
    virtual void EndAttackSetup(SystemBaseItems& items, AIInputGroup& group) = 0;

    // A warning circle (local scale (scale, 1, scale)) or box (local scale boxScale)
    // from the battle resources' templates, announced to the scene, expiring after lifeTime seconds.
    static Tessel::Entity& SpawnAttackPredictEffect(SystemBaseItems& items, float lifeTime,
                                                    const platform::Vec3& spawnPos, float scale);
    static Tessel::Entity& SpawnAttackPredictEffect(SystemBaseItems& items, float lifeTime,
                                                    const platform::Vec3& spawnPos,
                                                    const platform::Vec3& boxScale);

    platform::Sequence currentAttackIE;
};

}  // namespace kro::Battle
