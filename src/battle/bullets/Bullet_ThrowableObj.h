// Bullet_ThrowableObj - an object an enemy lobs at the player: flies under
// physics; it goes inert when it touches a character of another side or
// lands on the player's side (a solid contact with an object tagged "Player"
// outside layer 7), and is removed DISAPPEAR_TIME seconds after going inert.
#pragma once

#include "battle/bullets/ABulletTypeFunc.h"
#include "framework/Event.h"

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace platform {
class Collider;
}  // namespace platform

namespace kro::Battle {

class Bullet_ThrowableObj : public ABulletTypeFunc, public IBulletTypeFuncReqSetup {
public:
    static constexpr float DISAPPEAR_TIME = 2.0F;

    Bullet_ThrowableObj() = default;
    Bullet_ThrowableObj(const Bullet_ThrowableObj& other);
    Bullet_ThrowableObj& operator=(const Bullet_ThrowableObj&) = delete;

    float counter = 0.0F;

    void BulletSetup(BulletComponent& bullet, SystemBaseItems& systemBaseItems) override;
    void Hit(BulletComponent& bullet, platform::Transform& hitObject,
             SystemBaseItems& systemBaseItems) override;
    void BulletIterate(BulletGroup& group, SystemBaseItems& systemBaseItems, float deltaTime) override;

    void Grounding(Tessel::Entity* entity, platform::Collider& other);

private:
    void GoInert(BulletComponent& bullet);

    BulletComponent* setupBullet = nullptr;  // the bullet whose landing this kind listens for
    Tessel::ListenerId groundingListener = 0;
};

}  // namespace kro::Battle
