// ObjectThrow - the enemy lifts an object from the pool, holds it for
// OBJECTTHROW_TIME and lobs it at the player's ground point.
//
// A warning circle marks the landing point for the flight time plus the
// hold. The held object is not part of the entity world until its release;
// released, it carries the enemy's tag and tier-scaled attack values and its
// bullet kind takes over (landing, damage, removal). The attack lasts
// attackEndTime seconds in all. Dying before the release puts the held
// object back into the pool; an object in flight keeps flying.
#pragma once

#include "battle/enemies/AAIAttackFunction.h"
#include "platform/render/NameHash.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace kro::Battle {

class ObjectThrow final : public AAIAttackFunction {
public:
    static constexpr int OBJECTTHROW_ANIMHASH = platform::NameHash("ObjectThrow");
    static constexpr float OBJECTTHROW_TIME = 1.0F;  // seconds the object is held before release

    ObjectThrow() = default;
    ObjectThrow(const ObjectThrow& other);
    ObjectThrow& operator=(const ObjectThrow&) = delete;

    float attackEndTime = 6.0F;                      // seconds, hold included
    platform::Transform* objectHoldPoint = nullptr;  // where the object sits while held
    const platform::SceneObject* throwObjectPrefab = nullptr;
    float throwAngle = 60.0F;  // degrees above the ground
    float predictCircleScalePower = 2.0F;
    bool isThrown = false;

    void InterruputAttack(SystemBaseItems& items, AIInputComponent& ai) override;
    void RemapReferences(const platform::CloneMap& map) override;

    [[nodiscard]] Tessel::Entity* HeldObject() const noexcept { return throwObjectInstance; }
    // Room at the hold point for the object, made before the fight so the first lift does not allocate.
    void PrepareHoldPoint();

protected:
    void StartAttackSetup(SystemBaseItems& items, AIInputGroup& group) override;
    [[nodiscard]] platform::Sequence AttackIE(SystemBaseItems& items, AIInputGroup& group) override;
    void EndAttackSetup(SystemBaseItems& items, AIInputGroup& group) override;

private:
    void Release(SystemBaseItems& items, AIInputGroup& group, const platform::Vec3& throwVector);

    Tessel::Entity* throwObjectInstance = nullptr;
};

}  // namespace kro::Battle
