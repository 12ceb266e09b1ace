// HapticsSystem (backpack) - vibrates the phone for every onVribrate request,
// with no cool-down; see Tessel::HapticsPlayer for the durations.
#pragma once

#include "framework/HapticsType.h"
#include "framework/backpack/AGameSystem.h"

namespace kro::BackPack {

class HapticsSystem final : public AGameSystem {
public:
    void SetupEvents() override;
    void Vibrate(Tessel::HapticsType type);
};

}  // namespace kro::BackPack
