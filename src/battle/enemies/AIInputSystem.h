// AIInputSystem - runs every enemy's AIInputComponent: switches its
// navigation agent off when it spawns and on once it has landed, walks its
// move pattern every frame, starts an attack whenever the attack timer has
// run out and the player is in reach, and stops everything when it dies.
//
// Attack timer: after an attack ends the counter restarts at 0; once it
// reaches intervalOfNextAttack the reach test runs (player within the next
// attack's attackStartDistance times the enemy's y scale, straight-line); out
// of reach halves the counter, so the test repeats every half interval. The
// attacks are used in turn, starting with the second in the list.
// Subscribes in SetupEvents (death, spawn, landing); updates every frame.
#pragma once

#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"

namespace Tessel {
class Entity;
}  // namespace Tessel

namespace kro::Battle {

class AIInputGroup;
class HitpointComponent;

class AIInputSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    static void DisActivateNavMeshAgent(Tessel::Entity& entity);
    void SetupAIInput(Tessel::Entity& entity);
    void DisactivateAI(HitpointComponent& hitpoint);

private:
    void Iterate(AIInputGroup& group, float deltaTime);
    void AttackIterate(AIInputGroup& group, float deltaTime);
};

}  // namespace kro::Battle
