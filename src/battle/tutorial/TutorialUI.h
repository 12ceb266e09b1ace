// TutorialUI (battle) - the canvas of the battle's one tutorial step: the
// animated finger hint that asks a new player to drag. TutorialSystem shows
// and hides moveFingerRoot; the hint's animation is the template's own.
#pragma once

#include "battle/ui/ABattleCanvas.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class UiRect;
}  // namespace platform

namespace kro::Battle {

class TutorialUI : public platform::ClonedComponent<TutorialUI, ABattleCanvas> {
public:
    platform::UiRect* safeAreaFixer = nullptr;
    platform::UiRect* moveFingerRoot = nullptr;  // the finger hint, hidden until the step opens

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
