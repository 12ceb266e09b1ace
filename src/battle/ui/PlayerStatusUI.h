// PlayerStatusUI - the small panel kept over the player on screen.
#pragma once

#include "battle/ui/ABattleCanvas.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class UiRect;
}  // namespace platform

namespace kro::Battle {

class PlayerStatusUI : public platform::ClonedComponent<PlayerStatusUI, ABattleCanvas> {
public:
    platform::UiRect* playerStatusRoot = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
