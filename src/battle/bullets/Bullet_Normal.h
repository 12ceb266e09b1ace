// Bullet_Normal - a plain bullet: flies straight at moveSpeed along its
// movement direction and is removed once it is farther than despawnRange
// from where it was fired. On touching a character it leaves a hit effect
// and, unless penetrating, turns invisible and stops detecting until its
// damage pass removes it.
#pragma once

#include "battle/bullets/ABulletTypeFunc.h"

namespace kro::Battle {

class Bullet_Normal : public ABulletTypeFunc {
public:
    float moveSpeed = 30.0F;  // units per second

    void Hit(BulletComponent& bullet, platform::Transform& hitObject,
             SystemBaseItems& systemBaseItems) override;
    void BulletIterate(BulletGroup& group, SystemBaseItems& systemBaseItems, float deltaTime) override;
};

}  // namespace kro::Battle
