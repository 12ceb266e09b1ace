// HitPointBarUI - the canvas of every hit-point bar: the player's fixed bar
// and the floating bars of enemies that show one (parented to `root`, taken
// from and given back to the bar pool).
#pragma once

#include <vector>

#include "battle/ui/ABattleCanvas.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class UiRect;
}  // namespace platform

namespace kro::Battle {

class CommonBar;

class HitPointBarUI : public platform::ClonedComponent<HitPointBarUI, ABattleCanvas> {
public:
    platform::UiRect* root = nullptr;
    CommonBar* playerHPBar = nullptr;
    std::vector<CommonBar*> hpBarPool;  // used as a stack

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
