// TutorialSystem (battle) - the move step: until the player has dragged once,
// the finger hint of TutorialUI is shown. The first drag, or the first floor
// clear, completes the step: the hint goes, the save records it (so later
// battles never show it) and analytics hears "TutorialCompleted:Move" once.
// The last system of the battle's main list.
#pragma once

#include <string_view>

#include "battle/ui/CanvasFields.h"
#include "framework/Event.h"
#include "framework/battle/AGameSystem.h"
#include "framework/battle/ISystemUseUI.h"

namespace kro::Battle {

class TutorialUI;

class TutorialSystem : public AGameSystem, public ISystemUseUI<TutorialUI> {
public:
    static constexpr std::string_view TUTORIALNAME_MOVE = "Move";

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;

    void SetupTutorial_Move();
    // Completes the step; nothing when it is already complete.
    void TutorialClear_Move();

private:
    void ShowFinger(bool shown);

    Tessel::ListenerId moveListener{};
    bool listening = false;
};

}  // namespace kro::Battle
