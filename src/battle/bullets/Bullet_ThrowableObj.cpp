/*
 * Takes a thrown object through a live phase and an inert one, told apart by whether hitCollider
 * is enabled. BulletSetup makes the object live and listens for contacts, Hit or Grounding ends
 * that phase through GoInert, and BulletIterate then counts up to the removal. A non-null
 * setupBullet marks a registered landing listener.
 */
#include "battle/bullets/Bullet_ThrowableObj.h"

#include "battle/ColliderTriggerListener.h"
#include "battle/EntitySpawning.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/TagDefinition.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace kro::Battle {

// Leaves setupBullet and groundingListener at their defaults: the registered callback holds the
// source's this, so a copy has to get its own through BulletSetup.
Bullet_ThrowableObj::Bullet_ThrowableObj(const Bullet_ThrowableObj& other)
    : ABulletTypeFunc(other), IBulletTypeFuncReqSetup(other), counter(other.counter) {}

void Bullet_ThrowableObj::BulletSetup(BulletComponent& bullet, SystemBaseItems& /*systemBaseItems*/) {
    counter = 0.0F;
    Tessel::Entity& entity = *bullet.owner();
    entity.gameObject->SetLayer(LayerDefinition::LAYERNUMBER_DEFAULT);
    if (bullet.hitCollider != nullptr) {
        bullet.hitCollider->SetEnabled(true);
    }
    if (auto* attacker = entity.GetComponent<AttackerComponent>();
        (attacker != nullptr) && (attacker->attackCollider != nullptr)) {
        attacker->attackCollider->SetEnabled(true);
    }
    if (bullet.hitListener == nullptr) {
        return;
    }
    bullet.hitListener->owner = &entity;
    // A second setup before the object went inert drops the old listener first, or one landing
    // would call Grounding twice.
    if (setupBullet != nullptr) {
        bullet.hitListener->onColliderEnter.Remove(groundingListener);
    }
    setupBullet = &bullet;
    groundingListener = bullet.hitListener->onColliderEnter.Append(
        [this](Tessel::Entity* owner, platform::Collider& other) { Grounding(owner, other); });
}

void Bullet_ThrowableObj::Grounding(Tessel::Entity* /*entity*/, platform::Collider& other) {
    const platform::SceneObject& otherObject = other.Object();
    if (otherObject.Layer() == LayerDefinition::LAYERNUMBER_NOLANDING) {
        return;
    }
    if (!otherObject.CompareTag(TagDefinition::TAGNAME_PLAYER) || setupBullet == nullptr) {
        return;
    }
    BulletComponent& bullet = *setupBullet;
    Tessel::Entity& entity = *bullet.owner();
    // Unlike Hit, a landing also changes the layer and switches off the attack collider;
    // BulletSetup sets both back.
    entity.gameObject->SetLayer(LayerDefinition::LAYERNUMBER_EFFECT);
    if (auto* attacker = entity.GetComponent<AttackerComponent>();
        (attacker != nullptr) && (attacker->attackCollider != nullptr)) {
        attacker->attackCollider->SetEnabled(false);
    }
    GoInert(bullet);
}

void Bullet_ThrowableObj::GoInert(BulletComponent& bullet) {
    if (bullet.hitCollider != nullptr) {
        bullet.hitCollider->SetEnabled(false);
    }
    // When reached from Grounding, this removes the listener whose call is still running. Clearing
    // setupBullet afterwards makes a repeated GoInert skip the removal.
    if (setupBullet != nullptr && bullet.hitListener != nullptr) {
        bullet.hitListener->onColliderEnter.Remove(groundingListener);
    }
    setupBullet = nullptr;
}

void Bullet_ThrowableObj::Hit(BulletComponent& bullet, platform::Transform& /*hitObject*/,
                              SystemBaseItems& /*systemBaseItems*/) {
    GoInert(bullet);
}

void Bullet_ThrowableObj::BulletIterate(BulletGroup& group, SystemBaseItems& systemBaseItems,
                                        float deltaTime) {
    BulletComponent& bullet = *group.data1;
    // Without a hitCollider the count starts at once. In steps of 0.5 s, the fourth inert step
    // reaches 2.0 and removes the object.
    if (bullet.hitCollider != nullptr && bullet.hitCollider->IsEnabled()) {
        return;
    }
    counter += deltaTime;
    if (counter >= DISAPPEAR_TIME) {
        RemoveEntity(systemBaseItems, *bullet.owner());
    }
}

}  // namespace kro::Battle
