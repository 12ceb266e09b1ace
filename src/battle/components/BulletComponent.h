// BulletComponent - a pooled projectile (bullet, grenade, rocket, thrown
// object). Its kind of flight and its reaction to a hit are its own
// ABulletTypeFunc (each instance holds its own copy). Damage is dealt by the
// bullet's AttackerComponent in the contact-damage pass.
#pragma once

#include "data/common/Union.h"
#include "framework/IComponent.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Math.h"

namespace platform {
class Collider;
class Renderer;
}  // namespace platform

namespace kro::Battle {

class ABulletTypeFunc;
class ColliderTriggerListener;
class GunComponent;

class BulletComponent : public Tessel::Component<BulletComponent, Tessel::ComponentTypeId::BulletComponent> {
public:
    enum class State { Fire = 0, Hit = 1 };

    platform::Renderer* renderer = nullptr;
    State state = State::Fire;
    bool isPenetrate = false;                   // a plain bullet that hits stays live
    platform::Vec3 spawnPos{0, 0, 0};           // where it was fired
    float despawnRange = 0.0F;                  // flight distance after which a plain bullet is removed
    platform::Collider* hitCollider = nullptr;  // trigger that detects characters
    ColliderTriggerListener* hitListener = nullptr;
    Tessel::Common::Union<ABulletTypeFunc> bulletType;
    GunComponent* firedGun = nullptr;  // none for enemies' thrown objects

    void RemapReferences(const platform::CloneMap& map) override {
        map.RemapInPlace(renderer);
        map.RemapInPlace(hitCollider);
        map.RemapInPlace(hitListener);
        firedGun = nullptr;
    }
};

}  // namespace kro::Battle
