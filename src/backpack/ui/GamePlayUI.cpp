/*
 * Gives other code a small set of calls on the backpack's play panel: setting texts, playing
 * animations, showing parts and asking what is shown. A missing part is allowed: setters then do
 * nothing and queries answer false. No copy of the shown state is kept, as the queries read the
 * buttons themselves.
 */
#include "backpack/ui/GamePlayUI.h"

#include "platform/animation/AnimationController.h"
#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace kro::BackPack {
namespace {
void SetText(platform::TextLabel* label, std::string_view text) {
    if (label != nullptr) label->text.assign(text);
}
void Play(platform::AnimationController* animator, std::string_view state) {
    if (animator != nullptr) animator->Play(state, -1, 0);
}
// Switches the whole object of the component, so its children go with it.
void SetShown(platform::ObjectComponent* component, bool shown) {
    if (component != nullptr) component->Object().SetActive(shown);
}
}  // namespace

void GamePlayUI::SetMoneyText(std::string_view text) {
    SetText(moneyText, text);
}

void GamePlayUI::PlayMoneyCountUp() {
    Play(moneyRootAnimator, "CountUp");
}

void GamePlayUI::SetFieldText(std::string_view text) {
    SetText(fieldNumberText, text);
}

void GamePlayUI::ShowUnlockCounter(bool shown) {
    if (unlockableNumbersRoot != nullptr) unlockableNumbersRoot->SetActive(shown);
}

void GamePlayUI::SetUnlockCounterText(std::string_view text) {
    SetText(unlockableNumbersText, text);
}

void GamePlayUI::PlayUnlockCounterCountUp() {
    Play(unlockableNumbersRootAnimator, "CountUp");
}

void GamePlayUI::ShowNextButton(bool shown) {
    SetShown(nextButton, shown);
}

bool GamePlayUI::IsNextButtonShown() const {
    // Asks for the state in the hierarchy: under a hidden parent the answer is false even after
    // ShowNextButton(true).
    return nextButton != nullptr && nextButton->Object().ActiveInHierarchy();
}

void GamePlayUI::ShowRerollButton(bool shown) {
    SetShown(rerollButton, shown);
}

bool GamePlayUI::IsRerollButtonShown() const {
    return rerollButton != nullptr && rerollButton->Object().ActiveInHierarchy();
}

void GamePlayUI::SetRerollPrice(bool free, std::string_view priceText) {
    // The two roots are switched as opposites, so the free mark and the price do not show
    // together. The price text is written in both cases.
    if (freeRoot != nullptr) freeRoot->SetActive(free);
    if (moneyRoot != nullptr) moneyRoot->SetActive(!free);
    SetText(rerollPriceText, priceText);
}

void GamePlayUI::SetRerollInteractable(bool interactable) {
    if (rerollButton != nullptr) rerollButton->interactable = interactable;
}

bool GamePlayUI::IsRerollInteractable() const {
    // Tells only the flag, which may be true while the button is hidden; IsRerollButtonShown
    // answers the other half.
    return rerollButton != nullptr && rerollButton->interactable;
}

void GamePlayUI::PlayRerollShake() {
    Play(rerollButtonAnimator, "Shake");
}

void GamePlayUI::RemapReferences(const platform::CloneMap& map) {
    // A part pointer added to the class needs its line here too, or a copied panel would go on
    // driving the part of its source.
    map.RemapInPlace(moneyRoot);
    map.RemapInPlace(moneyRootAnimator);
    map.RemapInPlace(freeRoot);
    map.RemapInPlace(moneyText);
    map.RemapInPlace(rerollPriceText);
    map.RemapInPlace(unlockableNumbersRoot);
    map.RemapInPlace(unlockableNumbersRootAnimator);
    map.RemapInPlace(unlockableNumbersText);
    map.RemapInPlace(fieldNumberText);
    map.RemapInPlace(nextButton);
    map.RemapInPlace(rerollButton);
    map.RemapInPlace(rerollButtonAnimator);
}

}  // namespace kro::BackPack
