// AResultCanvas - the screen that ends a run in the battle scene: the clear
// screen (ClearCanvas) after the stage's last floor, the failed screen
// (FailedCanvas) after a defeat. After its first wait it reveals its content,
// then its buttons; the restart button (once) hands over to the battle flow
// through OnRestartButtonPushed.
//
// The battle flow calls Setup, sets OnRestartButtonPushed and runs
// CanvasActivateAnimationIE on its entry behaviour. The content panels of a
// result screen (earned gems, stage map, backpack picture) plug in through
// OtherSetUp and the reveal; these canvases reveal no panel of their own.
#pragma once

#include <functional>

#include "battle/ui/ABattleCanvas.h"
#include "platform/core/ObjectComponent.h"
#include "platform/core/Sequence.h"

namespace platform {
class Button;
class UiRect;
}  // namespace platform

namespace kro::Battle {

class SystemBaseItems;

class AResultCanvas : public ABattleCanvas {
public:
    platform::UiRect* resultRoot = nullptr;
    platform::UiRect* buttonsRoot = nullptr;  // hidden until the reveal ends
    platform::Button* reStartButton = nullptr;
    std::function<void()> OnRestartButtonPushed;
    float showContentInterval = 0.25F;

    void Setup(SystemBaseItems& systemBaseItems);
    [[nodiscard]] virtual platform::Sequence OnRestartButtonPushedOther();
    virtual void OtherSetUp(SystemBaseItems& systemBaseItems);
    [[nodiscard]] virtual platform::Sequence CanvasActivateAnimationIE(SystemBaseItems& systemBaseItems);

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    // Waits `firstWait`, reveals, waits `buttonsWait`, shows the buttons, waits one frame.
    [[nodiscard]] platform::Sequence RevealIE(float firstWait, float buttonsWait);

private:
    platform::Sequence RestartAnimationIE();
};

class ClearCanvas : public platform::ClonedComponent<ClearCanvas, AResultCanvas> {
public:
    float victoryAnimationWaitTime = 1.0F;
    float buttonsActivateWaitTime = 0.5F;

    [[nodiscard]] platform::Sequence CanvasActivateAnimationIE(SystemBaseItems& systemBaseItems) override;
};

class FailedCanvas : public platform::ClonedComponent<FailedCanvas, AResultCanvas> {
public:
    float defeatAnimationWaitTime = 1.0F;
    float buttonsActivateWaitTime = 0.5F;

    [[nodiscard]] platform::Sequence CanvasActivateAnimationIE(SystemBaseItems& systemBaseItems) override;
};

}  // namespace kro::Battle
