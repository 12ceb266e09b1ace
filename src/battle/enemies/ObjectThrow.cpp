/*
 * Runs a throw as a coroutine: AttackIE takes an object from the pool, pins it to the hold point,
 * works out the launch and shows the warning, then after the hold calls Release, which turns the
 * object into a live physics body. throwObjectInstance and isThrown record how far the throw has
 * come, and InterruputAttack reads them to decide whether the object is still the enemy's to give
 * back.
 */
#include "battle/enemies/ObjectThrow.h"

#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "battle/bullets/ABulletTypeFunc.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemyContext.h"
#include "battle/enemies/ThrowBallistics.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace kro::Battle {

namespace {

platform::Collider* ColliderOf(const Tessel::Entity& object) {
    return object.gameObject->GetComponent<platform::Collider>();
}

// Signed vertical gravity of the current physics world, or zero when there is none.
float GravityY() {
    const platform::PhysicsWorld* world = platform::PhysicsWorld::Current();
    return world != nullptr ? world->Gravity().y : 0.0F;
}

}  // namespace

// Leaves isThrown and throwObjectInstance at their defaults, so a copy made during a throw does
// not claim the source's held object.
ObjectThrow::ObjectThrow(const ObjectThrow& other)
    : AAIAttackFunction(other),
      attackEndTime(other.attackEndTime),
      objectHoldPoint(other.objectHoldPoint),
      throwObjectPrefab(other.throwObjectPrefab),
      throwAngle(other.throwAngle),
      predictCircleScalePower(other.predictCircleScalePower) {}

void ObjectThrow::RemapReferences(const platform::CloneMap& map) {
    // Only the hold point is remapped: it belongs to the enemy's own hierarchy, while
    // throwObjectPrefab is a template shared by the copies.
    map.RemapInPlace(objectHoldPoint);
}

void ObjectThrow::PrepareHoldPoint() {
    if (objectHoldPoint != nullptr)
        objectHoldPoint->Object().ReserveChildren(objectHoldPoint->ChildCount() + 1);
}

void ObjectThrow::StartAttackSetup(SystemBaseItems& /*items*/, AIInputGroup& /*group*/) {
    isThrown = false;
}

void ObjectThrow::EndAttackSetup(SystemBaseItems& /*items*/, AIInputGroup& /*group*/) {
    // Only the pointer is dropped. The object has been released by now and goes on without the
    // enemy, so a later interruption must not reach it.
    throwObjectInstance = nullptr;
}

platform::Sequence ObjectThrow::AttackIE(SystemBaseItems& items, AIInputGroup& group) {
    Tessel::Entity& enemy = *group.entity;
    if (const HumanComponent* human = enemy.GetComponent<HumanComponent>())
        human->animator->Play(OBJECTTHROW_ANIMHASH);

    Tessel::Entity& object =
        items.gameFunction->onSpawnEntityFromPool(*throwObjectPrefab->GetComponent<EntityComponent>());
    // Recorded before the first yield, so an interruption during the hold can find the object.
    throwObjectInstance = &object;
    object.transform->SetParent(objectHoldPoint, false);
    object.transform->localPosition = {0, 0, 0};
    auto* objectMove = object.GetComponent<MoveComponent>();
    platform::Collider* objectCollider = ColliderOf(object);

    // The aim is fixed at the start of the hold, so the throw goes to where the warning is shown
    // even if the player moves on meanwhile.
    const platform::Vec3 player = PlayerPosition(*items.gameStat);
    const ThrowLaunch launch =
        ComputeThrowLaunch(enemy.transform->Position(), player, throwAngle, GravityY());
    SpawnAttackPredictEffect(items, launch.predictLifeTime, {player.x, 0.0F, player.z},
                             predictCircleScalePower);

    // While held, the object must neither collide nor be moved by physics, or it would drift from
    // the hold point. Release undoes both settings.
    objectCollider->SetEnabled(false);
    objectMove->rigidbody->SetKinematic(true);
    for (float counter = 0.0F; counter < OBJECTTHROW_TIME;) {
        counter += SequenceFrameTime();
        co_yield nullptr;
    }

    Release(items, group, launch.throwVector);
    // The hold counts towards attackEndTime: the default 6 leaves 5 seconds here, and a value of 1
    // or less ends the attack right after the release.
    for (float counter = 0.0F; counter < attackEndTime - OBJECTTHROW_TIME;) {
        counter += SequenceFrameTime();
        co_yield nullptr;
    }
}

void ObjectThrow::Release(SystemBaseItems& items, AIInputGroup& group, const platform::Vec3& throwVector) {
    Tessel::Entity& object = *throwObjectInstance;
    // From here on InterruputAttack leaves the object alone.
    isThrown = true;
    items.gameEvent->onSpawnedEntity.Raise(object);
    // Detached with its world position kept, so it starts from the hand and no longer follows the
    // enemy.
    object.transform->SetParent(nullptr, true);
    platform::RigidBody& body = *object.GetComponent<MoveComponent>()->rigidbody;
    // Has to come before the impulses, since a kinematic body does not respond to forces.
    body.SetKinematic(false);
    ColliderOf(object)->SetEnabled(true);
    body.AddForce(throwVector, platform::ForceMode::Impulse);
    const float tx = platform::Random::Range(-1.0F, 1.0F);
    const float ty = platform::Random::Range(-1.0F, 1.0F);
    const float tz = platform::Random::Range(-1.0F, 1.0F);
    body.AddTorque({tx, ty, tz}, platform::ForceMode::Impulse);
    object.gameObject->tag = group.entity->gameObject->tag;
    if (auto* attacker = object.GetComponent<AttackerComponent>()) {
        attacker->attackStatus = group.data1->attackStatus;
    }
    // Done last, so the setup sees the object with its tag and attack values in place. Bullet
    // types without the setup interface give a null cast and are skipped.
    if (auto* bullet = object.GetComponent<BulletComponent>()) {
        if (auto* needsSetup = dynamic_cast<IBulletTypeFuncReqSetup*>(bullet->bulletType.Item())) {
            needsSetup->BulletSetup(*bullet, items);
        }
    }
}

void ObjectThrow::InterruputAttack(SystemBaseItems& /*items*/, AIInputComponent& /*ai*/) {
    if (isThrown || throwObjectInstance == nullptr) return;
    // Detached before it is switched off, so that the pooled object does not remain a child of
    // this enemy. Its collider stays off and its body kinematic until a later throw releases it.
    throwObjectInstance->transform->SetParent(nullptr, true);
    throwObjectInstance->gameObject->SetActive(false);
    throwObjectInstance = nullptr;
}

}  // namespace kro::Battle
