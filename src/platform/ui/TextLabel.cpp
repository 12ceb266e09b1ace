/*
 * Turns a label into one text block on the draw list. The rectangle's world corners give both the
 * upright screen box and the scale from canvas units to pixels, which then sizes the font, its
 * floor and the rim.
 */
#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextMeasure.h"
#include "platform/ui/UiRect.h"

namespace platform {

void TextLabel::AppendDraw(UiDrawList& out, const UiDrawState& state) const {
    const UiRect* rect = Rect();
    if (rect == nullptr || text.empty()) return;
    const Rgba tint = DrawColor(state);
    if (tint.a <= 0) return;
    const auto corners = rect->WorldCorners();
    Vec2 lo(corners[0]);
    Vec2 hi(corners[0]);
    for (const Vec3& c : corners) {
        lo = glm::min(lo, Vec2(c));
        hi = glm::max(hi, Vec2(c));
    }
    const float localHeight = rect->LocalRect().height;
    // Length of the left edge on screen over its local height: 50 units drawn 100 pixels high give
    // 2, so a fontSize of 36 becomes 72.
    const float scale =
        localHeight > 0 ? glm::length(corners[1] - corners[0]) / localHeight : state.canvasScale;
    const platform::Rect box{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    if (fitToRect) {
        // Capped at pixelSize because FitPixelSize clamps between the two, and std::clamp needs
        // its lower bound not above the upper.
        const int floor =
            std::min(pixelSize, std::max(1, static_cast<int>(std::lround(minimumFontSize * scale))));
        pixelSize = FitPixelSize(text, pixelSize, spriteAsset.get(), {box.width, box.height}, floor);
    }
    const Rgba outline{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * tint.a};
    out.AddText({text, spriteAsset.get(), pixelSize, tint, box, alignment, outline, outlineWidth * scale});
}

}  // namespace platform
