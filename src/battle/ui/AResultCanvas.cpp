#include "battle/ui/AResultCanvas.h"

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {

void AResultCanvas::Setup(SystemBaseItems& systemBaseItems) {
    if (buttonsRoot != nullptr) buttonsRoot->Object().SetActive(false);
    if (reStartButton != nullptr) {
        reStartButton->onClick.AddListener([this] { StartSequence(RestartAnimationIE()); });
    }
    OtherSetUp(systemBaseItems);
}

platform::Sequence AResultCanvas::OnRestartButtonPushedOther() {
    co_return;
}

void AResultCanvas::OtherSetUp(SystemBaseItems& /*systemBaseItems*/) {}

platform::Sequence AResultCanvas::CanvasActivateAnimationIE(SystemBaseItems& /*systemBaseItems*/) {
    return RevealIE(0.0F, 0.0F);
}

platform::Sequence AResultCanvas::RevealIE(float firstWait, float buttonsWait) {
    co_yield platform::Wait::Seconds(firstWait);
    co_yield platform::Wait::Seconds(buttonsWait);
    if (buttonsRoot != nullptr) buttonsRoot->Object().SetActive(true);
    co_yield platform::Wait::NextFrame();
}

platform::Sequence AResultCanvas::RestartAnimationIE() {
    // The restart works once: a second press finds no handler.
    if (reStartButton != nullptr) reStartButton->onClick.RemoveAllListeners();
    co_yield OnRestartButtonPushedOther();
    if (OnRestartButtonPushed) OnRestartButtonPushed();
}

void AResultCanvas::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(resultRoot);
    map.RemapInPlace(buttonsRoot);
    map.RemapInPlace(reStartButton);
}

platform::Sequence ClearCanvas::CanvasActivateAnimationIE(SystemBaseItems& /*systemBaseItems*/) {
    return RevealIE(victoryAnimationWaitTime, buttonsActivateWaitTime);
}

platform::Sequence FailedCanvas::CanvasActivateAnimationIE(SystemBaseItems& /*systemBaseItems*/) {
    return RevealIE(defeatAnimationWaitTime, buttonsActivateWaitTime);
}

}  // namespace kro::Battle
