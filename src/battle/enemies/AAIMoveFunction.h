// AAIMoveFunction - how an enemy walks: a strategy held by its
// AIInputComponent (Union<AAIMoveFunction>) and driven by AIInputSystem.
//
// InittializeMove when the enemy has landed; StartMove and EndMove around
// every attack; Move once per frame while the enemy is in the Move state.
// The patterns steer the enemy's navigation agent and switch the
// MoveComponent off while the agent drives the body. Concrete patterns are
// plain copyable classes (their copies are made with the enemy template).
#pragma once

namespace platform {
class CloneMap;
}  // namespace platform

namespace kro::Battle {

class AIInputComponent;
class MoveComponent;
class SystemBaseItems;

class AAIMoveFunction {
public:
    AAIMoveFunction() = default;
    AAIMoveFunction(const AAIMoveFunction&) = default;
    AAIMoveFunction& operator=(const AAIMoveFunction&) = delete;
    virtual ~AAIMoveFunction() = default;

    float updateSpan = 1.0F;    // seconds between re-targets
    float stopDistance = 0.0F;  // world units kept from the target

    virtual void InittializeMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) = 0;
    virtual void StartMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) = 0;
    virtual void EndMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) = 0;
    virtual void Move(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move, float deltaTime) = 0;

    // Redirects references into the enemy template to the copy (none by default).
    virtual void RemapReferences(const platform::CloneMap& /*map*/) {}
};

}  // namespace kro::Battle
