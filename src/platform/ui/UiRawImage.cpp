/*
 * Turns the widget's rectangle into one tinted, textured quad, and adds nothing when the rectangle
 * or picture is missing or the tint is fully transparent.
 */
#include "platform/ui/UiRawImage.h"

#include "platform/render/RenderTarget.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace platform {

void UiRawImage::AppendDraw(UiDrawList& out, const UiDrawState& state) const {
    const UiRect* rect = Rect();
    const Texture* shown = renderTarget != nullptr ? &renderTarget->ColorTexture() : texture.get();
    if (rect == nullptr || shown == nullptr) return;
    const Rgba tint = DrawColor(state);
    if (tint.a <= 0) return;
    const auto corners = rect->WorldCorners();
    // uvRect passes through unchanged; only the corners are converted, losing their z.
    out.AddQuad({Vec2(corners[0]), Vec2(corners[1]), Vec2(corners[2]), Vec2(corners[3])}, uvRect, tint,
                shown);
}

}  // namespace platform
