/*
 * Drives a bar made of two sliders and a number. A change either moves both fills together or
 * moves only the main one, whose value then serves as the target that the trailing fill approaches
 * frame by frame. A missing slider or label is skipped, and a missing slider reads as 0.
 */
#include "battle/ui/CommonBar.h"

#include <algorithm>
#include <string>

#include "platform/core/CloneMap.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {
namespace {

platform::UiImage* FillImage(const platform::Slider* slider) {
    if (slider == nullptr || slider->fillRect == nullptr) {
        return nullptr;
    }
    return slider->fillRect->Object().GetComponent<platform::UiImage>();
}

}  // namespace

void CommonBar::SetValue(float value) const {
    if (mainFill != nullptr) {
        mainFill->SetValue(value);
    }
    if (animateFill != nullptr) {
        animateFill->SetValue(value);
    }
}

void CommonBar::SetMainFill(float value) const {
    if (mainFill != nullptr) {
        mainFill->SetValue(value);
    }
}

float CommonBar::MainFill() const {
    return mainFill != nullptr ? mainFill->Value() : 0.0F;
}

float CommonBar::AnimateFill() const {
    return animateFill != nullptr ? animateFill->Value() : 0.0F;
}

void CommonBar::SnapAnimateFill() const {
    if (animateFill != nullptr) {
        // Without a main slider the target reads as 0, so the trailing fill drops to empty.
        animateFill->SetValue(MainFill());
    }
}

void CommonBar::AnimateFillUpdate(float deltaTime) const {
    if (mainFill == nullptr || animateFill == nullptr) {
        return;
    }
    const float target = mainFill->Value();
    const float trailing = animateFill->Value();
    if (trailing == target) {
        return;
    }
    // Works for rising and falling values alike, and the step shrinks with the gap. With
    // fillAnimSpeed 1 and a frame of 0.25 s, a trailing fill at 0.8 over a main fill at 0.4 moves
    // to 0.7. The clamp makes a long frame land on the target instead of overshooting it.
    animateFill->SetValue(trailing + (target - trailing) * std::clamp(fillAnimSpeed * deltaTime, 0.0F, 1.0F));
}

void CommonBar::SetNumber(int number) const {
    if (numText != nullptr) {
        numText->text = std::to_string(number);
    }
}

platform::UiImage* CommonBar::MainFillImage() const {
    return FillImage(mainFill);
}
platform::UiImage* CommonBar::AnimateFillImage() const {
    return FillImage(animateFill);
}

void CommonBar::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(root);
    map.RemapInPlace(mainFill);
    map.RemapInPlace(animateFill);
    map.RemapInPlace(numText);
}

}  // namespace kro::Battle
