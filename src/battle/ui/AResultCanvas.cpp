/*
 * Drives the end-of-floor canvases: Setup hides the buttons and chooses the content, then a reveal
 * coroutine shows that content piece by piece and the buttons last. The clear and failed variants
 * share RevealIE and differ in the waits they pass. The active state of the content objects links
 * the two phases: what Setup switches off, ShowMainContentIE passes over. Pressing restart runs
 * the gem animation, a hook for subclasses and then the OnRestartButtonPushed callback.
 */
#include "battle/ui/AResultCanvas.h"

#include "battle/BattleResourcesAccess.h"
#include "battle/screens/AContentRoot.h"
#include "battle/screens/BackPackInfoUI.h"
#include "battle/screens/GetItemUI.h"
#include "data/currency/CurrencyContent.h"
#include "data/save/SaveData.h"
#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {

void AResultCanvas::Setup(SystemBaseItems& systemBaseItems) {
    if (buttonsRoot != nullptr) buttonsRoot->Object().SetActive(false);
    // The battle's gems reach the save after Setup: this is the total from before them.
    if (gemUI != nullptr) gemUI->SetText(SaveDataOf().gem);
    for (AContentRoot* content : contentRoots) {
        if (content == nullptr) continue;
        // A content root that does not implement IResultCanvasContentRoot casts to null and is
        // switched off, just like one that declines.
        auto* activatable = dynamic_cast<IResultCanvasContentRoot*>(content);
        if (activatable != nullptr && activatable->ShouldActivate(systemBaseItems)) {
            content->SetupContentUI(systemBaseItems);
        } else {
            content->Object().SetActive(false);
        }
    }
    if (reStartButton != nullptr) {
        reStartButton->onClick.AddListener([this] { StartSequence(RestartAnimationIE()); });
    }
    // Runs last, so an override finds the buttons, contents and listener already prepared.
    OtherSetUp(systemBaseItems);
}

platform::Sequence AResultCanvas::OnRestartButtonPushedOther() {
    co_return;
}

void AResultCanvas::OtherSetUp(SystemBaseItems& /*systemBaseItems*/) {}

platform::Sequence AResultCanvas::CanvasActivateAnimationIE(SystemBaseItems& systemBaseItems) {
    return RevealIE(systemBaseItems, 0.0F, 0.0F);
}

platform::Sequence AResultCanvas::ShowMainContentIE(SystemBaseItems& systemBaseItems, float waitInterval) {
    for (AContentRoot* content : contentRoots) {
        if (content == nullptr || !content->Object().ActiveSelf()) continue;
        // The wait comes before each item, the first included, and skipped ones cost none: three
        // active contents at 0.5 s take 1.5 s in waits.
        co_yield platform::Wait::Seconds(waitInterval);
        if (content->bg != nullptr) content->bg->Object().SetActive(true);
        content->OnShow(systemBaseItems);
    }
}

platform::Sequence AResultCanvas::RevealIE(SystemBaseItems& systemBaseItems, float firstWait,
                                           float buttonsWait) {
    co_yield platform::Wait::Seconds(firstWait);
    // Yielding the inner sequence holds the reveal until the contents have been shown, so the
    // buttons cannot appear among them.
    co_yield ShowMainContentIE(systemBaseItems, showContentInterval);
    co_yield platform::Wait::Seconds(buttonsWait);
    if (buttonsRoot != nullptr) buttonsRoot->Object().SetActive(true);
    co_yield platform::Wait::NextFrame();
}

platform::Sequence AResultCanvas::RestartAnimationIE() {
    // The restart works once: a second press finds no handler.
    if (reStartButton != nullptr) reStartButton->onClick.RemoveAllListeners();
    // The steps run one after another, so the callback at the end fires only once the animation
    // and the subclass hook are done. Without a getItemUI the animation is skipped.
    if (getItemUI != nullptr) co_yield getItemUI->GemGetAnimationIE(0.05F, 0.5F);
    co_yield OnRestartButtonPushedOther();
    if (OnRestartButtonPushed) OnRestartButtonPushed();
}

void AResultCanvas::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(resultRoot);
    map.RemapInPlace(buttonsRoot);
    map.RemapInPlace(reStartButton);
    // Taken by reference so that the list's own entries are rewritten, not copies of them.
    for (auto*& content : contentRoots) map.RemapInPlace(content);
    map.RemapInPlace(gemUI);
    map.RemapInPlace(getItemUI);
    map.RemapInPlace(backPackInfoUI);
}

void ClearCanvas::OtherSetUp(SystemBaseItems& /*systemBaseItems*/) {
    if (victoryBonusIconPrefab == nullptr || getItemUI == nullptr || getItemUI->bg == nullptr) return;
    platform::Instantiate(victoryBonusIconPrefab->Object(), &getItemUI->bg->Object());
}

platform::Sequence ClearCanvas::CanvasActivateAnimationIE(SystemBaseItems& systemBaseItems) {
    return RevealIE(systemBaseItems, victoryAnimationWaitTime, buttonsActivateWaitTime);
}

platform::Sequence FailedCanvas::CanvasActivateAnimationIE(SystemBaseItems& systemBaseItems) {
    return RevealIE(systemBaseItems, defeatAnimationWaitTime, buttonsActivateWaitTime);
}

}  // namespace kro::Battle
