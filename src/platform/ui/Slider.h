// Slider - a value between minValue and maxValue shown by a fill and a handle
// along its rectangle from left to right (value bars, settings).
//
// Setting the value clamps it (rounding when integerSteps), moves the fill's
// right anchor and the handle's anchors to the value's place and raises
// onChanged when the value changed. Pressing or dragging inside the
// slider while it is pressable sets the value under the finger.
#pragma once

#include "platform/ui/Pressable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class UiRect;

class Slider : public ClonedComponent<Slider, Pressable> {
public:
    float minValue = 0;
    float maxValue = 1;
    bool integerSteps = false;
    UiRect* fillRect = nullptr;    // stretched from the left edge to the value
    UiRect* handleRect = nullptr;  // anchored at the value
    UiEvent<float> onChanged;

    [[nodiscard]] float Value() const noexcept { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    [[nodiscard]] bool WantsDrag() const override { return true; }
    void OnPressBegan(Vec2 screenPoint) override;
    void OnPressMoved(Vec2 screenPoint, Vec2 delta) override;
    void RemapReferences(const CloneMap& map) override;

private:
    void SetFromScreen(Vec2 screenPoint);
    void UpdateVisuals() const;

    float value = 0;
};

}  // namespace platform
