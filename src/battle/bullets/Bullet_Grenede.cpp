/*
 * Burns down a fuse step by step and then sets off an explosion at the grenade's position under
 * the grenade's own tag, while touching a character does nothing.
 */
#include "battle/bullets/Bullet_Grenede.h"

#include "battle/Groups.h"
#include "battle/bullets/Explosion.h"
#include "platform/core/SceneObject.h"

namespace kro::Battle {

void Bullet_Grenede::Hit(BulletComponent& /*bullet*/, platform::Transform& /*hitObject*/,
                         SystemBaseItems& /*systemBaseItems*/) {}

void Bullet_Grenede::BulletIterate(BulletGroup& group, SystemBaseItems& systemBaseItems, float deltaTime) {
    timeCounter += deltaTime;
    if (timeCounter < explodeTime) {
        return;
    }
    // Without an effect prefab the grenade stays and the count starts over.
    timeCounter = 0.0F;
    if (explodeEffectPrefab == nullptr) {
        return;
    }
    BulletComponent& grenade = *group.data1;
    platform::SceneObject& object = *grenade.owner()->gameObject;
    Explode(systemBaseItems, *explodeEffectPrefab, grenade, object.GetTransform().Position(), object.tag);
}

}  // namespace kro::Battle
