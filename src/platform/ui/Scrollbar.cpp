/*
 * Keeps a clamped value and handle size and mirrors both in the handle's anchors. Touches are
 * converted to a value and go through SetValue, so they notify listeners just as code does.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/core/CloneMap.h"
#include "platform/ui/UiRect.h"

namespace platform {

void Scrollbar::RemapReferences(const CloneMap& map) {
    map.RemapInPlace(handleRect);
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    value = std::clamp(newValue, 0.0F, 1.0F);
    UpdateVisuals();
}

void Scrollbar::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compares after clamping, so asking for 1.5 while already at 1 raises nothing.
    if (value != before) onChanged.Invoke(value);
}

void Scrollbar::SetSize(float newSize) {
    size = std::clamp(newSize, 0.0F, 1.0F);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() const {
    if (handleRect == nullptr) return;
    // The handle's bottom travels only the part it does not fill: value 0.5 with size 0.2 spans
    // 0.4 to 0.6, and value 1 spans 0.8 to 1.
    const float bottom = value * (1.0F - size);
    handleRect->SetAnchors({0, bottom}, {1, bottom + size});
}

void Scrollbar::SetFromScreen(Vec2 screenPoint) {
    const UiRect* rect = Rect();
    if (rect == nullptr || !IsInteractable()) return;
    const platform::Rect local = rect->LocalRect();
    const float track = local.height * (1.0F - size);
    // A handle that fills the bar has nowhere to go, and the division below would be by zero.
    if (track <= 0) return;
    // Half the handle is taken off to centre it on the finger: 50 up a bar of 100 with size 0.2
    // gives 40 of 80, so 0.5.
    const float handleBottom =
        ScreenToCanvasPoint(*rect, screenPoint).y - local.y - local.height * size * 0.5F;
    SetValue(handleBottom / track);
}

void Scrollbar::OnPressBegan(Vec2 screenPoint) {
    SetFromScreen(screenPoint);
}

void Scrollbar::OnPressMoved(Vec2 screenPoint, Vec2 /*delta*/) {
    SetFromScreen(screenPoint);
}

}  // namespace platform
