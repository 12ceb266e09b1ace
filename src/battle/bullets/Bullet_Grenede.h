// Bullet_Grenede - a thrown grenade: flies under physics only and explodes
// when its fuse (explodeTime) has burnt: the explosion takes the grenade's
// attack status and deals it through its own attack collider for 0.1 s.
#pragma once

#include "battle/bullets/ABulletTypeFunc.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::Battle {

class Bullet_Grenede : public ABulletTypeFunc {
public:
    float timeCounter = 0.0F;
    float explodeTime = 3.0F;  // seconds
    platform::SceneObject* explodeEffectPrefab = nullptr;

    void Hit(BulletComponent& bullet, platform::Transform& hitObject,
             SystemBaseItems& systemBaseItems) override;
    void BulletIterate(BulletGroup& group, SystemBaseItems& systemBaseItems, float deltaTime) override;
};

}  // namespace kro::Battle
