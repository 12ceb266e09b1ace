// GamePlayUI - the backpack scene's screen overlay: money with its count-up
// animation, the reroll button with its price or its free badge, the number
// of tile unlocks still owed, the field number and the next-field button.
//
// A behaviour on the overlay's root object; every field is a part of the
// overlay (remapped when the overlay is copied). Systems reach it through
// GameStat::gamePlayUI and change it only through the operations below, so
// the widgets' own API stays in one place. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class AnimationController;
class Button;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace kro::BackPack {

class GamePlayUI : public platform::ClonedComponent<GamePlayUI, platform::Behaviour> {
public:
    platform::SceneObject* moneyRoot = nullptr;
    platform::AnimationController* moneyRootAnimator = nullptr;  // "CountUp" when money changes
    platform::SceneObject* freeRoot = nullptr;  // shown instead of the price while rerolls are free
    platform::TextLabel* moneyText = nullptr;
    platform::TextLabel* rerollPriceText = nullptr;
    platform::SceneObject* unlockableNumbersRoot = nullptr;
    platform::AnimationController* unlockableNumbersRootAnimator = nullptr;  // "CountUp"
    platform::TextLabel* unlockableNumbersText = nullptr;
    platform::TextLabel* fieldNumberText = nullptr;
    platform::Button* nextButton = nullptr;
    platform::Button* rerollButton = nullptr;
    platform::AnimationController* rerollButtonAnimator = nullptr;  // "Shake"

    void SetMoneyText(std::string_view text);
    void PlayMoneyCountUp();
    void SetFieldText(std::string_view text);
    void ShowUnlockCounter(bool shown);
    void SetUnlockCounterText(std::string_view text);
    void PlayUnlockCounterCountUp();
    void ShowNextButton(bool shown);
    [[nodiscard]] bool IsNextButtonShown() const;

    void ShowRerollButton(bool shown);
    [[nodiscard]] bool IsRerollButtonShown() const;
    // The free badge when rerolls are free, else the money badge with the price.
    void SetRerollPrice(bool free, std::string_view priceText);
    void SetRerollInteractable(bool interactable);
    [[nodiscard]] bool IsRerollInteractable() const;
    void PlayRerollShake();

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::BackPack
