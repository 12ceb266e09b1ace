// BulletSystem - prepares bullets when they spawn, reports their contacts
// with characters to their kind, removes bullets whose damage was applied
// (when their kind says so) and ticks every bullet's kind each frame.
// Damage itself is the contact-damage pass of BodyAttackSystem.
#pragma once

#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"

namespace platform {
class Collider;
}  // namespace platform

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::Battle {

class AttackerComponent;

class BulletSystem : public AGameSystem, public Tessel::IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void SetupBullet(Tessel::Entity& entity);
    void BulletHit(Tessel::Entity* entity, platform::Collider& other);
    void OnBulletHit(AttackerComponent& attacker);
};

}  // namespace kro::Battle
