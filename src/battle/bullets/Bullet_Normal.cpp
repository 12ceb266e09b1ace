/*
 * Steers a bullet each step and reacts to a touched character, with bullet.state linking the two.
 * Until the state is Hit, BulletIterate sets the velocity anew and checks the range. After a
 * non-penetrating Hit it does nothing more, and removal is left to the damage pass.
 */
#include "battle/bullets/Bullet_Normal.h"

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/EntitySpawning.h"
#include "battle/Groups.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"

namespace kro::Battle {

void Bullet_Normal::Hit(BulletComponent& bullet, platform::Transform& hitObject,
                        SystemBaseItems& systemBaseItems) {
    if (const platform::SceneObject* effect = Resources().bulletExplosionEffectPrefab) {
        SpawnEntityAt(systemBaseItems, *effect, hitObject.Position());
    }
    // A penetrating bullet keeps its state, collider and renderer, so it flies on and can touch
    // further characters.
    if (bullet.isPenetrate) {
        return;
    }
    bullet.state = BulletComponent::State::Hit;
    if (bullet.hitCollider != nullptr) {
        bullet.hitCollider->SetEnabled(false);
    }
    if (bullet.renderer != nullptr) {
        bullet.renderer->enabled = false;
    }
}

void Bullet_Normal::BulletIterate(BulletGroup& group, SystemBaseItems& systemBaseItems, float /*deltaTime*/) {
    BulletComponent& bullet = *group.data1;
    if (bullet.state == BulletComponent::State::Hit) {
        return;
    }
    MoveComponent* move = group.data2;
    if (move != nullptr && move->rigidbody != nullptr) {
        move->rigidbody->SetVelocity(moveSpeed * move->direction);
    }
    Tessel::Entity& entity = *bullet.owner();
    // Measures the straight line from the firing point, not the path flown; with a despawnRange of
    // 20, a bullet at exactly 20 stays and one at 20.5 goes.
    if (glm::distance(bullet.spawnPos, entity.transform->Position()) > bullet.despawnRange) {
        RemoveEntity(systemBaseItems, entity);
    }
}

}  // namespace kro::Battle
