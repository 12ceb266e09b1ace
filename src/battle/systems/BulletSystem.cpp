/*
 * A bullet meets this code along two separate paths. A trigger contact goes through BulletHit to
 * the Hit of its kind, while onAttacked, raised after the damage pass, goes through OnBulletHit
 * and may remove the entity. The behaviour itself sits in bulletType, so a bullet without one is
 * neither ticked, reported nor removed here.
 */
#include "battle/systems/BulletSystem.h"

#include "battle/ColliderTriggerListener.h"
#include "battle/EntitySpawning.h"
#include "battle/Groups.h"
#include "battle/bullets/ABulletTypeFunc.h"
#include "framework/EntityManager.h"
#include "framework/battle/GameEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"

namespace kro::Battle {

void BulletSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Append([this](Tessel::Entity& entity) { SetupBullet(entity); });
    gameEvent->onAttacked.Append([this](AttackerComponent& attacker) { OnBulletHit(attacker); });
}

void BulletSystem::SetupBullet(Tessel::Entity& entity) {
    auto* bullet = entity.GetComponent<BulletComponent>();
    if (bullet == nullptr) {
        return;
    }
    // State, renderer and collider are set again on each spawn, since a pooled bullet may return
    // with what its last life left behind.
    bullet->state = BulletComponent::State::Fire;
    if (bullet->renderer != nullptr) {
        bullet->renderer->enabled = true;
    }
    if (bullet->hitCollider != nullptr) {
        bullet->hitCollider->SetEnabled(true);
    }
    ColliderTriggerListener* listener = bullet->hitListener;
    // Subscribed once per listener: a respawned bullet already has its owner set and skips this.
    if (listener != nullptr && listener->owner == nullptr) {
        listener->owner = &entity;
        listener->onTriggerEnter.Append(
            [this](Tessel::Entity* owner, platform::Collider& other) { BulletHit(owner, other); });
    }
}

void BulletSystem::BulletHit(Tessel::Entity* entity, platform::Collider& other) {
    if (entity == nullptr || entity->gameObject == nullptr) {
        return;
    }
    if (entity->gameObject->tag == other.Object().tag) {
        return;
    }
    auto* bullet = entity->GetComponent<BulletComponent>();
    if (bullet == nullptr || !bullet->bulletType) {
        return;
    }
    auto* listener = other.Object().GetComponent<ColliderTriggerListener>();
    if (listener == nullptr || listener->owner == nullptr) {
        return;
    }
    // Having hit points is enough here. Unlike BodyAttackSystem::DamageTargetOf, the test does not
    // ask for the damage collider, so Hit can run for a contact that deals no touch damage.
    if (listener->owner->GetComponent<HitpointComponent>() == nullptr) {
        return;
    }
    bullet->bulletType.Item()->Hit(*bullet, *listener->owner->transform, *systemBaseItems);
}

void BulletSystem::OnBulletHit(AttackerComponent& attacker) {
    Tessel::Entity* entity = attacker.owner();
    if (entity == nullptr) {
        return;
    }
    auto* bullet = entity->GetComponent<BulletComponent>();
    // onAttacked is raised for attackers of all sorts, so those without a BulletComponent leave
    // here. A kind with isRemoveOnHit false keeps flying after its damage landed.
    if (bullet == nullptr || !bullet->bulletType || !bullet->bulletType.Item()->isRemoveOnHit) {
        return;
    }
    RemoveEntity(*systemBaseItems, *entity);
}

void BulletSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<BulletGroup>(
        [this](BulletGroup& group, float dt) {
            BulletComponent* bullet = group.data1;
            if (bullet != nullptr && bullet->bulletType) {
                bullet->bulletType.Item()->BulletIterate(group, *systemBaseItems, dt);
            }
        },
        deltaTime);
}

}  // namespace kro::Battle
