/*
 * Holds a value within a range and converts between it and a 0 to 1 share of the width. Touches
 * become a share, then a value, then pass through SetValue, so clamping, rounding, visuals and
 * notification happen in one place.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/CloneMap.h"
#include "platform/ui/UiRect.h"

namespace platform {

void Slider::RemapReferences(const CloneMap& map) {
    map.RemapInPlace(fillRect);
    map.RemapInPlace(handleRect);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // The limits may be given in reverse, but std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    value = std::clamp(newValue, lo, hi);
    if (integerSteps) value = std::round(value);
    UpdateVisuals();
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    // An empty range returns 0 instead of dividing by zero. Reversed limits work as well: 7.5
    // between 10 and 0 gives -2.5 / -10, or 0.25.
    return maxValue != minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.0F, 1.0F) : 0.0F;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0F, 1.0F));
}

void Slider::UpdateVisuals() const {
    const float n = NormalizedValue();
    if (fillRect != nullptr) fillRect->SetAnchors({0, 0}, {n, 1});
    // Both anchors share one x, so the handle moves without being stretched.
    if (handleRect != nullptr) handleRect->SetAnchors({n, 0}, {n, 1});
}

void Slider::SetFromScreen(Vec2 screenPoint) {
    const UiRect* rect = Rect();
    if (rect == nullptr || !IsInteractable()) return;
    // The qualifier is needed because the member function Rect hides the type's name here.
    const platform::Rect local = rect->LocalRect();
    if (local.width <= 0) return;
    SetNormalizedValue((ScreenToCanvasPoint(*rect, screenPoint).x - local.x) / local.width);
}

void Slider::OnPressBegan(Vec2 screenPoint) {
    SetFromScreen(screenPoint);
}

void Slider::OnPressMoved(Vec2 screenPoint, Vec2 /*delta*/) {
    SetFromScreen(screenPoint);
}

}  // namespace platform
