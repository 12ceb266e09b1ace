/*
 * Speeds a rocket up step by step and turns its first touch into an explosion, which also removes
 * the rocket.
 */
#include "battle/bullets/Bullet_RocketLauncher.h"

#include "battle/Groups.h"
#include "battle/TagDefinition.h"
#include "battle/bullets/Explosion.h"
#include "platform/core/Transform.h"

namespace kro::Battle {

void Bullet_RocketLauncher::Hit(BulletComponent& bullet, platform::Transform& hitObject,
                                SystemBaseItems& systemBaseItems) {
    // A rocket touching two characters in one physics step explodes once.
    if (bullet.state == BulletComponent::State::Hit || explodePrefab == nullptr) {
        return;
    }
    bullet.state = BulletComponent::State::Hit;
    // The explosion sits at the touched character's position, and its fixed tag makes it spare
    // objects tagged as the player, whoever fired the rocket.
    Explode(systemBaseItems, *explodePrefab, bullet, hitObject.Position(), TagDefinition::TAGNAME_PLAYER);
}

void Bullet_RocketLauncher::BulletIterate(BulletGroup& group, SystemBaseItems& /*systemBaseItems*/,
                                          float deltaTime) {
    if (group.data2 != nullptr) {
        // With a power of 1, a step of 0.5 s raises moveSpeed from 10 to 10.5.
        group.data2->moveSpeed += accererationPower * deltaTime;
    }
}

}  // namespace kro::Battle
