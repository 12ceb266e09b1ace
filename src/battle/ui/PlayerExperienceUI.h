// PlayerExperienceUI - the experience bar of the floor, the label shown again
// at each level-up and the count of this floor's level-ups ("+2"). Driven by
// the experience system.
#pragma once

#include "battle/ui/ABattleCanvas.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class TextLabel;
class UiRect;
}  // namespace platform

namespace kro::Battle {

class CommonBar;

class PlayerExperienceUI : public platform::ClonedComponent<PlayerExperienceUI, ABattleCanvas> {
public:
    CommonBar* expBar = nullptr;
    platform::UiRect* levelUpText =
        nullptr;  // hidden and shown again at each level-up (restarts its animation)
    platform::TextLabel* levelUpAmountText = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
