// TweenSystem (battle) - runs the scene's multi-frame sequences: every one
// handed over with onTweenActivate (with the system that started it, which
// may be empty and is never read) is stepped once per frame until it ends
// (see Tessel::SequenceSteps). Sequences keep running when their system is
// removed from the master system.
//
// timeInFrame is the frame time of the last update, set at its start; the
// ready-made sequences below count with it, one step per frame:
//   WaitTime(t)     ends at the first step at which t seconds have been counted
//   Tween(t, f)     calls f(0), then rising fractions below 1, and f(1) at its last step
//   Delay(t, g)     waits like WaitTime, then calls g (if any) and ends
// Callers hand them to onTweenActivate or step them from their own sequence.
#pragma once

#include <functional>

#include "framework/SequenceSteps.h"
#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"

namespace kro::Battle {

class TweenSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static inline float timeInFrame = 0;  // seconds; set only by the tween system

    Tessel::SequenceSteps<Tessel::OwnedSequence<AGameSystem>> enumerators;

    void SetupEvents() override;
    // Takes the sequence over (the caller's sequence is left empty).
    void TweenAdd(AGameSystem* tweenPlayer, platform::Sequence& enumerator);
    void OnUpdate(float deltaTime) override;

    [[nodiscard]] static platform::Sequence WaitTime(float waitTime);
    [[nodiscard]] static platform::Sequence Tween(float tweenTime, std::function<void(float)> tweenFunction);
    [[nodiscard]] static platform::Sequence Delay(float waitTime, std::function<void()> delayedFunction);
};

}  // namespace kro::Battle
