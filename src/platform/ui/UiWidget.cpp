/*
 * Finds the rectangle on a widget's own object for hit tests and mixes the colour a graphic is
 * drawn with.
 */
#include "platform/ui/UiWidget.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace platform {

UiRect* UiWidget::Rect() const {
    return ObjectOrNull() != nullptr ? Object().GetComponent<UiRect>() : nullptr;
}

bool UiWidget::ContainsScreenPoint(Vec2 screenPoint) const {
    const UiRect* rect = Rect();
    return rect != nullptr && rect->ContainsScreenPoint(screenPoint);
}

Rgba UiGraphic::DrawColor(const UiDrawState& state) const {
    Rgba c = color * state.tint;
    // Groups fade through alpha alone.
    c.a *= state.alpha;
    return c;
}

}  // namespace platform
