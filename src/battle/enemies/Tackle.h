// Tackle - the enemy marks a lane on the ground in front of it, waits
// prepareTime, then dashes along it at tackleSpeed.
//
// The lane is tackleRange long, or shorter when a wall-layer collider stands
// in the way; a warning box covers it until the dash ends. The dash drives
// the navigation agent with near-instant acceleration, then restores its
// speed and acceleration and recovers for a second. Dying removes the box
// and, mid-dash, gives the agent back its speed and acceleration.
#pragma once

#include "battle/enemies/AAIAttackFunction.h"
#include "platform/render/NameHash.h"

namespace platform {
class NavAgent;
}  // namespace platform

namespace kro::Battle {

class Tackle final : public AAIAttackFunction {
public:
    static constexpr int BEFORETACKLE_ANIMHASH = platform::NameHash("BeforeTackle");
    static constexpr int IDLEANDMOVE_ANIMHASH = platform::NameHash("Idle & Move");
    static constexpr float kDashAcceleration = 999.0F;
    static constexpr float kArriveSqrDistance = 1.0F;
    static constexpr float kRecoverTime = 1.0F;
    static constexpr float kPredictLifetime = 9999.0F;  // the box goes with the dash, not by its lifetime

    Tackle() = default;
    Tackle(const Tackle& other);
    Tackle& operator=(const Tackle&) = delete;

    float prepareTime = 1.8F;  // seconds between the warning and the dash
    float tackleRange = 5.0F;  // world units
    float tackleSpeed = 10.0F;

    void InterruputAttack(SystemBaseItems& items, AIInputComponent& ai) override;

    [[nodiscard]] Tessel::Entity* PredictEffect() const noexcept { return predictEffect; }

protected:
    void StartAttackSetup(SystemBaseItems& /*items*/, AIInputGroup& /*group*/) override {}
    [[nodiscard]] platform::Sequence AttackIE(SystemBaseItems& items, AIInputGroup& group) override;
    void EndAttackSetup(SystemBaseItems& /*items*/, AIInputGroup& /*group*/) override {}

private:
    void RemovePredictEffect(SystemBaseItems& items);
    void EndDash(platform::NavAgent& agent);

    Tessel::Entity* predictEffect = nullptr;
    bool dashing = false;  // the agent runs at the dash's pace; the two values below are its own
    float speedBeforeDash = 0.0F;
    float accelerationBeforeDash = 0.0F;
};

}  // namespace kro::Battle
