#include "battle/enemies/MotionAttack.h"

#include "battle/components/AttackerComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/EnemyContext.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/CloneMap.h"
#include "platform/physics/Collider.h"

namespace kro::Battle {

MotionAttack::MotionAttack(const MotionAttack& other)
    : AAIAttackFunction(other),
      animator(other.animator),
      crossFadeTime(other.crossFadeTime),
      attackCollider(other.attackCollider),
      attackCollisionAppearTime(other.attackCollisionAppearTime),
      attackCollisionDisappearTime(other.attackCollisionDisappearTime),
      attackEndWaitTime(other.attackEndWaitTime) {}

void MotionAttack::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(animator);
    map.RemapInPlace(attackCollider);
}

void MotionAttack::InitializeAttack(SystemBaseItems& items, AIInputComponent& ai) {
    // The hit collider joins the entity world at the enemy copy's first landing
    // and stays registered for the copy's life (it lives on a child of the
    // pooled enemy); announcing it again at every reuse would register it twice.
    if (attackColliderEntity == nullptr) {
        Tessel::Entity& colliderEntity = attackCollider->ToEntity();
        items.gameEvent->onSpawnedEntity.Raise(colliderEntity);
        attackColliderEntity = colliderEntity.GetComponent<AttackerComponent>();
    }
    const AttackerComponent* body = ai.owner()->GetComponent<AttackerComponent>();
    attackColliderEntity->attackStatus = body != nullptr ? body->attackStatus : ai.attackStatus;
    SetColliderLive(false);
}

void MotionAttack::PrepareCollider() {
    if (attackCollider != nullptr) attackCollider->ToEntity();
}

void MotionAttack::InterruputAttack(SystemBaseItems& /*items*/, AIInputComponent& /*ai*/) {
    if (attackColliderEntity != nullptr) SetColliderLive(false);
}

void MotionAttack::SetColliderLive(bool live) const {
    // An enemy whose AI was never started (a random spawner's copy walks in without a landing) has no hit
    // collider in the entity world: its swipe plays and hits nothing.
    if (attackColliderEntity == nullptr) return;
    attackColliderEntity->attackCollider->SetEnabled(live);
}

platform::Sequence MotionAttack::AttackIE(SystemBaseItems& /*items*/, AIInputGroup& /*group*/) {
    animator->CrossFade(ANIMHASH_MOTIONATTACK, crossFadeTime);
    for (float counter = 0.0F; counter < attackCollisionAppearTime;) {
        counter += SequenceFrameTime();
        co_yield nullptr;
    }
    SetColliderLive(true);
    for (float counter = 0.0F; counter < attackCollisionDisappearTime;) {
        counter += SequenceFrameTime();
        co_yield nullptr;
    }
    SetColliderLive(false);
    for (float counter = 0.0F; counter < attackEndWaitTime;) {
        counter += SequenceFrameTime();
        co_yield nullptr;
    }
}

}  // namespace kro::Battle
