// HumanRenderingSystem - how characters (the player and enemies) look: every
// frame each controller's "MoveSpeed" follows the mover's ramp factor; a
// spawned character gets its own material back (a pooled enemy that died grey
// returns in its colours); a death plays "Dying", greys the character out,
// stops its body and removes the entity 3 s later through a battle delay.
// An effect system, so deaths at the floor's end still play out.
#pragma once

#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"
#include "platform/render/NameHash.h"

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::Battle {

class HitpointComponent;

class HumanRenderingSystem : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static constexpr int PARAMETERHASH_MOVESPEED = platform::NameHash("MoveSpeed");
    static constexpr int STATEHASH_DYING = platform::NameHash("Dying");
    static constexpr float kDeadRemoveDelay = 3.0F;  // seconds from death to removal

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void SetupHumanRender(Tessel::Entity& entity);
    void HumanDeadEffect(HitpointComponent& hitpoint);
};

}  // namespace kro::Battle
