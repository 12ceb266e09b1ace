// TweenSystem (backpack) - runs the scene's multi-frame animations: every
// sequence handed over with onTweenActivate is stepped once per frame until
// it ends (see Tessel::SequenceSteps). currentFrameTime is the frame time
// of the last update, set at its start; systems updating before the tween
// system in a frame still see the previous frame's time.
#pragma once

#include "framework/SequenceSteps.h"
#include "framework/SystemPhases.h"
#include "framework/backpack/AGameSystem.h"

namespace kro::BackPack {

class TweenSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static inline float currentFrameTime = 0;  // seconds

    Tessel::SequenceSteps<platform::Sequence> tweens;

    void SetupEvents() override;
    // Takes the sequence over (the caller's sequence is left empty).
    void OnTweenActivate(platform::Sequence& sequence);
    void OnUpdate(float deltaTime) override;
};

}  // namespace kro::BackPack
