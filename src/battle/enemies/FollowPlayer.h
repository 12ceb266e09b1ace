// FollowPlayer - an enemy that keeps re-targeting the player through its
// navigation agent, once every updateSpan seconds.
//
// The target is the player's position moved stopDistance towards the enemy
// (on the ground), or, in overMoveMode, 10 units past the player on the far
// side (plus the stop offset), so that the enemy charges through him.
// Between re-targets only the agent's speed is refreshed. A target the
// navigation mesh cannot place, or the agent refuses, is logged with the
// enemy's name and tried again at the next re-target.
#pragma once

#include "battle/enemies/AAIMoveFunction.h"

namespace kro::Battle {

class FollowPlayer final : public AAIMoveFunction {
public:
    static constexpr float kOvermoveDistance = 10.0F;
    static constexpr float kSampleRadius = 999.0F;

    bool overMoveMode = false;

    void InittializeMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) override;
    void StartMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) override;
    void EndMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) override;
    void Move(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move, float deltaTime) override;

private:
    float timeCounter = 0.0F;
};

}  // namespace kro::Battle
