/*
 * Replaces a bullet with an explosion entity that takes over its attack status and can hit only
 * for a short window. The end of that window is a delayed call handed over through the tween
 * event. The bullet is removed after everything needed from it has been read.
 */
#include "battle/bullets/Explosion.h"

#include <string>

#include "battle/EntitySpawning.h"
#include "battle/components/AttackerComponent.h"
#include "battle/components/BulletComponent.h"
#include "battle/components/GunComponent.h"
#include "battle/components/GunmanComponent.h"
#include "framework/Entity.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/SystemBaseItems.h"
#include "framework/battle/TweenSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace kro::Battle {

void Explode(SystemBaseItems& systemBaseItems, const platform::SceneObject& explosionTemplate,
             BulletComponent& bullet, const platform::Vec3& position, std::string_view tag) {
    Tessel::Entity& explosion = SpawnEntity(systemBaseItems, explosionTemplate);
    // Copied into its own string, since a grenade passes a view of its object's tag and that
    // object is removed below.
    explosion.gameObject->tag = std::string(tag);
    if (bullet.firedGun != nullptr && bullet.firedGun->holdedGunman != nullptr) {
        explosion.gameObject->SetLayer(bullet.firedGun->holdedGunman->owner()->gameObject->Layer());
    }
    explosion.transform->SetPosition(position);
    auto* attacker = explosion.GetComponent<AttackerComponent>();
    const auto* source = bullet.owner()->GetComponent<AttackerComponent>();
    if (attacker != nullptr && source != nullptr) {
        // Set before the collider is enabled, so that the first contacts already deal the bullet's
        // status.
        attacker->attackStatus = source->attackStatus;
    }
    if (attacker != nullptr && attacker->attackCollider != nullptr) {
        platform::Collider* collider = attacker->attackCollider;
        collider->SetEnabled(true);
        // The delayed call keeps a bare collider pointer, so the explosion has to outlive
        // kExplosionAttackTime; a template life time under 0.1 s would break that.
        platform::Sequence closing =
            TweenSystem::Delay(kExplosionAttackTime, [collider] { collider->SetEnabled(false); });
        systemBaseItems.gameEvent->onTweenActivate.Raise(nullptr, closing);
    }
    RemoveEntity(systemBaseItems, *bullet.owner());
    systemBaseItems.gameEvent->onVribrate.Raise(HapticsType::Medium);
}

}  // namespace kro::Battle
