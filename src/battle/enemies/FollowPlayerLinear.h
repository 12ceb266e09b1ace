// FollowPlayerLinear - an enemy that rests, then lunges in a straight leg
// towards a point near the player, then rests again.
//
// Resting (MoveComponent enabled, agent still) lasts moveInterval seconds;
// then the leg's end is the player's position moved by a random ground
// offset of up to positionTargetError, stretched from the enemy by
// overMovePower (over 1: past the player). Walking at this pattern's own
// moveSpeed ends when the squared ground distance to the end drops below
// STOPJUDGEDISTANCE; the MoveComponent then lets the leftover speed decay.
#pragma once

#include "battle/enemies/AAIMoveFunction.h"
#include "platform/core/Math.h"

namespace kro::Battle {

class FollowPlayerLinear final : public AAIMoveFunction {
public:
    static constexpr float STOPJUDGEDISTANCE = 0.5F;  // squared ground distance that counts as arrived
    static constexpr float kArrivalMovespeed = 0.5F;  // ramp factor left to decay after a leg

    float moveSpeed = 1.0F;
    float moveInterval = 1.0F;         // seconds of rest between legs
    float positionTargetError = 0.0F;  // world units of random offset around the player
    float overMovePower = 1.0F;
    float timeCounter = 0.0F;
    platform::Vec3 nextMovePosition{0, 0, 0};

    void InittializeMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) override;
    void StartMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) override;
    void EndMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) override;
    void Move(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move, float deltaTime) override;
};

}  // namespace kro::Battle
