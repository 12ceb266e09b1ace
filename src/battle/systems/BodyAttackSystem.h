// BodyAttackSystem - applies touch damage once per attacker per frame.
//
// Every attacker's trigger contacts during the physics step collect its
// targets (JudgeAttack: foes only, through their damage collider, each at
// most once). Each frame, every attacker that touched something gets one
// critical roll for all its targets, onDamage is raised for them together,
// the list is emptied and onAttacked tells the bullets their damage landed.
// A dead attacker's attack collider is switched off.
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
class HitpointComponent;

class BodyAttackSystem : public AGameSystem, public Tessel::IUpdateSystem {
public:
    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

    void SetupBodyAttacker(Tessel::Entity& entity);
    void AttackerDisActivate(HitpointComponent& hitpoint);

    // Records a contact of the attacker entity with another collider when it is a foe's damage collider.
    static void JudgeAttack(Tessel::Entity* entity, platform::Collider& other);
    // The hit points a contact with `other` reaches, or nullptr when the collider is no damage collider.
    [[nodiscard]] static HitpointComponent* DamageTargetOf(platform::Collider& other);

private:
    void ApplyDamage(AttackerComponent& attacker);
};

}  // namespace kro::Battle
