/*
 * Contacts and damage are split in two steps that meet in the AttackerComponent. Trigger callbacks
 * reach JudgeAttack, which only fills the target list and sets isAttackOnFrame; OnUpdate later
 * finds the flag and lets ApplyDamage spend the list. SetupBodyAttacker has to run for an entity
 * before its contacts count, either from the spawn event or from the pass before the start.
 */
#include "battle/systems/BodyAttackSystem.h"

#include <algorithm>

#include "battle/ColliderTriggerListener.h"
#include "battle/DamageRoll.h"
#include "battle/Groups.h"
#include "framework/EntityManager.h"
#include "framework/battle/GameEvent.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace kro::Battle {

void BodyAttackSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Append([this](Tessel::Entity& entity) { SetupBodyAttacker(entity); });
    gameEvent->onDead.Append([this](HitpointComponent& hitpoint) { AttackerDisActivate(hitpoint); });
}

void BodyAttackSystem::SystemSetupBeforeStart() {
    entityManager->Foreach<BodyAttackerGroup>([this](BodyAttackerGroup& group) {
        if (group.entity != nullptr) {
            SetupBodyAttacker(*group.entity);
        }
    });
}

void BodyAttackSystem::SetupBodyAttacker(Tessel::Entity& entity) {
    auto* attacker = entity.GetComponent<AttackerComponent>();
    if (attacker == nullptr) {
        return;
    }
    if (attacker->attackCollider != nullptr) {
        attacker->attackCollider->SetEnabled(true);
    }
    attacker->isAttackOnFrame = false;
    // A pooled attacker removed between its contact and the damage pass (a rocket that exploded)
    // must not bring those old targets into its next life.
    attacker->targetHitPointComponent.clear();
    ColliderTriggerListener* listener = attacker->listener;
    // The owner doubles as the mark that this listener is already subscribed. A pooled entity that
    // spawns again keeps its subscription, and without this test each new life would add another
    // callback.
    if (listener != nullptr && listener->owner == nullptr) {
        listener->owner = &entity;
        listener->onTriggerEnter.Append(
            [](Tessel::Entity* owner, platform::Collider& other) { JudgeAttack(owner, other); });
    }
}

HitpointComponent* BodyAttackSystem::DamageTargetOf(platform::Collider& other) {
    auto* listener = other.Object().GetComponent<ColliderTriggerListener>();
    if (listener == nullptr || listener->owner == nullptr) {
        return nullptr;
    }
    auto* hitpoint = listener->owner->GetComponent<HitpointComponent>();
    // A character may have further colliders that lead to the same owner; only a touch on its
    // damage collider counts as a hit.
    if (hitpoint == nullptr || hitpoint->damageRecieveCollider != &other) {
        return nullptr;
    }
    return hitpoint;
}

void BodyAttackSystem::JudgeAttack(Tessel::Entity* entity, platform::Collider& other) {
    if (entity == nullptr || entity->gameObject == nullptr) {
        return;
    }
    // Equal tags mean the same side, so neither friends nor the attacker's own parts are hit.
    if (entity->gameObject->tag == other.Object().tag) {
        return;
    }
    auto* attacker = entity->GetComponent<AttackerComponent>();
    // AttackerDisActivate switches this collider off at death, so contacts reported after that are
    // dropped here.
    if (attacker == nullptr || attacker->attackCollider == nullptr ||
        !attacker->attackCollider->IsEnabled()) {
        return;
    }
    HitpointComponent* target = DamageTargetOf(other);
    if (target == nullptr) {
        return;
    }
    // Flag and list change together: a raised flag means at least one target is waiting.
    attacker->isAttackOnFrame = true;
    auto& targets = attacker->targetHitPointComponent;
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) {
        targets.push_back(target);
    }
}

void BodyAttackSystem::OnUpdate(float /*deltaTime*/) {
    entityManager->Foreach<BodyAttackerGroup>([this](BodyAttackerGroup& group) {
        if (group.data1 != nullptr && group.data1->isAttackOnFrame) {
            ApplyDamage(*group.data1);
        }
    });
}

void BodyAttackSystem::ApplyDamage(AttackerComponent& attacker) {
    // The random value is drawn once per call, so targets hit together share the same amount and
    // the same critical result.
    const DamageRoll roll = DamageRoll::From(attacker.attackStatus, platform::Random::Value());
    gameEvent->onDamage.Raise(attacker.targetHitPointComponent, roll.amount, roll.critical,
                              attacker.attackStatus.takeBuffs);
    // Reset before onAttacked, because BulletSystem may remove the attacker's entity in answer to
    // that event. Nothing here touches the attacker after the raise.
    attacker.targetHitPointComponent.clear();
    attacker.isAttackOnFrame = false;
    gameEvent->onAttacked.Raise(attacker);
}

void BodyAttackSystem::AttackerDisActivate(HitpointComponent& hitpoint) {
    if (hitpoint.owner() == nullptr) {
        return;
    }
    auto* attacker = hitpoint.owner()->GetComponent<AttackerComponent>();
    if (attacker != nullptr && attacker->attackCollider != nullptr) {
        attacker->attackCollider->SetEnabled(false);
    }
}

}  // namespace kro::Battle
