// HapticsSystem (battle) - vibrates the phone for onVribrate requests, at
// most one every COOLTIME_INTERVAL seconds: a request within the cool-down of
// the last accepted one is dropped, and an accepted Tiny request (which
// vibrates nothing) still restarts the cool-down. See Tessel::HapticsPlayer.
#pragma once

#include "framework/SystemPhases.h"
#include "framework/battle/AGameSystem.h"
#include "framework/battle/HapticsType.h"

namespace kro::Battle {

class HapticsSystem final : public AGameSystem, public Tessel::IUpdateSystem {
public:
    static constexpr float COOLTIME_INTERVAL = 0.05F;  // seconds

    float coolTimeCount = 0;  // seconds since the last accepted request

    void SetupEvents() override;
    void Vibrate(HapticsType type);
    void OnUpdate(float deltaTime) override { coolTimeCount += deltaTime; }
};

}  // namespace kro::Battle
