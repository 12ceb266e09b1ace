// Bullet_RocketLauncher - a rocket: gains accererationPower units per second
// of speed every second (the movement system turns moveSpeed into velocity)
// and explodes on the first character it touches. No range limit.
#pragma once

#include "battle/bullets/ABulletTypeFunc.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::Battle {

class Bullet_RocketLauncher : public ABulletTypeFunc {
public:
    platform::SceneObject* explodePrefab = nullptr;
    float accererationPower = 1.0F;

    void Hit(BulletComponent& bullet, platform::Transform& hitObject,
             SystemBaseItems& systemBaseItems) override;
    void BulletIterate(BulletGroup& group, SystemBaseItems& systemBaseItems, float deltaTime) override;
};

}  // namespace kro::Battle
