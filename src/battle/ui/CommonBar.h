// CommonBar - a value bar (hit points, experience): a main fill showing the
// value, a trailing fill behind it that catches up with it, and a number.
//
// SetValue moves both fills at once; systems that animate a change move only
// mainFill and call AnimateFillUpdate every frame, which closes
// clamp01(fillAnimSpeed * deltaTime) of the gap between the two fills.
#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Slider;
class TextLabel;
class UiImage;
class UiRect;
}  // namespace platform

namespace kro::Battle {

class CommonBar : public platform::ClonedComponent<CommonBar, platform::Behaviour> {
public:
    platform::UiRect* root = nullptr;
    platform::Slider* mainFill = nullptr;     // 0 ... 1
    platform::Slider* animateFill = nullptr;  // 0 ... 1, drawn behind the main fill
    platform::TextLabel* numText = nullptr;
    float fillAnimSpeed = 1.0F;  // share of the gap closed per second

    void SetValue(float value) const;
    // Moves the main fill only; the trailing fill follows in AnimateFillUpdate.
    void SetMainFill(float value) const;
    [[nodiscard]] float MainFill() const;
    [[nodiscard]] float AnimateFill() const;
    // Puts the trailing fill where the main fill is.
    void SnapAnimateFill() const;
    void AnimateFillUpdate(float deltaTime) const;
    void SetNumber(int number) const;
    // The images of the two fills (nullptr when a slider has no fill image).
    [[nodiscard]] platform::UiImage* MainFillImage() const;
    [[nodiscard]] platform::UiImage* AnimateFillImage() const;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
