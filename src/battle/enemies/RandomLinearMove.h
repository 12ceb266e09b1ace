// RandomLinearMove - an enemy that wanders across the stage from one random
// navigation-mesh point to the next.
//
// A target is a random ground direction times a random distance up to the
// length of the stage's navigation volume, around the world origin, placed
// on the mesh. A reached target (within 1 unit) or one still unreached after
// updateSpan seconds of walking is replaced. When the mesh cannot place a
// point the error is logged and the agent heads for the origin.
#pragma once

#include "battle/enemies/AAIMoveFunction.h"
#include "platform/core/Math.h"

namespace platform {
struct NavHit;
}  // namespace platform

namespace kro::Battle {

class RandomLinearMove final : public AAIMoveFunction {
public:
    static constexpr float kArriveDistance = 1.0F;
    static constexpr float kSampleRadius = 9999.0F;

    void InittializeMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) override;
    void StartMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) override;
    void EndMove(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move) override;
    void Move(SystemBaseItems& items, AIInputComponent& ai, MoveComponent& move, float deltaTime) override;

    [[nodiscard]] const platform::Vec3& NextPosition() const noexcept { return nextPosition; }

private:
    platform::NavHit GetRandomPosition(const SystemBaseItems& items);
    void Retarget(SystemBaseItems& items, AIInputComponent& ai);

    platform::Vec3 nextPosition{0, 0, 0};
    float timeCounter = 0.0F;
};

}  // namespace kro::Battle
