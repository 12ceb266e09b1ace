// AResultCanvas - the screen that ends a run in the battle scene: the clear
// screen (ClearCanvas) after the stage's last floor, the failed screen
// (FailedCanvas) after a defeat. After its first wait it reveals its content,
// then its buttons; the restart button (once) hands over to the battle flow
// through OnRestartButtonPushed.
//
// The battle flow calls Setup, sets OnRestartButtonPushed and runs
// CanvasActivateAnimationIE on its entry behaviour. The content panels
// (earned gems, stage map, backpack picture) are set up when they have
// something to show and revealed one by one, showContentInterval apart.
#pragma once

#include <functional>
#include <vector>

#include "battle/ui/ABattleCanvas.h"
#include "platform/core/ObjectComponent.h"
#include "platform/core/Sequence.h"

namespace platform {
class Button;
class UiRect;
}  // namespace platform

namespace kro::Common {
class CurrencyContent;
}  // namespace kro::Common

namespace kro::Battle {

class AContentRoot;
class BackPackInfoUI;
class GetItemUI;
class SystemBaseItems;

class AResultCanvas : public ABattleCanvas {
public:
    platform::UiRect* resultRoot = nullptr;
    platform::UiRect* buttonsRoot = nullptr;  // hidden until the reveal ends
    platform::Button* reStartButton = nullptr;
    std::vector<AContentRoot*> contentRoots;  // revealed in this order
    std::function<void()> OnRestartButtonPushed;
    kro::Common::CurrencyContent* gemUI = nullptr;  // the lasting gem total
    GetItemUI* getItemUI = nullptr;
    BackPackInfoUI* backPackInfoUI = nullptr;
    float showContentInterval = 0.25F;  // seconds between two panels

    void Setup(SystemBaseItems& systemBaseItems);
    [[nodiscard]] virtual platform::Sequence OnRestartButtonPushedOther();
    virtual void OtherSetUp(SystemBaseItems& systemBaseItems);
    [[nodiscard]] virtual platform::Sequence CanvasActivateAnimationIE(SystemBaseItems& systemBaseItems);
    // Every active panel in list order: wait waitInterval, show its bg, OnShow. Inactive ones are skipped.
    [[nodiscard]] platform::Sequence ShowMainContentIE(SystemBaseItems& systemBaseItems, float waitInterval);

    void RemapReferences(const platform::CloneMap& map) override;

protected:
    // Waits `firstWait`, reveals, waits `buttonsWait`, shows the buttons, waits one frame.
    [[nodiscard]] platform::Sequence RevealIE(SystemBaseItems& systemBaseItems, float firstWait,
                                              float buttonsWait);

private:
    platform::Sequence RestartAnimationIE();
};

class ClearCanvas : public platform::ClonedComponent<ClearCanvas, AResultCanvas> {
public:
    // Placed on the gem panel: the gems of a cleared stage count twice.
    const platform::UiRect* victoryBonusIconPrefab = nullptr;
    float victoryAnimationWaitTime = 1.0F;
    float buttonsActivateWaitTime = 0.5F;

    void OtherSetUp(SystemBaseItems& systemBaseItems) override;
    [[nodiscard]] platform::Sequence CanvasActivateAnimationIE(SystemBaseItems& systemBaseItems) override;
};

class FailedCanvas : public platform::ClonedComponent<FailedCanvas, AResultCanvas> {
public:
    float defeatAnimationWaitTime = 1.0F;
    float buttonsActivateWaitTime = 0.5F;

    [[nodiscard]] platform::Sequence CanvasActivateAnimationIE(SystemBaseItems& systemBaseItems) override;
};

}  // namespace kro::Battle
